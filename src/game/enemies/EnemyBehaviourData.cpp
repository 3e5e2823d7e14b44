#include "game/enemies/EnemyBehaviourData.h"

#include "engine/assets/AssetReader.h"

void EnemyProjectileData::Read(engine::AssetReader& r) {
  r.Require("sprite", sprite).Read("scale", scale).Read("colliderRadius", colliderRadius).Read("length", length);
  r.Check(!sprite.empty(), "sprite", "must name a sprite");
  r.Range("scale", scale, 0.05f, 20.0f);
  r.Range("colliderRadius", colliderRadius, 0.01f, 20.0f);
  r.Range("length", length, 0.0f, 50.0f);
}

void EnemyBehaviourData::Read(engine::AssetReader& r) {
  r.Read("moveSpeed", moveSpeed)
      .Read("angleSpeed", angleSpeed)
      .Read("attackSpeed", attackSpeed)
      .Read("chargeTime", chargeTime)
      .Read("rangeRadius", rangeRadius)
      .Read("shootPoint", shootPoint)
      .Read("projectile", projectile);
  r.Min("moveSpeed", moveSpeed, 0.0f);
  r.Min("angleSpeed", angleSpeed, 0.0f);
  // A shooter without a pause between shots would start a shot every frame.
  r.Positive("attackSpeed", attackSpeed);
  r.Min("chargeTime", chargeTime, 0.0f);
  r.Range("rangeRadius", rangeRadius, 0.0f, 50.0f);
}
