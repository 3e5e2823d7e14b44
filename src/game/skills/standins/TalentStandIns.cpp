#include "game/skills/standins/TalentStandIns.h"

#include <algorithm>

#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"

EMBER_RUN_RESET(HolyTalent::ResetStatics)
