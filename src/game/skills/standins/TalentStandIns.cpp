#include "game/skills/standins/TalentStandIns.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/Summon.h"
#include "game/skills/standins/FamilyFlags.h"
#include "game/skills/standins/SetBonusManager.h"

EMBER_REGISTER_COMPONENT(ArcaneTalent, "ArcaneTalent")
EMBER_REGISTER_COMPONENT(HolyTalent, "HolyTalent")
EMBER_REGISTER_COMPONENT(PhysicalTalent, "PhysicalTalent")
EMBER_REGISTER_COMPONENT(StormTalent, "StormTalent")
EMBER_REGISTER_COMPONENT(FireTalent, "FireTalent")
EMBER_REGISTER_COMPONENT(FrostTalent, "FrostTalent")
EMBER_REGISTER_COMPONENT(MissileTalent, "MissileTalent")
EMBER_REGISTER_COMPONENT(OrbitalTalent, "OrbitalTalent")
EMBER_REGISTER_COMPONENT(RadialTalent, "RadialTalent")
EMBER_REGISTER_COMPONENT(ReboundTalent, "ReboundTalent")
EMBER_REGISTER_COMPONENT(SummonTalent, "SummonTalent")

void AddTalentComponents(engine::GameObject& go) {
  go.AddComponent<FireTalent>();
  go.AddComponent<ArcaneTalent>();
  go.AddComponent<HolyTalent>();
  go.AddComponent<FrostTalent>();
  go.AddComponent<PhysicalTalent>();
  go.AddComponent<StormTalent>();
  go.AddComponent<MissileTalent>();
  go.AddComponent<OrbitalTalent>();
  go.AddComponent<SummonTalent>();
  go.AddComponent<RadialTalent>();
  go.AddComponent<ReboundTalent>();
}

float OrbitalTalent::WreckingBallDamageMod(EnemyStats*) { return 1.0f; }

void ReboundTalent::OnHit(float& sizeMod) {
  if (snowball) sizeMod = std::min(sizeMod + kSnowballStep, kSnowballMax);
}

void SummonTalent::OnAttack(float& attackSpeedMod) {
  if (bloodlust) attackSpeedMod = std::clamp(attackSpeedMod + 0.05f, 1.0f, 2.0f);
}

bool SummonTalent::OnDeath(int& lives, Summon&, float& health, float maxHealth, float) {
  --lives;
  if (engine::Random::Range(0, 2) == 0 && lives > 0) {
    health = maxHealth * 0.5f;
    return false;
  }
  return true;
}

int SummonTalent::GetSummonAmount(int n) { return SetBonusSummon::GodKingAmount(n); }

void FrostTalent::AddToChilledList(ChillStatus& status, bool remove) {
  std::erase_if(allChilledEnemies, [&](const engine::Ref<ChillStatus>& c) { return !c || c.get() == &status; });
  // A chill lives inside its enemy: the enemy object's handle tells whether it still exists.
  const engine::GameObject* enemy = status.Manager().enemy.get();
  if (!remove && enemy) allChilledEnemies.emplace_back(&status, *enemy);
}

EMBER_RUN_RESET(FireTalent::ResetStatics)
EMBER_RUN_RESET(FrostTalent::ResetStatics)
EMBER_RUN_RESET(HolyTalent::ResetStatics)
EMBER_RUN_RESET(SetBonusFire::ResetStatics)
EMBER_RUN_RESET(SetBonusManager::ResetStatics)
EMBER_RUN_RESET(MissileTalent::ResetStatics)
EMBER_RUN_RESET(OrbitalTalent::ResetStatics)
EMBER_RUN_RESET(RadialTalent::ResetStatics)
EMBER_RUN_RESET(ReboundTalent::ResetStatics)
EMBER_RUN_RESET(SummonTalent::ResetStatics)
EMBER_RUN_RESET(SetBonusMissile::ResetStatics)
EMBER_RUN_RESET(SetBonusRadial::ResetStatics)
EMBER_RUN_RESET(SetBonusRebound::ResetStatics)
