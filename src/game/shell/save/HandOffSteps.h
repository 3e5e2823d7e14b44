#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/OrderedMap.h"
#include "game/base/MageTowerTalentData.h"
#include "game/base/QuestSaveData.h"
#include "game/heroes/CharacterSaveData.h"
#include "game/heroes/Item.h"
#include "game/shell/save/SaveFile.h"
#include "game/world/WorldProgressData.h"

// What other scenes hand back to the base camp, and how the orchestrator puts it into the
// loaded record before any participant reads it.

// A run's result, as its carrier holds it.
struct RunResult {
  // Level part.
  WorldProgressData progressData;
  bool hasWon = false;
  int coins = 0;  // hero tokens won
  bool isTutorial = false;
  bool hasBounty = false;  // the level was a bounty level
  int bountyIndex = 0;
  // Hero part.
  std::string heroName;  // the hero asset's name
  CharacterSaveData characterSaveData;
  std::vector<QuestSaveData> quests;
  std::vector<Item> gainedItems;
  // Archive entries discovered in the run, and the store-review request.
  engine::OrderedMap<std::string, int> archiveUnlocks;
  bool showReview = false;
};

// The research scene's changed record and the gem count.
struct MageTowerHandOff {
  MageTowerTalentData data;
  int gems = 0;
};

// Services of other parts of the base that the run-result step asks.
struct RunResultServices {
  // Whether the hero of that asset name is at its maximum level; none counts as not.
  std::function<bool(const std::string& heroName)> isMaxLevel;
  std::function<void()> showReview;
};

// Applies a run's result (hero record, threat levels, bounties, rings, tokens, quests, archive,
// the six in-run settings).
void LoadGameToBaseData(Base::SaveFile& record, const RunResult& result, const RunResultServices& services);
// The research scene's record and gems replace the stored ones.
void LoadMageTowerData(Base::SaveFile& record, const MageTowerHandOff& handOff);
// Repairs a base tutorial that was left unfinished: back to its start with the castle only.
void SetTutorialData(Base::SaveFile& record);
