/*
 * Reads the two tuning structs through an archive, then checks their numbers, so the limits apply
 * to the values as they stand after reading.
 */
#include "game/enemies/EnemyBehaviourData.h"

#include "engine/serial/Archive.h"

void EnemyProjectileData::Visit(engine::Archive& a) {
  a.Required("sprite", sprite).Member("scale", scale).Member("colliderRadius", colliderRadius).Member("length", length);
  a.Check(!sprite.empty(), "sprite", "must name a sprite");
  a.Range("scale", scale, 0.05f, 20.0f);
  a.Range("colliderRadius", colliderRadius, 0.01f, 20.0f);
  a.Range("length", length, 0.0f, 50.0f);
}

void EnemyBehaviourData::Visit(engine::Archive& a) {
  a.Member("moveSpeed", moveSpeed)
      .Member("angleSpeed", angleSpeed)
      .Member("attackSpeed", attackSpeed)
      .Member("chargeTime", chargeTime)
      .Member("rangeRadius", rangeRadius)
      .Member("shootPoint", shootPoint)
      .Member("projectile", projectile);
  // Zero is a valid lower limit for both speeds and the charge time, unlike the attack speed.
  a.Min("moveSpeed", moveSpeed, 0.0f);
  a.Min("angleSpeed", angleSpeed, 0.0f);
  // A shooter without a pause between shots would start a shot every frame.
  a.Positive("attackSpeed", attackSpeed);
  a.Min("chargeTime", chargeTime, 0.0f);
  // Zero must stay in range: it is the default and means no range trigger.
  a.Range("rangeRadius", rangeRadius, 0.0f, 50.0f);
}
