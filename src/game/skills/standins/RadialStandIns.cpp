/*
 * Has every run start drop the listener for soul touches.
 */
#include "game/run/startup/RunReset.h"
#include "game/skills/standins/BlessedSoul.h"

EMBER_RUN_RESET(BlessedSoul::ResetStatics)

