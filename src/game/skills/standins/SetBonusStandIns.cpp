#include "game/run/startup/RunReset.h"
#include "game/skills/standins/SetBonusArcane.h"
#include "game/skills/standins/SetBonusOrbital.h"

// The set-bonus stand-ins that have no file of their own to register from.
EMBER_RUN_RESET(SetBonusOrbital::ResetStatics)
EMBER_RUN_RESET(SetBonusArcane::ResetStatics)
