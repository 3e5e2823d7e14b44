#include "game/skills/standins/TalentStandIns.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/Summon.h"
#include "game/skills/standins/FamilyFlags.h"
#include "game/skills/standins/SetBonusFrost.h"
#include "game/skills/standins/SetBonusManager.h"
#include "game/skills/standins/SetBonusStorm.h"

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
EMBER_RUN_RESET(ReboundTalent::ResetStatics)
EMBER_RUN_RESET(SummonTalent::ResetStatics)
EMBER_RUN_RESET(SetBonusMissile::ResetStatics)
EMBER_RUN_RESET(SetBonusRebound::ResetStatics)
EMBER_RUN_RESET(SetBonusFrost::ResetStatics)
EMBER_RUN_RESET(SetBonusStorm::ResetStatics)
EMBER_RUN_RESET(ArcaneTalent::ResetStatics)
EMBER_RUN_RESET(StormTalent::ResetStatics)
