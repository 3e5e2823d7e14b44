#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "game/run/waves/WaveData.h"

class BossSpawner;

namespace SpawnManagerClasses {

class Spawner;

// The run's timetable, ticked once per frame against the run clock: at most one wave of each
// kind per frame (waves of one kind with the same time fire on successive frames), the
// constant trickle every 0.3 in-game seconds (faster with the run-wide spawn speed; at most
// one tick per frame), and a boss every 120 s. Indices only grow: nothing fires twice.
class WaveManager {
 public:
  static constexpr float kTrickleInterval = 0.3f;  // in-game seconds
  static constexpr float kBossInterval = 120.0f;

  std::vector<const ConstantSpawnData*> constantSpawnDatas;
  int constantSpawnDataIndex = -1;
  float spawnTimer = 0.1f;
  std::vector<const WaveData*> baseWaveDatas;
  std::vector<const WaveData*> archerWaveDatas;
  std::vector<const WaveData*> birdWaveDatas;
  std::vector<const WaveData*> specialWaveDatas;
  int baseIndex = 0;
  int archerIndex = 0;
  int birdIndex = 0;
  int specialIndex = 0;
  Spawner* spawner = nullptr;  // outlives the wave manager
  engine::Ref<BossSpawner> bossSpawner;

  // Loads and sorts the timetable from the wave folders.
  WaveManager(Spawner& s, BossSpawner* boss);
  // With a timetable given (tests), each list sorted as the folders' lists are.
  WaveManager(Spawner& s, BossSpawner* boss, std::vector<const ConstantSpawnData*> constant,
              std::vector<const WaveData*> base, std::vector<const WaveData*> archer, std::vector<const WaveData*> bird,
              std::vector<const WaveData*> special);

  // One frame: the waves, the trickle, then the boss, all at one reading of the run clock.
  void Update();
  void CheckAllWaves(float t);
  void ConstantSpawnUpdate(float t);
  void CheckBoss(float t);

  // By time, equal times keeping their order (the resource system's file order on load).
  template <typename T>
  static std::vector<const T*> Sorted(const std::vector<const T*>& loaded) {
    std::vector<const T*> out;
    for (const T* a : loaded) {
      auto it = out.begin();
      while (it != out.end() && (*it)->Time <= a->Time) ++it;
      out.insert(it, a);
    }
    return out;
  }
  template <typename T>
  static std::vector<const T*> Load(std::string_view folder) {
    return Sorted(engine::Resources::LoadAll<T>(folder));
  }

 private:
  void CheckWave(float t, int& index, const std::vector<const WaveData*>& waves);
  template <typename T>
  static std::vector<const WaveData*> AsWaves(std::vector<const T*> list) {
    return {list.begin(), list.end()};
  }
};

}  // namespace SpawnManagerClasses
