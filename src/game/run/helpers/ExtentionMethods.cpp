/*
 * Holds the run's small shared helpers: enemy status shortcuts, clamps, a time split, a view test
 * and a guarded walk over colliders. The status shortcuts share one lookup that turns a missing
 * enemy or manager into a no-op. The LoopThrough forms copy their collection into references that
 * read as null once the object dies, then pass the copy to one common walk.
 */
#include "game/run/helpers/ExtentionMethods.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyStats.h"

namespace {

// Null for a null enemy or one without a status manager; `components` itself must be set.
EnemyStatusManager* Statuses(EnemyStats* stats) { return stats ? stats->components->status.get() : nullptr; }

}  // namespace

void ExtentionMethods::ApplyBurn(EnemyStats* stats, int amount) {
  if (EnemyStatusManager* s = Statuses(stats)) s->ApplyBurn(amount);
}

void ExtentionMethods::ApplyChill(EnemyStats* stats, int amount) {
  if (EnemyStatusManager* s = Statuses(stats)) s->ApplyChill(amount);
}

void ExtentionMethods::ApplySlow(EnemyStats* stats, float duration) {
  if (EnemyStatusManager* s = Statuses(stats)) s->ApplySlow(duration);
}

void ExtentionMethods::ApplyStun(EnemyStats* stats, float duration, float damage) {
  if (EnemyStatusManager* s = Statuses(stats)) s->ApplyStun(duration, damage);
}

void ExtentionMethods::ApplyBlessing(EnemyStats* stats) {
  if (EnemyStatusManager* s = Statuses(stats)) s->ApplyBlessing();
}

// 0.25 passes about a quarter of the draws; 0 never passes, and 1 misses only a draw of exactly 1.
bool ExtentionMethods::PercentCheck(float percentage) { return engine::Random::value() < percentage; }

float ExtentionMethods::BottomClamp(float& f, float bottom) {
  if (f < bottom) f = bottom;
  return f;
}

float ExtentionMethods::TopClamp(float& f, float top) {
  if (f > top) f = top;
  return f;
}

// Changes `f` itself and also returns the new value, as the two one-sided clamps do.
float ExtentionMethods::Clamp(float& f, float bottom, float top) {
  if (f < bottom) {
    f = bottom;
  } else if (f > top) {
    f = top;
  }
  return f;
}

void ExtentionMethods::MakeToTime(float totalSeconds, int& hours, int& minutes, float& seconds) {
  // 3725.5 seconds gives 1 hour, then floor(125.5 / 60) = 2 minutes, and 5.5 seconds remain with
  // their fraction.
  hours = static_cast<int>(std::floor(totalSeconds / 3600.0f));
  minutes = static_cast<int>(std::floor((totalSeconds - hours * 3600.0f) / 60.0f));
  seconds = totalSeconds - hours * 3600.0f - minutes * 60.0f;
}

void ExtentionMethods::SetAlpha(engine::Color& color, float alpha) { color.a = alpha; }

bool ExtentionMethods::IsInView(engine::Vector3 point) {
  engine::Camera* c = cam.get();
  if (!c) return false;
  engine::Vector3 v = c->WorldToViewportPoint(point);
  // Only x and y count; the depth in v.z plays no part.
  return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

bool ExtentionMethods::IsInView(engine::Vector2 point) { return IsInView(engine::Vector3(point.x, point.y, 0.0f)); }

namespace {

// The walk every form shares. The array form names a failure whose collider's object died
// in the callback "GO".
void Loop(std::vector<engine::Ref<engine::Collider2D>> copy, const ExtentionMethods::ColliderAction& fn,
          bool arrayForm) {
  for (const auto& ref : copy) {
    engine::Collider2D* c = ref.get();
    // Tested at each collider's turn, so one that an earlier callback destroyed or deactivated is
    // skipped.
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    // The name is copied before the call because `fn` may destroy the collider, and the failure
    // text still needs it.
    const std::string text = c->name();
    try {
      fn(*c);
    } catch (const std::exception& e) {
      if (arrayForm && !ref) throw std::runtime_error("GO");
      throw std::runtime_error(text + " -\n" + e.what());
    }
  }
}

}  // namespace

void ExtentionMethods::LoopThrough(const std::vector<engine::Collider2D*>& colliders, const ColliderAction& fn) {
  Loop({colliders.begin(), colliders.end()}, fn, false);
}

void ExtentionMethods::LoopThrough(const std::vector<engine::Ref<engine::Collider2D>>& colliders,
                                   const ColliderAction& fn) {
  Loop(colliders, fn, false);
}

void ExtentionMethods::LoopThrough(const std::set<engine::Ref<engine::Collider2D>>& colliders,
                                   const ColliderAction& fn) {
  Loop({colliders.begin(), colliders.end()}, fn, false);
}

void ExtentionMethods::LoopThrough(std::span<engine::Collider2D* const> colliders, const ColliderAction& fn) {
  // Checked up front, so a missing callback fails even for an empty array; the other forms notice
  // it only on reaching an active collider.
  if (!fn) throw std::invalid_argument("Here");
  Loop({colliders.begin(), colliders.end()}, fn, true);
}
