#include "game/skills/SetBonus.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "game/run/standins/ResearchStandIns.h"
#include "game/skills/SpellSkill.h"

EMBER_REGISTER_ASSET(SetBonus, "SetBonus")

void SetBonus::Read(engine::AssetReader& r) {
  r.Read("description", description)
      .Read("quote", quote)
      .Read("card", card)
      .Read("spellTypes", spellTypes)
      .Read("skillRequirement", skillRequirement)
      .Read("archiveData", archiveData)
      .Read("color", color)
      .Read("speed", speed)
      .Read("setBonusType", type);
}

int SetBonus::GetAmount() const {
  int points = 0;
  switch (type) {
    case SetBonusType::Mono: points = 28; break;
    case SetBonusType::Mix: points = 21; break;
    case SetBonusType::Duo: points = 16; break;
    case SetBonusType::None: points = 1; break;
  }
  return points - InGameMageTowerManager::GetSetBonusReduction(type);
}
