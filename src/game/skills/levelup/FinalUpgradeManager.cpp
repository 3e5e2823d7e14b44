/*
 * Keeps two lists of skill pointers for boss rewards: owned spells and waiting final upgrades. A
 * spell enters the first list, leaves it near its last level, and its final upgrade then enters
 * the second.
 */
#include "game/skills/levelup/FinalUpgradeManager.h"

#include "engine/random/Random.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"

namespace {

// An entry listed twice is twice as likely. Null for an empty list lets GetChosenSkill fall
// through to the normal spells.
const BaseSkill* Draw(const SkillList& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void FinalUpgradeManager::AddNormalSkill(const BaseSkill& spell) {
  if (FinalUpgradeManager* m = inst.get()) m->normalSkills.push_back(&spell);
}

void FinalUpgradeManager::AddFinalSkill(const SpellSkill& spell) {
  FinalUpgradeManager* m = inst.get();
  if (!m) return;
  // Done before the final upgrade is looked up, so a spell that has none still leaves the list.
  SkillLists::RemoveOne(m->normalSkills, &spell);
  const FinalUpgradeSkill* final = spell.finalUpgrade.get();
  if (!final) return;
  const auto& taken = UpgradeManager::GetAllFinalSkills();
  if (std::find(taken.begin(), taken.end(), final) != taken.end()) {
    final->TriggerFinalQuest();
    return;
  }
  m->finalSkills.push_back(final);
}

const BaseSkill* FinalUpgradeManager::GetChosenSkill() {
  FinalUpgradeManager* m = inst.get();
  if (!m) return nullptr;
  if (const BaseSkill* final = Draw(m->finalSkills)) {
    SkillLists::RemoveOne(m->finalSkills, final);
    return final;
  }
  const BaseSkill* skill = Draw(m->normalSkills);
  const auto* spell = dynamic_cast<const SpellSkill*>(skill);
  // A spell at level 5 stays listed for another reward.
  if (spell && spell->level == kLevelBeforeLast) SkillLists::RemoveOne(m->normalSkills, skill);
  return skill;
}

const BaseSkill* FinalUpgradeManager::GetRandomSkill(const BaseSkill* except) {
  FinalUpgradeManager* m = inst.get();
  if (!m) return nullptr;
  SkillList all = m->normalSkills;
  all.insert(all.end(), m->finalSkills.begin(), m->finalSkills.end());
  // Works on a copy, so nothing is used up. From A, A and B without A, only B remains.
  if (all.size() >= 2) std::erase(all, except);
  // Only `except` twice: it is still the one there is.
  if (all.empty()) return except;
  return Draw(all);
}

int FinalUpgradeManager::UniqueSpells() {
  FinalUpgradeManager* m = inst.get();
  return m ? static_cast<int>(m->normalSkills.size() + m->finalSkills.size()) : 0;
}
