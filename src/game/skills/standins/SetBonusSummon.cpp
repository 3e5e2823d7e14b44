#include "game/skills/standins/SetBonusSummon.h"

#include "engine/random/Random.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/standins/BobArcherBase.h"

EMBER_RUN_RESET(SetBonusSummon::ResetStatics)
EMBER_RUN_RESET(BobArcherBase::ResetStatics)

int SetBonusSummon::GodKingAmount(int n) {
  if (!godKing) return n;
  // Half again, exact for an even count; an odd one rounds down or up on a fair draw.
  return n % 2 == 0 ? n * 3 / 2 : n * 3 / 2 + engine::Random::Range(0, 2);
}
