/*
 * Resets the spells when the manager wakes, picks the start spell at run start and afterwards only
 * notes what it is told. The static calls defined here go through the published instance and do
 * nothing without one. The reset must come before OnGameStart, or it would undo the start spell's
 * pick.
 */
#include "game/run/standins/UpgradeManager.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/skills/SpellSkill.h"

void UpgradeManager::Awake() {
  Published::Awake();
  try {
    for (const SpellSkill* spell : engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder)) spell->Reset();
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the spells cannot be reset: ") + e.what());
  }
}

void UpgradeManager::OnGameStart(const std::string& spell, const std::vector<std::string>& choices) {
  UpgradeManager* m = inst.get();
  // Without a manager there is neither a pick nor music.
  if (!m) return;
  ++m->startOffers;
  m->startSpell = spell;
  m->startChoices = choices;
  const SpellSkill* skill = nullptr;
  try {
    skill = engine::Resources::Load<SpellSkill>(spell);
    if (!skill) engine::Debug::LogWarning("the start spell '" + spell + "' is not a spell asset; the run starts without it");
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError("the start spell '" + spell + "' cannot be read: " + e.what());
  }
  // The pick stands outside the try, so an error thrown by it is not logged as an unreadable start
  // spell. After a failed load skill is still null, the pick is skipped and the music starts all
  // the same.
  if (skill) skill->PickSkill(true);
  // No screen opens, so the choice closes at once and the music begins.
  InGameMusicManager::StartMusic();
}

void UpgradeManager::NewChoices(bool showHealthButton, const std::vector<std::string>& remove) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  ++m->levelUpOffers;
  m->lastShowHealthButton = showHealthButton;
}

void UpgradeManager::ShowUpgradeChoices(const SpellSkill& spell, bool) {
  if (UpgradeManager* m = inst.get()) m->upgradeChoices.push_back(spell.name());
}

void UpgradeManager::CloseUpgradeManager() {
  if (UpgradeManager* m = inst.get()) ++m->closes;
}

void UpgradeManager::UpdateAcquiredSkills(const BaseSkill& skill) {
  if (UpgradeManager* m = inst.get()) m->acquired.push_back(skill.name());
}

void UpgradeManager::AddFinalSkill(const SpellSkill& spell) {
  if (UpgradeManager* m = inst.get()) m->finals.push_back(spell.name());
}
