/*
 * Flies a bolt that is steered anew by each hit: OnHit counts the bounce and picks the next
 * direction, then the trigger handler either ends the bolt or offers its position to the split
 * callback. Init resets the state that a pooled bolt keeps from its last flight.
 */
#include "game/spells/missile/Discharge.h"

#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"

void Discharge::Init(float dmg, float spd, float size, int bounceCount, FinalFunction split, OnRemove remove,
                     bool final) {
  bounces = bounceCount;
  transform().SetLocalScale({size, size, 0.0f});
  finalFunction = std::move(split);
  Setup();
  Arm(dmg, spd, std::move(remove));
  // Without this a reused bolt would steer around enemies it hit in an earlier flight.
  enemiesHit.clear();
  if (final) {
    if (ar) ar->SetController(finalAnimation);
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
  }
}

void Discharge::OnHit(SpellHitData& hit) {
  --bounces;
  // Listed before the search, or the closest enemy would be the one just hit.
  if (hit.enemy) enemiesHit.push_back(hit.enemy);
  engine::Ref<engine::GameObject> next;
  const engine::Vector3 at = transform().position();
  if (GlobalEntitiesManager::GetClosestEnemy(next, at, &enemiesHit) && next) {
    transform().SetRotation(MissileAim::At(at, next->transform().position()));
  } else {
    transform().SetRotation(MissileAim::RandomDegrees());
  }
  SpellEventHandler::OnHit(hit);
}

void Discharge::Update() {
  StraightMissile::Update();
  if (shadow) shadow->transform().SetPosition(transform().position() + shadowOffset);
}

void Discharge::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!TouchesEnemy(other)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  hit.MultiplyDamage(SetBonusStorm::FireStormStormDamageMod(hit.stats.get()));
  DealDamage(&hit);
  // A bolt launched with 3 bounces hits three times: the first two hits leave 2 and 1 and may
  // split, the third leaves 0 and ends it.
  if (bounces <= 0) {
    Destroy();
  } else if (finalFunction) {
    const engine::Vector3 at = transform().position();
    finalFunction({at.x, at.y});
  }
}
