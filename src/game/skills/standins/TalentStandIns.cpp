#include "game/skills/standins/TalentStandIns.h"

#include <algorithm>

#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/standins/FamilyFlags.h"
#include "game/skills/standins/SetBonusFrost.h"
#include "game/skills/standins/SetBonusManager.h"
#include "game/skills/standins/SetBonusRebound.h"
#include "game/skills/standins/SetBonusStorm.h"

void FrostTalent::AddToChilledList(ChillStatus& status, bool remove) {
  std::erase_if(allChilledEnemies, [&](const engine::Ref<ChillStatus>& c) { return !c || c.get() == &status; });
  // A chill lives inside its enemy: the enemy object's handle tells whether it still exists.
  const engine::GameObject* enemy = status.Manager().enemy.get();
  if (!remove && enemy) allChilledEnemies.emplace_back(&status, *enemy);
}

EMBER_RUN_RESET(FrostTalent::ResetStatics)
EMBER_RUN_RESET(HolyTalent::ResetStatics)
EMBER_RUN_RESET(SetBonusFire::ResetStatics)
EMBER_RUN_RESET(SetBonusManager::ResetStatics)
EMBER_RUN_RESET(SetBonusMissile::ResetStatics)
EMBER_RUN_RESET(SetBonusRebound::ResetStatics)
EMBER_RUN_RESET(SetBonusFrost::ResetStatics)
EMBER_RUN_RESET(SetBonusStorm::ResetStatics)
EMBER_RUN_RESET(StormTalent::ResetStatics)
