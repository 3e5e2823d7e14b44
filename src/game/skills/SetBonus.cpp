#include "game/skills/SetBonus.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/run/standins/ResearchStandIns.h"
#include "game/skills/SpellSkill.h"

EMBER_REGISTER_ASSET(SetBonus, "SetBonus")

void SetBonus::Visit(engine::Archive& a) {
  a.Member("description", description)
      .Member("quote", quote)
      .Member("card", card)
      .Member("spellTypes", spellTypes)
      .Member("skillRequirement", skillRequirement)
      .Member("archiveData", archiveData)
      .Member("color", color)
      .Member("speed", speed)
      .Member("setBonusType", type);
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
