/*
 * Ties the clearing of the static target list to the run reset.
 */
#include "game/run/standins/InterestArrow.h"

#include "game/run/startup/RunReset.h"

EMBER_RUN_RESET(InterestArrow::Reset)
