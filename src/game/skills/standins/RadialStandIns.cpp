#include "game/run/startup/RunReset.h"
#include "game/skills/standins/BlessedSoul.h"
#include "game/skills/standins/SetBonusRadial.h"
#include "game/spells/radial/BiologistSpawner.h"

EMBER_RUN_RESET(SetBonusRadial::ResetStatics)
EMBER_RUN_RESET(BlessedSoul::ResetStatics)

void SetBonusRadial::BiologistSpawn(Radial* radial, engine::Vector3 position) {
  if (!biologist) return;
  if (onBiologistSpawn) onBiologistSpawn(radial, position);
  BiologistSpawner::Spawn(radial, position);
}
