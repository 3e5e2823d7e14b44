/*
 * Fires the run's timetable: Update reads the run clock once and passes that time to the waves,
 * the trickle and the boss check. Each wave kind has its own sorted list and an index to its next
 * wave, and a due wave goes whole to the spawner. The trickle instead rolls its enemies here, and
 * the boss's due time follows from the boss spawner's own index.
 */
#include "game/run/waves/WaveManager.h"

#include "engine/core/Transform.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/run/spawner/Spawner.h"
#include "game/run/bosses/BossSpawner.h"

namespace SpawnManagerClasses {

namespace {
// The share must stay 1 / kRolls for `chance` to be the mean count: a chance of 2 makes four rolls
// at 0.5, so 0 to 4 enemies and 2 on average.
constexpr int kRolls = 4;
constexpr float kRollShare = 0.25f;
}  // namespace

// The lists are sorted on loading and again by the constructor called here; equal times keep their
// order, so the second pass changes nothing.
WaveManager::WaveManager(Spawner& s, BossSpawner* boss)
    : WaveManager(s, boss, Load<ConstantSpawnData>(WaveFolders::kConstant),
                  AsWaves(Load<BaseWaveData>(WaveFolders::kBase)), AsWaves(Load<ArcherWaveData>(WaveFolders::kArcher)),
                  AsWaves(Load<BirdWaveData>(WaveFolders::kBird)), AsWaves(Load<SpecialWaveData>(WaveFolders::kSpecial))) {}

WaveManager::WaveManager(Spawner& s, BossSpawner* boss, std::vector<const ConstantSpawnData*> constant,
                         std::vector<const WaveData*> base, std::vector<const WaveData*> archer,
                         std::vector<const WaveData*> bird, std::vector<const WaveData*> special)
    : constantSpawnDatas(Sorted(constant)),
      baseWaveDatas(Sorted(base)),
      archerWaveDatas(Sorted(archer)),
      birdWaveDatas(Sorted(bird)),
      specialWaveDatas(Sorted(special)),
      spawner(&s),
      bossSpawner(boss) {}

void WaveManager::Update() {
  const float t = TimeManager::GetGameTime();
  CheckAllWaves(t);
  ConstantSpawnUpdate(t);
  CheckBoss(t);
}

void WaveManager::CheckAllWaves(float t) {
  CheckWave(t, baseIndex, baseWaveDatas);
  CheckWave(t, archerIndex, archerWaveDatas);
  CheckWave(t, birdIndex, birdWaveDatas);
  CheckWave(t, specialIndex, specialWaveDatas);
}

void WaveManager::CheckWave(float t, int& index, const std::vector<const WaveData*>& waves) {
  if (index >= static_cast<int>(waves.size())) return;
  const WaveData* wave = waves[static_cast<size_t>(index)];
  // The list is sorted, so if this wave is not due, none after it is.
  if (t < wave->Time) return;
  spawner->SpawnWave(wave);
  ++index;
}

void WaveManager::ConstantSpawnUpdate(float t) {
  // Starts at table 0, as the index is -1 until the first table's time, and moves on by at most
  // one table per call.
  const int next = constantSpawnDataIndex + 1;
  if (next < static_cast<int>(constantSpawnDatas.size()) && t >= constantSpawnDatas[static_cast<size_t>(next)]->Time) {
    constantSpawnDataIndex = next;
  }
  spawnTimer -= TimeManager::IN_GAME_DELTA_TIME() *
                EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::SpawnSpeed);
  if (spawnTimer > 0.0f) return;
  // Adding the interval keeps the overshoot: a timer at -0.02 goes to 0.28, so the average rate
  // holds. This comes before the test for a table, so no ticks pile up while there is none.
  spawnTimer += kTrickleInterval;
  if (constantSpawnDataIndex < 0) return;
  for (const SpawnData& entry : constantSpawnDatas[static_cast<size_t>(constantSpawnDataIndex)]->data) {
    int n = 0;
    for (int roll = 0; roll < kRolls; ++roll) n += ExtentionMethods::PercentCheck(entry.chance * kRollShare) ? 1 : 0;
    bool canSpawn = false;
    const engine::Vector3 point = SpawnPositionGetter::GetSpawnPoint(true, canSpawn);
    // Ends the whole tick, not just this entry: the entries after it get no roll until the next
    // one.
    if (!canSpawn) return;
    const EnemyStatsData* data = entry.data.get();
    // The enemies of one entry share the point found above.
    for (int i = 0; i < n && data; ++i) spawner->SpawnEnemy(*data, true, point);
  }
}

void WaveManager::CheckBoss(float t) {
  BossSpawner* boss = bossSpawner.get();
  // Boss 0 is due at 120 s, boss 1 at 240 s. Nothing here moves bossIndex on, so until it grows
  // SpawnBoss is called every frame.
  if (boss && t >= kBossInterval * static_cast<float>(boss->bossIndex) + kBossInterval) boss->SpawnBoss();
}

}  // namespace SpawnManagerClasses
