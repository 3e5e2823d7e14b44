#pragma once
#include <memory>
#include <vector>

#include "game/base/MageTowerInGameData.h"
#include "game/base/Quest.h"
#include "game/heroes/Character.h"
#include "game/heroes/CharacterTalentData.h"
#include "game/world/PrestiegeData.h"
#include "game/world/WorldData.h"
#include "game/world/WorldProgressData.h"
#include "game/world/ZoneData.h"

// The records a run is started with. They are plain objects shared by reference (shared
// pointers): the map, the carrier and the run hold the same ones, nobody copies them.
// Assets (zones, worlds) are pointers into the asset cache, which outlives a run.

// The hero part.
class WTG_HeroData {
 public:
  // Builds the talent snapshot from `hero` (which must not be null).
  WTG_HeroData(std::shared_ptr<Character> hero, float hpMod, float damageMod, float heroPointMod, float xpMod,
               std::vector<std::shared_ptr<Quest>> activeQuest, std::shared_ptr<MageTowerInGameData> mageTowerInGameData,
               std::shared_ptr<PrestiegeData> prestiegeData);

  std::shared_ptr<Character> hero;
  std::shared_ptr<CharacterTalentData> talentData;  // always the snapshot of `hero`
  std::vector<std::shared_ptr<Quest>> activeQuest;
  std::shared_ptr<MageTowerInGameData> mageTowerData;
  std::shared_ptr<PrestiegeData> prestiegeData;
  float hpMod = 1.0f;
  float damageMod = 1.0f;
  float heroPointMod = 1.0f;
  float xpMod = 1.0f;

  // Replaces the hero and rebuilds the talent snapshot from it.
  void SetHero(std::shared_ptr<Character> newHero);
};

// The level part.
class WTG_LevelData {
 public:
  WTG_LevelData(float heroPointMod, const ZoneData* zone, int level, std::shared_ptr<WorldProgressData> worldProgressData,
                bool hasBounty, int bountyIndex, bool isHardMode);

  float heroPointMod = 1.0f;
  const ZoneData* zone = nullptr;
  int level = 0;
  std::shared_ptr<WorldProgressData> worldProgressData;
  bool hasBounty = false;
  int bountyIndex = 0;
  bool isHardMode = false;

  // The zone's world and its biome; null when the zone (or its references) is missing.
  const WorldData* World() const;
  const BiomeData* Biome() const;

  // On a win: hasNotWonBefore = the level was the map's frontier (told before the progress
  // record moves), then the progress record completes the level.
  void CompleteLevel(bool& hasNotWonBefore);
};

// The enemy factors: health = difficulty, damage = difficulty x threat.
class WTG_EnemyData {
 public:
  WTG_EnemyData(float diffcultyMod, float threatMod) : healthMod(diffcultyMod), damageMod(diffcultyMod * threatMod) {}

  float healthMod = 1.0f;
  float damageMod = 1.0f;
};

// The game-mode record a run receives; one of the kinds below.
class GameModeDataBase {
 public:
  explicit GameModeDataBase(std::shared_ptr<WTG_HeroData> heroData) : heroData(std::move(heroData)) {}
  virtual ~GameModeDataBase() = default;

  std::shared_ptr<WTG_HeroData> heroData;
};

// A level of the world map.
class BaseGameMode : public GameModeDataBase {
 public:
  BaseGameMode(std::shared_ptr<WTG_HeroData> heroData, std::shared_ptr<WTG_LevelData> levelData,
               std::shared_ptr<WTG_EnemyData> enemyData)
      : GameModeDataBase(std::move(heroData)), levelData(std::move(levelData)), enemyData(std::move(enemyData)) {}

  std::shared_ptr<WTG_LevelData> levelData;
  std::shared_ptr<WTG_EnemyData> enemyData;
};

// The tutorial run (not a kind of BaseGameMode).
class TutorialGameMode : public GameModeDataBase {
 public:
  TutorialGameMode(std::shared_ptr<WTG_HeroData> heroData, std::shared_ptr<WTG_LevelData> levelData,
                   std::shared_ptr<WTG_EnemyData> enemyData)
      : GameModeDataBase(std::move(heroData)), levelData(std::move(levelData)), enemyData(std::move(enemyData)) {}

  std::shared_ptr<WTG_LevelData> levelData;
  std::shared_ptr<WTG_EnemyData> enemyData;
};

// The endless run and the worlds it may draw from.
class EndlessGameMode : public GameModeDataBase {
 public:
  EndlessGameMode(std::shared_ptr<WTG_HeroData> heroData, float difficulty, std::vector<const WorldData*> worldDatas)
      : GameModeDataBase(std::move(heroData)), difficulty(difficulty), worldDatas(std::move(worldDatas)) {}

  float difficulty = 1.0f;
  std::vector<const WorldData*> worldDatas;
};
