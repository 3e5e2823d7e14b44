/*
 * Reads an enemy kind from its archive, rejects values the game could not use, and offers the
 * result as a prefab and as animator controllers. Members are read first and checked afterwards,
 * because some checks compare two of them. The prefab does no building until it is copied, when it
 * hands the new object and this asset to EnemyTemplate::Build.
 */
#include "game/enemies/EnemyStatsData.h"

#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/serial/Archive.h"
#include "game/enemies/EnemyBehaviours.h"
#include "game/enemies/EnemyTemplate.h"

EMBER_REGISTER_ASSET(EnemyStatsData, "EnemyStatsData")

void EnemyTemplateData::Visit(engine::Archive& a) {
  a.Required("sprite", sprite)
      .Member("flashSprite", flashSprite)
      .Member("scale", scale)
      .Member("colliderRadius", colliderRadius)
      .Member("mass", mass)
      .Member("drag", drag)
      .Member("components", components)
      .Member("behaviour", behaviour)
      .Member("healthBar", healthBar)
      .Member("bossHealthbar", bossHealthbar);
  a.Check(!sprite.empty(), "sprite", "must name a sprite");
  // Rejects only one combination: a bar on the boss display without a bar above the enemy.
  a.Check(healthBar || !bossHealthbar, "bossHealthbar", "needs a health bar of its own");
  a.Range("scale", scale, 0.1f, 20.0f);
  a.Range("colliderRadius", colliderRadius, 0.05f, 10.0f);
  a.Positive("mass", mass);
  a.Min("drag", drag, 0.0f);
  // The behaviour classes must be registered before the names are looked up, or valid ones would
  // be reported as unknown. This runs for each template read, so registering has to tolerate
  // repeats.
  EnemyBehaviours::Register();
  for (const std::string& name : components) {
    a.Check(engine::ComponentRegistry::Contains(name), "components", "names the unknown class '" + name + "'");
  }
}

void EnemyStatsData::Visit(engine::Archive& a) { ReadEnemyMembers(a); }

void EnemyStatsData::ReadEnemyMembers(engine::Archive& a) {
  a.Required("template", enemyTemplate)
      .Member("deletionType", deletionType)
      .Member("expAmount", expAmount)
      .Member("affectedByHardMode", affectedByHardMode)
      .Required("animatons", animatons)
      .Member("isStatic", isStatic)
      .Member("moveSpeed", moveSpeed)
      .Member("canBeKnockedBack", canBeKnockedBack)
      .Required("maxHealth", maxHealth)
      .Member("damage", damage)
      .Member("canTargetSummons", canTargetSummons)
      .Member("hasAttackTimer", hasAttackTimer)
      .Member("range", range)
      .Member("hitTime", hitTime)
      .Member("totalAttackTime", totalAttackTime)
      .Member("hasSpecialData", hasSpecialData)
      .Member("specialSpawnAmount", specialSpawnAmount);
  a.Check(!animatons.empty(), "animatons", "must hold one controller, or one per world");
  for (const auto& controller : animatons) a.Check(!controller.empty(), "animatons", "entries must name a controller");
  a.Positive("maxHealth", maxHealth);
  a.Min("expAmount", expAmount, 0);
  a.Min("moveSpeed", moveSpeed, 0.0f);
  a.Min("damage", damage, 0.0f);
  a.Min("range", range, 0.0f);
  a.Min("hitTime", hitTime, 0.0f);
  // The lower bound is the hit time just read, so the hit falls within the swing: a `hitTime` of
  // 0.3 rejects a total of 0.2.
  a.Min("totalAttackTime", totalAttackTime, hitTime);
  a.Min("specialSpawnAmount", specialSpawnAmount, 1);
}

engine::Prefab EnemyStatsData::Template() const {
  const EnemyStatsData* self = this;
  // The closure keeps only the pointer, so each copy is built from the asset as it is at that
  // moment.
  return {name(), [self](engine::GameObject& go) { EnemyTemplate::Build(go, *self); }};
}

const engine::AnimatorController* EnemyStatsData::ControllerFor(int worldNumber) const {
  // A single controller serves any world number, even a negative one, so this comes before the
  // range test.
  if (animatons.size() == 1) return animatons[0].get();
  // With three controllers, worlds 0 to 2 have an entry, while -1 and 3 give nullptr.
  if (worldNumber < 0 || worldNumber >= static_cast<int>(animatons.size())) return nullptr;
  return animatons[static_cast<size_t>(worldNumber)].get();
}
