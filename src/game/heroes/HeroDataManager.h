#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "game/heroes/Character.h"
#include "game/heroes/CharacterSaveData.h"
#include "game/shell/save/IDataPersistance.h"

namespace Base {

// The base camp's registry of heroes: every hero of "Characters" as a hero object with its
// record, which heroes are unlocked and which one plays next. The hero objects are shared:
// the world map and the run hold the same ones and keep them after the base scene ends.
// The save participant's loading and saving and the daily bounty hero come with the base
// camp. A save participant: it reads and writes the hero records of the save's hero part,
// and on the first visit of a day it names one unlocked hero the day's bounty hero.
class HeroDataManager : public engine::Component, public IDataPersistance, public INewGame {
 public:
  static constexpr std::string_view kDefaultHero = "Bob";

  static inline engine::Ref<HeroDataManager> inst;

  engine::OrderedMap<std::string, std::shared_ptr<Character>> allCharacters;       // by asset name
  engine::OrderedMap<std::string, std::shared_ptr<CharacterSaveData>> characterData;  // in order of first addition
  std::shared_ptr<Character> currentCharacter;

  // All static forms act on `inst`; without one they find nothing (and change nothing).
  static std::shared_ptr<Character> CurrentCharacter();
  static void SetCurrentCharacter(std::shared_ptr<Character> hero);
  // Unlocks the hero, creating a mythic hero's record first.
  static void UnlockNewCharacter(const std::shared_ptr<Character>& hero);
  // 60 tokens per unlocked hero.
  static int GetHeroTokenCostOfNewHero();
  // Pays the next hero's token price from the wallet; false, the wallet unchanged, when the
  // tokens do not suffice. The caller unlocks the hero.
  static bool UnlockCharacterWithTokens();
  // Heroes with a record, in record order (a locked mythic hero has none yet).
  static std::vector<std::shared_ptr<Character>> GetUnlockedCharacters();
  static std::vector<std::shared_ptr<Character>> GetAllCharacters();
  // nullptr for a name no hero asset has.
  static std::shared_ptr<Character> GetCharacter(std::string_view name);
  // A record drawn uniformly among the unlocked ones; nullptr when none is unlocked.
  static std::shared_ptr<CharacterSaveData> GetRandomUnlockedCharacterSaveData();

  // Loads the heroes, gives every non-mythic one a fresh record and unlocks the default hero
  // as the current one: what a brand-new player has. Content faults throw
  // engine::AssetError.
  void Awake() override;
  void OnDestroy() override;

  void LoadInCharacters();
  void CreateCharacterSaveData();
  // Attaches every record to its hero; on a new day the bounty passes to one unlocked hero.
  void LoadInCharacterData(bool newDay);

  // The stored records replace the fresh ones of the same name (a hero the save does not
  // know yet keeps its fresh, locked record); the current hero is the stored one, or the
  // default hero when no hero has that name.
  void LoadData(const SaveFile& file) override;
  // Every record with its hero's picked talents, into the hero part. The current hero's name
  // is written by the orchestrator from the last run.
  void SaveData(SaveFile& file) override;
  int LoadIndex() const override { return 1; }
  void NewGame() override;

 private:
  void AddRecord(const std::shared_ptr<Character>& hero, bool isNew);
};

}  // namespace Base
