#include "game/skills/standins/TalentStandIns.h"

#include <algorithm>

#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/standins/FamilyFlags.h"
#include "game/skills/standins/SetBonusFire.h"
#include "game/skills/standins/SetBonusFrost.h"
#include "game/skills/standins/SetBonusManager.h"
#include "game/skills/standins/SetBonusRebound.h"
#include "game/skills/standins/SetBonusStorm.h"

EMBER_RUN_RESET(HolyTalent::ResetStatics)
EMBER_RUN_RESET(SetBonusFire::ResetStatics)
EMBER_RUN_RESET(SetBonusManager::ResetStatics)
EMBER_RUN_RESET(SetBonusMissile::ResetStatics)
EMBER_RUN_RESET(SetBonusRebound::ResetStatics)
EMBER_RUN_RESET(SetBonusFrost::ResetStatics)
EMBER_RUN_RESET(SetBonusStorm::ResetStatics)
EMBER_RUN_RESET(StormTalent::ResetStatics)
