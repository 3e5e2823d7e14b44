/*
 * Runs one pooled arrow from launch to return: Init arms it, touching an enemy deals damage, and
 * it goes back to the bow when its pierce count is used up.
 */
#include "game/spells/missile/ShortBow.h"

#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

void ShortBow::Awake() {
  const engine::Vector3 s = transform().localScale();
  scale = {s.x, s.y};
}

// A reused arrow would otherwise keep the acceleration of its last flight.
void ShortBow::OnEnable() { accelerationMod = 1.0f; }

void ShortBow::Init(int pierce, float dmg, float spd, float size, OnRemove onDestroy) {
  piercing = pierce;
  Arm(dmg, spd, std::move(onDestroy));
  // Scaling starts from the kept template scale, so sizes don't compound over reuses.
  transform().SetLocalScale({scale.x * size, scale.y * size, 0.0f});
  Setup();
}

void ShortBow::OnHit(SpellHitData& hit) {
  SpellEventHandler::OnHit(hit);
  --piercing;
}

void ShortBow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!TouchesEnemy(other)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
  // The count drops in OnHit: with piercing 2, the second hit brings it to 0.
  if (piercing <= 0) Destroy();
}
