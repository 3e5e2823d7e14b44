/*
 * Runs the strike as a single coroutine: Init picks the image and starts Strike, which waits,
 * searches a circle once around the object's position and damages what it finds. The object then
 * destroys itself, so one Init gives one strike.
 */
#include "game/spells/radial/Aftershock.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/radial/RadialTalent.h"

void Aftershock::Init(float damage) {
  if (sr && !sprites.empty()) sr->SetSprite(ExtentionMethods::GetRandom(sprites));
  StartCoroutine(Strike(damage));
}

engine::Routine Aftershock::Strike(float damage) {
  // The object may be gone when the wait ends, so this reference is tested before any member is
  // used again.
  engine::Ref<Aftershock> self(this);
  co_await TimeManager::WaitForInGameSeconds(kDelay);
  if (!self) co_return;
  const engine::Vector3 at = transform().position();
  // The search runs after the delay: an enemy that left escapes, one that walked in is hit.
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kRadius, PlayerStaticData::SpellLayerMask())) {
    if (!c) continue;
    engine::GameObject& body = c->gameObject();
    if (IEnemyHealth* health = body.GetComponent<IEnemyHealth>()) {
      SpellHitData hit(damage, body, RadialTalent::AftershockData(), false, true);
      health->TakeDamage(hit);
    }
  }
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::PhysicalExplosion, at, 1.0f);
  engine::Destroy(gameObject());
}
