/*
 * Owns the hero objects and their stored records, and moves both between the save file and the
 * game. Awake builds a playable state for a new game; LoadData then lays the stored records over
 * it, and SaveData writes them back. A hero and the record map share one record object, so a
 * change through either is seen by both. The static calls reach the manager through inst and give
 * an empty result or do nothing without one.
 */
#include "game/heroes/HeroDataManager.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/CharacterTalentData.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

void HeroDataManager::Awake() {
  // Comes first because NewGame finds and unlocks its hero through inst. The heroes must then
  // exist before records are attached to them, and the records before the default hero can be
  // unlocked.
  inst = this;
  engine::Time::SetTimeScale(1.0f);
  LoadInCharacters();
  CreateCharacterSaveData();
  NewGame();
}

void HeroDataManager::OnDestroy() {
  // A manager that has since taken over as inst is left in place.
  if (inst.get() == this) inst.reset();
}

void HeroDataManager::LoadInCharacters() {
  for (const Character* asset : engine::Resources::LoadAll<Character>(Character::kFolder)) {
    allCharacters.Set(asset->name(), Character::Instantiate(*asset));
  }
}

void HeroDataManager::CreateCharacterSaveData() {
  for (const auto& [name, hero] : allCharacters) {
    // Mythic heroes get their record in UnlockNewCharacter instead.
    if (!hero->mythicHero) AddRecord(hero, true);
  }
}

void HeroDataManager::AddRecord(const std::shared_ptr<Character>& hero, bool isNew) {
  auto record = std::make_shared<CharacterSaveData>(hero->name());
  hero->SetCharacterSaveData(record, isNew);
  characterData.Set(hero->name(), record);
}

void HeroDataManager::LoadInCharacterData(bool newDay) {
  for (const auto& [name, record] : characterData) {
    std::shared_ptr<Character> hero = GetCharacter(name);
    if (!hero) {
      // The save reader drops records of heroes the content does not have; one that slips
      // through is kept as it is, so a later release that has the hero again finds it.
      engine::Debug::LogWarning("heroes: no hero asset '" + name + "' for a stored record; kept unattached");
      continue;
    }
    // An unlock on the hero's previous record carries over here, so the default hero unlocked by
    // NewGame stays unlocked whatever the save says.
    hero->SetCharacterSaveData(record, false);
    if (newDay) record->hasBounty = false;
  }
  if (!newDay) return;
  // Drawn after the loop, when the old bounties of attached heroes are cleared and carried-over
  // unlocks are in the records. The result is tested because there may be no unlocked hero.
  if (auto bounty = GetRandomUnlockedCharacterSaveData()) bounty->hasBounty = true;
}

void HeroDataManager::LoadData(const SaveFile& file) {
  for (const auto& [name, stored] : file.characterSaveFile.characterData) {
    // Only replaces the map entry; the hero holds its earlier record until LoadInCharacterData
    // attaches this one. Heroes absent from the file keep the record made in Awake.
    characterData.Set(name, std::make_shared<CharacterSaveData>(stored));
  }
  bool newDay = true;
  try {
    newDay = file.IsNewDay();
  } catch (const LastLoginError& e) {
    // No date to compare with: today counts as a new day, so there is a bounty hero.
    engine::Debug::LogWarning(std::string("heroes: ") + e.what() + "; taken as a new day");
  }
  LoadInCharacterData(newDay);
  const std::string& current = file.characterSaveFile.currentCharacter;
  currentCharacter = GetCharacter(current);
  if (!currentCharacter) {
    engine::Debug::LogWarning("heroes: no hero asset '" + current + "' for the current hero; " + std::string(kDefaultHero) +
                              " plays next");
    // The lookup can still give nullptr when the default hero has no asset either.
    currentCharacter = GetCharacter(kDefaultHero);
  }
}

void HeroDataManager::SaveData(SaveFile& file) {
  auto& stored = file.characterSaveFile.characterData;
  stored.clear();
  for (const auto& [name, record] : characterData) {
    // Picks made during play live in the hero's talents, so they are copied into the record before
    // it is stored. A record without a hero keeps the grid it came with.
    if (std::shared_ptr<Character> hero = GetCharacter(name)) record->talents = hero->CreateTalentData()->talents;
    stored.Set(name, *record);
  }
}

void HeroDataManager::NewGame() {
  if (auto bob = GetCharacter(kDefaultHero)) {
    UnlockNewCharacter(bob);
    currentCharacter = bob;
  }
}

std::shared_ptr<CharacterSaveData> HeroDataManager::GetRandomUnlockedCharacterSaveData() {
  std::vector<std::shared_ptr<CharacterSaveData>> unlocked;
  if (HeroDataManager* self = inst.get()) {
    for (const auto& [name, record] : self->characterData) {
      if (record->isUnlocked) unlocked.push_back(record);
    }
  }
  return ExtentionMethods::GetRandom(unlocked);
}

std::shared_ptr<Character> HeroDataManager::CurrentCharacter() {
  HeroDataManager* self = inst.get();
  return self ? self->currentCharacter : nullptr;
}

void HeroDataManager::SetCurrentCharacter(std::shared_ptr<Character> hero) {
  if (HeroDataManager* self = inst.get()) self->currentCharacter = std::move(hero);
}

void HeroDataManager::UnlockNewCharacter(const std::shared_ptr<Character>& hero) {
  HeroDataManager* self = inst.get();
  if (!self || !hero) return;
  // The check for an existing record keeps a second unlock from replacing a mythic hero's progress
  // with a fresh one.
  if (hero->mythicHero && !self->characterData.contains(hero->name())) self->AddRecord(hero, true);
  if (hero->saveData) hero->saveData->isUnlocked = true;
}

int HeroDataManager::GetHeroTokenCostOfNewHero() {
  HeroDataManager* self = inst.get();
  if (!self) return 0;
  int unlocked = 0;
  for (const auto& [name, record] : self->characterData) unlocked += record->isUnlocked ? 1 : 0;
  // Each hero already unlocked adds 60: with only the default hero unlocked the next costs 60,
  // with three it costs 180.
  return 60 * unlocked;
}

bool HeroDataManager::UnlockCharacterWithTokens() {
  // Without a manager the cost would read as 0, so inst is tested before any payment is tried. No
  // hero is chosen here; UnlockNewCharacter sets the flag.
  return inst && ResourceManager::TryToUseCoins(GetHeroTokenCostOfNewHero());
}

std::vector<std::shared_ptr<Character>> HeroDataManager::GetUnlockedCharacters() {
  std::vector<std::shared_ptr<Character>> out;
  for (const auto& hero : GetAllCharacters()) {
    if (hero->saveData && hero->saveData->isUnlocked) out.push_back(hero);
  }
  return out;
}

std::vector<std::shared_ptr<Character>> HeroDataManager::GetAllCharacters() {
  std::vector<std::shared_ptr<Character>> out;
  HeroDataManager* self = inst.get();
  if (!self) return out;
  // Goes through the records, not the hero objects, so a mythic hero without a record is left out,
  // as is a record whose hero has no asset.
  for (const auto& [name, record] : self->characterData) {
    if (auto hero = GetCharacter(name)) out.push_back(hero);
  }
  return out;
}

std::shared_ptr<Character> HeroDataManager::GetCharacter(std::string_view name) {
  HeroDataManager* self = inst.get();
  if (!self) return nullptr;
  auto it = self->allCharacters.find(std::string(name));
  return it == self->allCharacters.end() ? nullptr : it->second;
}

}  // namespace Base
