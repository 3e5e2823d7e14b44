/*
 * Merges what a finished run and the research scene hand back into the loaded save record, and
 * resets a base tutorial left unfinished. Results go straight into the record passed in; the
 * random bounty pick, a warning log and the review callback are the only other effects.
 * LoadGameToBaseData stores the played hero's record first, because the threat and bounty helpers
 * then work on the stored heroes.
 */
#include "game/shell/save/HandOffSteps.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/shell/settings/InGameSettings.h"

namespace {
// Lowest state SetTutorialData will reset; LoadGameToBaseData writes it after a tutorial run.
constexpr int kTutorialUnfinished = -1;
constexpr int kTutorialNew = -2;
constexpr int kLastTutorialStep = 5;
constexpr int kTutorialZone = 1;
constexpr size_t kGemIndex = 4;  // wallet order: Wood, Clay, Stone, Iron, Gem
constexpr std::array<float, BuildingSave::kResourceCount> kTutorialResources = {200, 0, 0, 0, 10};

void UpdateThreatLevels(CharacterSave& heroes, const std::string& played) {
  std::vector<CharacterSaveData*> unlocked;
  for (auto& [name, hero] : heroes.characterData) {
    if (hero.isUnlocked) unlocked.push_back(&hero);
  }
  // With fewer than two heroes unlocked no level moves. Otherwise the played hero goes up by 1 and
  // the other unlocked ones go down by 2.
  if (unlocked.size() < 2) return;
  for (auto& [name, hero] : heroes.characterData) {
    if (hero.isUnlocked) hero.UpdateThreatLevel(name == played ? 1 : -2);
  }
}

// The hero bounty moves on to another hero once it has been won.
void PassOnHeroBounty(CharacterSave& heroes, const RunResultServices& services) {
  std::vector<CharacterSaveData*> all;
  std::vector<CharacterSaveData*> candidates;
  for (auto& [name, hero] : heroes.characterData) {
    hero.hasBounty = false;
    all.push_back(&hero);
    if (hero.isUnlocked && !(services.isMaxLevel && services.isMaxLevel(name))) candidates.push_back(&hero);
  }
  // When no unlocked hero is below its maximum level, the draw is made from all heroes, locked
  // ones included, so the bounty still lands somewhere.
  std::vector<CharacterSaveData*>& pool = candidates.empty() ? all : candidates;
  if (pool.empty()) return;
  pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]->hasBounty = true;
}

void UseUpBounty(MageTowerSave& tower, int index) {
  // Tested before the casts below, where a negative index would turn into a huge size_t.
  if (!tower.bountyData || index < 0 || index >= BountyData::kSlots) {
    engine::Debug::LogWarning("run result: bounty slot " + std::to_string(index) + " does not exist; nothing used up");
    return;
  }
  tower.bountyData->zone[static_cast<size_t>(index)] = -1;
  tower.bountyData->level[static_cast<size_t>(index)] = -1;
}
}  // namespace

void LoadGameToBaseData(Base::SaveFile& record, const RunResult& result, const RunResultServices& services) {
  CharacterSave& heroes = record.characterSaveFile;
  heroes.progressData = result.progressData;
  if (result.isTutorial) record.stateSaveFile.tutorialState = kTutorialUnfinished;

  // Copied before Set replaces the entry: whether this hero carried the bounty is judged by the
  // record from before the run, not by the one the run brings back.
  std::optional<CharacterSaveData> previous;
  if (auto it = heroes.characterData.find(result.heroName); it != heroes.characterData.end()) previous = it->second;
  heroes.characterData.Set(result.heroName, result.characterSaveData);

  if (result.hasWon) UpdateThreatLevels(heroes, result.heroName);
  if (result.hasBounty) UseUpBounty(record.mageTowerSaveFile, result.bountyIndex);
  if (result.hasWon && previous && previous->hasBounty) PassOnHeroBounty(heroes, services);
  if (result.showReview && services.showReview) services.showReview();

  for (const Item& ring : result.gainedItems) record.itemSaveFile.allItems.emplace_back(ring);
  // A counter at the top of its range stays there rather than wrapping.
  record.buildingSaveFile.coins = static_cast<int>(std::clamp<long long>(
      static_cast<long long>(record.buildingSaveFile.coins) + result.coins, 0, std::numeric_limits<int>::max()));
  heroes.currentCharacter = result.heroName;
  record.miscSaveFile.activeQuests = result.quests;
  // The archive is optional, so a save without one gets an empty one for Update to fill.
  if (!record.archiveSaveFile.archiveData) record.archiveSaveFile.archiveData.emplace();
  record.archiveSaveFile.archiveData->Update(result.archiveUnlocks);

  // The six settings of the in-run pause menu; vibrations and hard mode are not offered there.
  MiscSave& misc = record.miscSaveFile;
  misc.playMusic = InGameSettings::playMusic;
  misc.playSFX = InGameSettings::playSFX;
  misc.showDamageText = InGameSettings::showDamageText;
  misc.joystick = InGameSettings::joystick;
  misc.speed100 = InGameSettings::speed100;
  misc.performanceMode = InGameSettings::performanceMode;
}

void LoadMageTowerData(Base::SaveFile& record, const MageTowerHandOff& handOff) {
  record.mageTowerSaveFile.mageTowerData = handOff.data;
  // Only the gem entry changes; the other resources keep their amounts.
  record.buildingSaveFile.resources[kGemIndex] = static_cast<float>(handOff.gems);
}

void SetTutorialData(Base::SaveFile& record) {
  StateSave& state = record.stateSaveFile;
  const int s = state.tutorialState;
  // States outside -1 to 5 count as finished, so 6 sets tutorialComplete, while -2 leaves the
  // record exactly as it is.
  if (s < kTutorialUnfinished || s > kLastTutorialStep || state.tutorialComplete) {
    if (s != kTutorialNew) state.tutorialComplete = true;
    return;
  }
  std::vector<Base::B_SaveData>& buildings = record.buildingSaveFile.buildingDatas;
  // A built castle or a position beyond zone 1 shows progress past the tutorial, so it is marked
  // complete and the buildings, resources and quests below are not wiped.
  const bool castleBuilt = !buildings.empty() && buildings.front().level > 0;
  if (castleBuilt || record.characterSaveFile.progressData.currentZone > kTutorialZone) {
    state.tutorialComplete = true;
    return;
  }
  // Keeps entry 0, the castle. The size test is needed because begin() + 1 on an empty vector is
  // undefined.
  if (buildings.size() > 1) buildings.erase(buildings.begin() + 1, buildings.end());
  record.buildingSaveFile.resources = kTutorialResources;
  record.miscSaveFile.activeQuests.clear();
}
