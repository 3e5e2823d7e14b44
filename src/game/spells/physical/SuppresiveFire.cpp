/*
 * A pooled arrow that drops on one enemy. Init aims it and starts Flight, which follows the enemy
 * while it is still the same living one, then either hits it or lies on the ground for a while.
 * Both ends go through Return, which hands the arrow back to its owner by callback.
 */
#include "game/spells/physical/SuppresiveFire.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/SpellTemplateParts.h"

namespace {

// Turns the radians of atan2 into degrees.
constexpr float kDegrees = 57.29578f;

void BuildSuppresiveFire(engine::GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  auto& arrow = go.AddComponent<SuppresiveFire>();
  arrow.sr = &SpellTemplateParts::Picture(go, "Spells/SuppresiveFire");
}

}  // namespace

// Has to run before PhysicalTalent::SetData, which looks the template up by this name.
void SuppresiveFire::Register() { engine::Prefabs::Register({std::string(kPrefab), BuildSuppresiveFire}); }

void SuppresiveFire::Init(engine::GameObject& enemy, float damage, OnDestroy callback) {
  const int a = engine::Random::Range(kOffsetMin, kOffsetMax);
  if (sr) {
    // An arrow that missed last time was left in the lower sorting layer, so the look is set
    // afresh for each flight.
    sr->SetColor(engine::Color::white());
    sr->SetSortingLayerName("över units");
  }
  onDestroy = std::move(callback);
  target_ = enemy.GetComponent<EnemyStats>();
  // Remembers which life of the pooled enemy was aimed at. If it was 4 and the enemy dies and is
  // taken again, the count no longer matches and StillThere says no.
  life_ = target_ ? target_->activations : 0;
  transform().SetPosition(enemy.transform().position() + engine::Vector3{static_cast<float>(a), kHeight, 0.0f});
  StartCoroutine(Flight(kFlightTime, engine::Ref<engine::GameObject>(&enemy), damage));
}

bool SuppresiveFire::StillThere(const engine::Ref<engine::GameObject>& enemy) const {
  if (!enemy || !enemy->activeInHierarchy()) return false;
  // A pooled enemy that died and was taken again is active, but as a new enemy elsewhere.
  if (!target_) return true;
  return target_->activations == life_ && !target_->dead;
}

engine::Routine SuppresiveFire::Flight(float flightTime, engine::Ref<engine::GameObject> enemy, float damage) {
  float t = 0.0f;
  const engine::Vector3 p = transform().position();
  const engine::Vector2 start{p.x, p.y};
  engine::Vector2 target{enemy->transform().position().x, enemy->transform().position().y};
  auto aim = [this, start](engine::Vector2 to) {
    // The start is fixed, so only the target changes the angle. Straight above the target atan2
    // gives 90 degrees and the rotation is 180; from equally far right and above it is 45 + 90 =
    // 135.
    transform().SetRotation(std::atan2(start.y - to.y, start.x - to.x) * kDegrees + 90.0f);
  };
  // Tip down from the start, even when the target is gone before the first frame.
  aim(target);
  while (t < flightTime) {
    if (StillThere(enemy)) {
      const engine::Vector3 at = enemy->transform().position();
      // When the enemy is gone this is no longer updated, and the arrow flies on to the last place
      // it was seen.
      target = {at.x, at.y};
      aim(target);
    }
    const engine::Vector2 now = NewMath::Vector2Cubed(start, target, t / flightTime);
    transform().SetPosition({now.x, now.y, p.z});
    t += TimeManager::IN_GAME_DELTA_TIME();
    if (engine::Time::timeScale() < kPaused) {
      co_await engine::WaitUntil([] { return engine::Time::timeScale() > kPaused; });
    }
    co_await engine::NextFrame();
  }
  // Checked again because the enemy may have died during the last frame's wait.
  if (StillThere(enemy)) {
    SpellHitData hit(damage, *enemy, skillData, false, true);
    // Comes before Return, after which the arrow may already be switched off or in use for another
    // flight.
    DealDamage(&hit);
    Return();
    co_return;
  }
  if (sr) sr->SetSortingLayerName("units");
  co_await TimeManager::WaitForInGameSeconds(kLieTime);
  Return();
}

void SuppresiveFire::Return() {
  target_.reset();
  // Handed back once per flight; the callback may switch this object off.
  OnDestroy callback = std::move(onDestroy);
  // A moved-from callback is not sure to be empty, so it is cleared by hand. Doing so before the
  // call keeps a callback set by a new Init from being wiped.
  onDestroy = nullptr;
  if (callback) callback(*this);
}
