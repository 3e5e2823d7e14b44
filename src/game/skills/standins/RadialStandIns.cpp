#include "game/run/startup/RunReset.h"
#include "game/skills/standins/BlessedSoul.h"
#include "game/skills/standins/SetBonusRadial.h"

EMBER_RUN_RESET(SetBonusRadial::ResetStatics)
EMBER_RUN_RESET(BlessedSoul::ResetStatics)
