#include "game/heroes/HeroDataManager.h"

#include "engine/assets/Resources.h"
#include "engine/time/Time.h"

namespace Base {

void HeroDataManager::Awake() {
  inst = this;
  engine::Time::SetTimeScale(1.0f);
  LoadInCharacters();
  CreateCharacterSaveData();
  if (auto bob = GetCharacter(kDefaultHero)) {
    UnlockNewCharacter(bob);
    currentCharacter = bob;
  }
}

void HeroDataManager::OnDestroy() {
  if (inst.get() == this) inst.reset();
}

void HeroDataManager::LoadInCharacters() {
  for (const Character* asset : engine::Resources::LoadAll<Character>(Character::kFolder)) {
    allCharacters.Set(asset->name(), Character::Instantiate(*asset));
  }
}

void HeroDataManager::CreateCharacterSaveData() {
  for (const auto& [name, hero] : allCharacters) {
    if (!hero->mythicHero) AddRecord(hero, true);
  }
}

void HeroDataManager::AddRecord(const std::shared_ptr<Character>& hero, bool isNew) {
  auto record = std::make_shared<CharacterSaveData>(hero->name());
  hero->SetCharacterSaveData(record, isNew);
  characterData.Set(hero->name(), record);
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
  if (hero->mythicHero && !self->characterData.contains(hero->name())) self->AddRecord(hero, true);
  if (hero->saveData) hero->saveData->isUnlocked = true;
}

int HeroDataManager::GetHeroTokenCostOfNewHero() {
  HeroDataManager* self = inst.get();
  if (!self) return 0;
  int unlocked = 0;
  for (const auto& [name, record] : self->characterData) unlocked += record->isUnlocked ? 1 : 0;
  return 60 * unlocked;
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
