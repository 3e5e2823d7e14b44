/*
 * Loads a spell asset and moves it through a run: the first PickSkill puts its caster on the
 * player, PickUpgrade then raises one line at a time, and both end in OnPickedFinilized, which
 * counts the level and tells the bonus and upgrade managers. The asset itself holds this progress
 * in mutable members, which is why the const methods can change it and why Reset has to clear it
 * between runs.
 */
#include "game/skills/SpellSkill.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/Archive.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SpellBase.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SetBonusManager.h"

EMBER_REGISTER_ASSET(SpellSkill, "SpellSkill")

namespace {
using Q = QuestStatic::QuestType;

std::vector<QuestDatum> Notes(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }
}  // namespace

void SpellSkill::UpgradeData::Visit(engine::Archive& a) {
  a.Member("icon", icon).Member("titel", titel).Member("maxLevel", maxLevel);
  a.Min("maxLevel", maxLevel, 1);
}

void SpellSkill::AudioData::Visit(engine::Archive& a) {
  a.Member("clip", clip).Member("ambient", ambient).Member("volume", volume);
  a.Range("volume", volume, 0.0f, 1.0f);
}

void SpellSkill::Visit(engine::Archive& a) {
  BaseSkill::Visit(a);
  a.Member("upgrades", upgrades)
      .Member("finalUpgrade", finalUpgrade)
      .Required("template", templateName)
      .Member("unlocksTalents", unlocksTalents)
      .Required("spellStatsData", spellStatsData)
      .Member("infoDescription", infoDescription)
      .Member("audio", audio);
  // The caster's own limits, with every line at its top (a fault in the stats names that file).
  if (!a.reading()) return;
  // The limits are found by the caster's class name in script. They are tested with each line at
  // its maxLevel, so lines with maxLevel 3 and 2 give the picks {3, 2}, in the order of upgrades.
  if (const SpellStatsChecks* checks = SpellStatsChecks::Find(script); checks && !spellStatsData.empty()) {
    if (const auto* stats = engine::Resources::Load<SpellStatsData>(spellStatsData.path())) {
      std::vector<int> picks;
      for (const UpgradeData& line : upgrades) picks.push_back(line.maxLevel);
      checks->Check(*stats, picks, a.file());
    }
  }
}

void SpellSkill::PickSkill(bool closeOnPick) const {
  if (level != 0) {
    UpgradeManager::ShowUpgradeChoices(*this, true);
    return;
  }
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) throw std::logic_error("no player to take the spell '" + name() + "'");
  auto* caster = dynamic_cast<SpellBase*>(FindBehaviour(player->gameObject(), true));
  if (!caster) throw std::logic_error("'" + script + "' of the spell '" + name() + "' is not a spell caster");
  // Kept on the asset because PickUpgrade reaches the caster through it and treats a missing one
  // as a spell that is not owned.
  spellBase = caster;
  caster->Initialize(*this);
  UpgradeManager::AddTalentFromSpell(*this);
  if (closeOnPick) UpgradeManager::CloseUpgradeManager();
  // Comes after the close above, so that closing cannot take away the choice opened here.
  if (instaUpgrade) UpgradeManager::ShowUpgradeChoices(*this, false);
  QuestChecker::CheckQuest(Q::PickSpells);
  QuestChecker::CheckQuest(Q::PickSpecificSpells, Notes(TypeNames(2)));
  NoteArchive(0);
  OnPickedFinilized();
}

void SpellSkill::PickUpgrade(int index) const {
  if (index < 0 || index >= static_cast<int>(upgrades.size())) {
    throw std::out_of_range("the spell '" + name() + "' has no upgrade line " + std::to_string(index));
  }
  SpellBase* caster = spellBase.get();
  if (!caster) throw std::logic_error("the spell '" + name() + "' is not owned");
  QuestChecker::CheckQuest(Q::Upgrade);
  QuestChecker::CheckQuest(Q::PickSpecificUpgrades, Notes(TypeNames(2)));
  // The caster applies the upgrade before it is counted: if OnUpgrade throws, currentLevel and
  // level keep their old values.
  caster->OnUpgrade(index);
  ++upgrades[static_cast<size_t>(index)].currentLevel;
  UpgradeManager::CloseUpgradeManager();
  OnPickedFinilized();
}

void SpellSkill::OnPickedFinilized() const {
  // Raised first, so the calls below see the new level. The first pick makes it 1 and the sixth
  // upgrade makes it 7, which reaches kMaxLevel and brings in the final skill.
  ++level;
  SetBonusManager::AddSkillValues(*this);
  UpgradeManager::UpdateAcquiredSkills(*this);
  if (level >= kMaxLevel) UpgradeManager::AddFinalSkill(*this);
}

void SpellSkill::Reset() const {
  // Level 0 sends the next PickSkill down the first-pick path again, and until then PickUpgrade
  // throws because spellBase is empty.
  level = 0;
  instaUpgrade = false;
  spellBase.reset();
  for (const UpgradeData& u : upgrades) u.currentLevel = 0;
}
