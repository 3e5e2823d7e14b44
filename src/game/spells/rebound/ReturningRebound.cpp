/*
 * Flies a thrown object out for a set time and then home, hitting enemies on both legs, until the
 * player's touch or a call to Destroy ends it.
 */
#include "game/spells/rebound/ReturningRebound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/KeepParticleAfterDestroy.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/rebound/ReboundMotion.h"

void ReturningRebound::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  ReboundMotion::Spin(child.get(), kSpin * dt, ActiveTrail());
  if (returning) {
    ReboundMotion::MoveTowards(transform(), Home(), speed * dt);
    return;
  }
  ReboundMotion::MoveUp(transform(), speed * dt);
  rangeTimer += dt;
  // A range of 2 means two in-game seconds outwards, whatever the speed; the timer stands still
  // once the object is returning.
  if (rangeTimer < range) return;
  SetReturning();
  // Whoever stands inside it at the turn is hit again on the way back.
  if (engine::Collider2D* c = col.get()) {
    c->SetEnabled(false);
    c->SetEnabled(true);
  }
}

void ReturningRebound::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || caught_) return;
  engine::GameObject& body = other->gameObject();
  if (returning && body.CompareTag(RunLayers::PlayerTag)) {
    Destroy();
  } else if (body.CompareTag(RunLayers::EnemyTag)) {
    SpellHitData hit(damage, body, skillData, true, true);
    // A body with the enemy tag but without stats takes no hit.
    if (hit.stats) DealDamage(&hit);
  }
}

void ReturningRebound::Destroy() {
  if (caught_) return;
  caught_ = true;
  // Must come before the object is destroyed, so that the trail can outlive it.
  if (engine::ParticleSystem* trail = ActiveTrail()) trail->gameObject().AddComponent<KeepParticleAfterDestroy>().Init(*trail);
  OnCaught();
  engine::Destroy(gameObject());
}
