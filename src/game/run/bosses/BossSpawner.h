#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"
#include "game/run/helpers/Published.h"

class BossStats;
class BossStatsData;

// The four bosses of a normal or endless run, called by the wave schedule when the run
// clock reaches 120 s x (bosses so far + 1): three small bosses drawn without repetition
// from the world's list, then one of the world's big bosses with the final blast. It
// publishes the level's index and middle line, which bosses read to fit the ground layout.
// A boss that cannot come is logged once and its slot passes, so the next one keeps its time.
class BossSpawner final : public Published<BossSpawner> {
 public:
  static constexpr int kBosses = 4;

  // One arrival, for the run's report; in-game seconds of play (TimeManager::GetPlayTime),
  // which go on while the run clock holds for the boss.
  struct BossRecord {
    int slot = 0;
    std::string name;
    float spawnedAt = 0.0f;
    float killedAt = -1.0f;  // -1 while it lives
  };

  static inline int LevelIndex = 0;  // within the zone, 0 to 4; kept until the next run's start
  static inline int MiddleY = 0;

  std::vector<const BossStatsData*> smallBosses;  // still to come; assets outlive the run
  std::vector<const BossStatsData*> bigBosses;
  int bossIndex = 0;  // slots passed so far
  engine::Ref<BossStats> currentBoss;
  std::vector<engine::Ref<engine::GameObject>> bossIcons;  // the markers of the run screen
  std::string bossIcon = "Run/BossIcon";                    // the sprite a marker gets
  const engine::Prefab* explosion = nullptr;                // registered prefabs outlive the run
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<BossRecord> bosses;
  // Set from outside (the simulation): the boss of each slot in schedule order, in place of
  // the draw; slots past its end are drawn as usual.
  std::vector<const BossStatsData*> forced;

  void SetStartData(std::vector<const BossStatsData*> small, std::vector<const BossStatsData*> big, int levelIndex,
                    int middleY, std::vector<engine::Ref<engine::GameObject>> icons);
  void SpawnBoss();
  // Where the next boss stands: a spawn point fitted to the level's layout.
  engine::Vector3 GetSpawnPoint() const;
  int BossesKilled() const;

 private:
  const BossStatsData* ChooseBoss(int index);
  void ShowIcon(int index);
};
