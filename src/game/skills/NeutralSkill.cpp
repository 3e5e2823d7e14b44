/*
 * Applies a neutral pick through the manager on the player and counts how often it was taken. The
 * count sits in the shared asset, so it carries over between runs until Reset is called.
 */
#include "game/skills/NeutralSkill.h"

#include <cstdio>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/Archive.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/levelup/UpgradeManager.h"

EMBER_REGISTER_ASSET(NeutralSkill, "NeutralSkill")

void NeutralSkill::Visit(engine::Archive& a) {
  BaseSkill::Visit(a);
  a.Member("description", description).Member("amount", amount);
}

std::string NeutralSkill::GetDescription() const {
  // The shortest text of the number, as the card shows it: "10", "2.5".
  char number[32];
  // %g drops trailing zeros: 2.5 per pick at level 2 shows "5". Before the first pick the card
  // shows 0.
  std::snprintf(number, sizeof number, "%g", static_cast<double>(amount * static_cast<float>(level)));
  return description + " (" + number + "%)";
}

void NeutralSkill::PickSkill(bool closeOnPick) const {
  engine::Transform* player = PlayerStaticData::Player();
  auto* manager = player ? dynamic_cast<NeutralManager*>(FindBehaviour(player->gameObject(), false)) : nullptr;
  if (!manager) throw std::logic_error("no neutral manager '" + script + "' for the pick '" + name() + "'");
  manager->OnPick(skillName);
  // Counted only after OnPick returns, so a failed pick leaves the level as it was.
  ++level;
  if (closeOnPick) UpgradeManager::CloseUpgradeManager();
}
