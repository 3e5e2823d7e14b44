/*
 * Loads a talent from data and carries out its pick. PickSkill finds the component that takes the
 * talent, hands it the skill name, and then reports the pick to the quests, the set bonuses and
 * the upgrade manager. The lookup comes first, so a talent without a usable component throws
 * before any of that bookkeeping starts.
 */
#include "game/skills/TalentSkill.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/Archive.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/ITalent.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/SetBonusManager.h"

EMBER_REGISTER_ASSET(TalentSkill, "TalentSkill")

void TalentSkill::Visit(engine::Archive& a) {
  BaseSkill::Visit(a);
  a.Member("description", description)
      .Member("tier", tier)
      .Member("unlocksTalents", unlocksTalents)
      .Member("typeSprite", typeSprite)
      .Member("background", background)
      .Member("frame", frame)
      .Member("iconBorder", iconBorder)
      .Member("iconTierBorder", iconTierBorder);
  a.Range("tier", tier, 0, 2);
  a.Check(!skillName.empty(), "skillName", "a talent is picked by its name and needs one");
}

void TalentSkill::PickSkill(bool closeOnPick) const {
  engine::Component* behaviour = nullptr;
  if (engine::Transform* talents = PlayerStaticData::TalentGObj()) behaviour = FindBehaviour(talents->gameObject(), false);
  if (!behaviour) {
    // The player object is the second place to look, used when the talent object is missing or
    // holds no match.
    if (engine::Transform* player = PlayerStaticData::Player()) behaviour = FindBehaviour(player->gameObject(), false);
  }
  if (!behaviour) throw std::logic_error("no '" + script + "' for the talent '" + name() + "'");
  // The lookup yields a plain component; the cast gives null when it does not implement ITalent.
  auto* talent = dynamic_cast<ITalent*>(behaviour);
  if (!talent) throw std::logic_error("'" + script + "' of the talent '" + name() + "' takes no talents");
  talent->OnPick(skillName);
  QuestChecker::CheckQuest(QuestStatic::QuestType::PickTalents);
  const std::vector<std::string> first = TypeNames(1);
  QuestChecker::CheckQuest(QuestStatic::QuestType::PickSpecificTalents, {first.begin(), first.end()});
  NoteArchive(0);
  SetBonusManager::AddSkillValues(*this);
  UpgradeManager::UpdateAcquiredSkills(*this);
  // A tier 2 pick brings no new talents into the offer.
  if (tier == 0 || tier == 1) UpgradeManager::AddNewTalents(*this);
  UpgradeManager::RemoveSkill(*this);
  if (closeOnPick) UpgradeManager::CloseUpgradeManager();
}
