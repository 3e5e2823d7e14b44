#include "game/enemies/EnemyStatsData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "game/enemies/EnemyBehaviours.h"
#include "game/enemies/EnemyTemplate.h"

EMBER_REGISTER_ASSET(EnemyStatsData, "EnemyStatsData")

void EnemyTemplateData::Read(engine::AssetReader& r) {
  r.Require("sprite", sprite)
      .Read("flashSprite", flashSprite)
      .Read("scale", scale)
      .Read("colliderRadius", colliderRadius)
      .Read("mass", mass)
      .Read("drag", drag)
      .Read("components", components)
      .Read("behaviour", behaviour);
  r.Check(!sprite.empty(), "sprite", "must name a sprite");
  r.Range("scale", scale, 0.1f, 20.0f);
  r.Range("colliderRadius", colliderRadius, 0.05f, 10.0f);
  r.Positive("mass", mass);
  r.Min("drag", drag, 0.0f);
  EnemyBehaviours::Register();
  for (const std::string& name : components) {
    r.Check(engine::ComponentRegistry::Contains(name), "components", "names the unknown class '" + name + "'");
  }
}

void EnemyStatsData::Read(engine::AssetReader& r) { ReadEnemyMembers(r); }

void EnemyStatsData::ReadEnemyMembers(engine::AssetReader& r) {
  r.Require("template", enemyTemplate)
      .Read("deletionType", deletionType)
      .Read("expAmount", expAmount)
      .Read("affectedByHardMode", affectedByHardMode)
      .Require("animatons", animatons)
      .Read("isStatic", isStatic)
      .Read("moveSpeed", moveSpeed)
      .Read("canBeKnockedBack", canBeKnockedBack)
      .Require("maxHealth", maxHealth)
      .Read("damage", damage)
      .Read("canTargetSummons", canTargetSummons)
      .Read("hasAttackTimer", hasAttackTimer)
      .Read("range", range)
      .Read("hitTime", hitTime)
      .Read("totalAttackTime", totalAttackTime)
      .Read("hasSpecialData", hasSpecialData)
      .Read("specialSpawnAmount", specialSpawnAmount);
  r.Check(!animatons.empty(), "animatons", "must hold one controller, or one per world");
  for (const auto& a : animatons) r.Check(!a.empty(), "animatons", "entries must name a controller");
  r.Positive("maxHealth", maxHealth);
  r.Min("expAmount", expAmount, 0);
  r.Min("moveSpeed", moveSpeed, 0.0f);
  r.Min("damage", damage, 0.0f);
  r.Min("range", range, 0.0f);
  r.Min("hitTime", hitTime, 0.0f);
  r.Min("totalAttackTime", totalAttackTime, hitTime);
  r.Min("specialSpawnAmount", specialSpawnAmount, 1);
}

engine::Prefab EnemyStatsData::Template() const {
  const EnemyStatsData* self = this;
  return {name(), [self](engine::GameObject& go) { EnemyTemplate::Build(go, *self); }};
}

const engine::AnimatorController* EnemyStatsData::ControllerFor(int worldNumber) const {
  if (animatons.size() == 1) return animatons[0].get();
  if (worldNumber < 0 || worldNumber >= static_cast<int>(animatons.size())) return nullptr;
  return animatons[static_cast<size_t>(worldNumber)].get();
}
