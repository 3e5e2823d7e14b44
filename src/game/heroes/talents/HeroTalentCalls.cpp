/*
 * Registers the disconnecting of every talent operation as a run reset.
 */
#include "game/heroes/talents/HeroTalentCalls.h"

#include "game/run/startup/RunReset.h"

EMBER_RUN_RESET(HeroTalentCalls::Reset)
