#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "game/base/Quest.h"
#include "game/heroes/Character.h"
#include "game/heroes/Item.h"
#include "game/shell/save/HandOffSteps.h"
#include "game/world/WorldProgressData.h"

// The hero's result of a run.
class GTB_HeroData {
 public:
  // Collects the record of each active quest in array order and takes the hero's stored
  // record.
  GTB_HeroData(float expGained, std::shared_ptr<Character> character,
               const std::vector<std::shared_ptr<Quest>>& activeQuests, std::vector<std::shared_ptr<Item>> gainedItems);

  float expGained = 0.0f;
  std::shared_ptr<Character> character;
  std::shared_ptr<CharacterSaveData> characterSaveData;
  std::vector<QuestSaveData> quests;
  std::vector<std::shared_ptr<Item>> gainedItems;
};

// The level's result of a run.
class GTB_LevelData {
 public:
  GTB_LevelData(std::shared_ptr<WorldProgressData> progressData, bool hasWon, int coins, bool isTutorial, bool hasBounty,
                int bountyIndex)
      : progressData(std::move(progressData)),
        hasWon(hasWon),
        coins(coins),
        isTutorial(isTutorial),
        hasBounty(hasBounty),
        bountyIndex(bountyIndex) {}

  std::shared_ptr<WorldProgressData> progressData;
  bool hasWon = false;
  int coins = 0;  // hero tokens won
  bool isTutorial = false;
  bool hasBounty = false;
  int bountyIndex = 0;
};

// The carrier of a run's result to the base camp, on an object of its own ("Game to world
// data") that survives scene loads until the base reads it, once. The base's save
// orchestrator reads it through its run-result hand-off, which the carrier connects.
class GameToBaseData final : public engine::Component {
 public:
  static inline engine::Ref<GameToBaseData> inst;

  std::shared_ptr<GTB_LevelData> levelData;
  std::shared_ptr<GTB_HeroData> heroData;
  engine::OrderedMap<std::string, int> archiveUnlocks;  // entry name -> status
  bool showReview = false;

  // A fresh carrier object, kept across loads.
  static GameToBaseData& Create();

  void SetData(std::shared_ptr<GTB_LevelData> level, std::shared_ptr<GTB_HeroData> hero,
               engine::OrderedMap<std::string, int> archive, bool review);
  // Hands out the four values and removes the carrier.
  void GetData(std::shared_ptr<GTB_LevelData>& level, std::shared_ptr<GTB_HeroData>& hero,
               engine::OrderedMap<std::string, int>& archive, bool& review);

  // The live carrier's result in the save system's form, reading (and so removing) the
  // carrier; nothing without one, or when the carrier lacks its level or hero part.
  static std::optional<RunResult> TakeRunResult();

  void Awake() override;
  void OnDestroy() override;
};
