/*
 * Keeps a crater burning and pulsing, then fades it. Init sizes and orders it and starts Remove,
 * which waits out the duration while Update runs the pulse and the burn ticks beside it. The two
 * share glow_ and pulsing_: Remove clears the flag before it fades, or Update would overwrite its
 * alphas. The final flag decides which renderers fade and whether the object survives.
 */
#include "game/spells/radial/MeteorCrater.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics2D.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/Radial.h"

namespace {

void Paint(engine::SpriteRenderer* r, float alpha) {
  if (r) r->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

}  // namespace

void MeteorCrater::Init(float size, float duration, int burn, int number) {
  const float s = size * (final ? kFinalScale : 1.0f);
  engine::Vector3 scale = transform().localScale();
  transform().SetLocalScale({scale.x * s, scale.y * s, scale.z * s});
  // Later craters draw above earlier ones.
  if (sr) sr->SetSortingOrder(number + 1);
  if (glowSr) glowSr->SetSortingOrder(number + 2);
  if (final) {
    if (auraGlowSr) auraGlowSr->SetSortingOrder(number + 2);
    ChunkManager::AddToCraterList(*this);
    // Needs the scale set above, since the clearing radius is taken from it.
    RemoveWorldDetails();
  }
  burnAmount = burn;
  pulsing_ = true;
  SetGlow(1.0f);
  StartCoroutine(Remove(duration));
}

void MeteorCrater::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  if (pulsing_) {
    // Falls from 1 to 0 in 2 seconds and climbs back in 2; the clamps below turn it round.
    glow_ += glowStep_ * dt;
    if (glow_ <= 0.0f) {
      glow_ = 0.0f;
      glowStep_ = kPulseRate;
    } else if (glow_ >= 1.0f) {
      glow_ = 1.0f;
      glowStep_ = -kPulseRate;
    }
    SetGlow(glow_);
  }
  // Set after the fade, so the crater still burns during its last second.
  if (inActive) return;
  patchTimer -= dt;
  if (patchTimer > 0.0f) return;
  // Reset rather than added to, so one long frame gives one tick. patchTimer starts at 0, which
  // makes the first Update tick at once.
  patchTimer = kTick;
  ExtentionMethods::LoopThrough(inRange, [this](engine::Collider2D& c) {
    ExtentionMethods::ApplyBurn(Radial::StatsOf(c.gameObject()), burnAmount);
  });
}

void MeteorCrater::SetGlow(float alpha) {
  // Stored as well as painted, because Remove fades from this value.
  glow_ = alpha;
  Paint(glowSr.get(), alpha);
  if (final) Paint(auraGlowSr.get(), alpha);
}

engine::Routine MeteorCrater::Remove(float duration) {
  engine::Ref<MeteorCrater> self(this);
  co_await TimeManager::WaitForInGameSeconds(duration);
  if (!self) co_return;
  pulsing_ = false;
  const float from = glow_;
  // A final crater keeps sr untouched and fades its glow and aura instead.
  engine::SpriteRenderer* first = final ? glowSr.get() : sr.get();
  engine::SpriteRenderer* second = final ? auraGlowSr.get() : glowSr.get();
  for (float t = 0.0f; t < kFade; t += TimeManager::IN_GAME_DELTA_TIME()) {
    // 1 - t runs down to zero because kFade is 1; another kFade would need t divided by it.
    Paint(first, (1.0f - t) * from);
    Paint(second, (1.0f - t) * from);
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  Paint(first, 0.0f);
  Paint(second, 0.0f);
  if (!final) {
    engine::Destroy(gameObject());
    co_return;
  }
  if (glowSr) glowSr->gameObject().SetActive(false);
  if (col) col->SetEnabled(false);
  // Stops the ticks even if inRange still holds colliders.
  inActive = true;
}

void MeteorCrater::RemoveWorldDetails() {
  // The chunk window has just moved its scenery by transform: the query must see it there.
  engine::Physics2D::SyncTransforms();
  const engine::Vector3 at = transform().position();
  // A final crater of size 3 on a template of scale 1 ends at scale 0.75 and clears 7.5 units.
  const float radius = kClearRadius * transform().lossyScale().x;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius, levelDetailLayerMask)) {
    if (c) engine::Destroy(c->gameObject());
  }
}

void MeteorCrater::OnTriggerEnter2D(engine::Collider2D* other) { Radial::Enter(inRange, other, false); }
void MeteorCrater::OnTriggerExit2D(engine::Collider2D* other) { Radial::Exit(inRange, other); }
