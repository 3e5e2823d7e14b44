/*
 * Takes a final upgrade by switching the player's existing caster to its final form, then records
 * the pick. The quest checks are a separate call that PickSkill does not make.
 */
#include "game/skills/FinalUpgradeSkill.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/Archive.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellBase.h"
#include "game/skills/levelup/UpgradeManager.h"

EMBER_REGISTER_ASSET(FinalUpgradeSkill, "FinalUpgradeSkill")

void FinalUpgradeSkill::Visit(engine::Archive& a) {
  BaseSkill::Visit(a);
  a.Member("icon", icon).Member("description", description);
}

void FinalUpgradeSkill::PickSkill(bool) const {
  engine::Transform* player = PlayerStaticData::Player();
  // Nothing is attached here: a missing player, a missing component and one that is not a
  // SpellBase all end in the same error, thrown before anything is recorded.
  auto* caster = player ? dynamic_cast<SpellBase*>(FindBehaviour(player->gameObject(), false)) : nullptr;
  if (!caster) throw std::logic_error("no caster '" + script + "' for the final upgrade '" + name() + "'");
  caster->OnFinal();
  UpgradeManager::AddAcquiredFinalSkill(*this);
  NoteArchive(1);
}

void FinalUpgradeSkill::TriggerFinalQuest() const {
  QuestChecker::CheckQuest(QuestStatic::QuestType::PickFinal);
  // At most the first two types count for the specific quest.
  const std::vector<std::string> names = TypeNames(2);
  QuestChecker::CheckQuest(QuestStatic::QuestType::PickSpecificFinal, {names.begin(), names.end()});
}
