/*
 * Builds a WaveManager on hand-made wave lists and hands it run times directly, so each test
 * decides which moment a frame sees without playing a run. The scheduled waves are judged by the
 * manager's index, the trickle by the change in the spawner's counter, and the bosses by the
 * shared spawner's own index. The fixture owns the wave data and the managers hold raw pointers
 * into it. Only the interval between trickle ticks depends on real frame length, which is why that
 * test alone steps the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/waves/WaveData.h"
#include "../EnemyRunFixture.h"

namespace {

using SpawnManagerClasses::WaveManager;

class Run_Waves : public run_testing::EnemyRunTest {
 protected:
  // A base wave that orders nothing: only its firing shows, in the wave manager's index.
  const WaveData* Base(float time) {
    auto w = std::make_unique<BaseWaveData>();
    w->Time = time;
    waves_.push_back(std::move(w));
    return waves_.back().get();
  }
  // Adds one entry per chance, all for the same enemy, so the number placed in a tick depends on
  // the chances alone.
  const ConstantSpawnData* Table(float time, std::vector<float> chances) {
    auto t = std::make_unique<ConstantSpawnData>();
    t->Time = time;
    for (float chance : chances) {
      SpawnData entry;
      entry.data = engine::AssetRef<EnemyStatsData>("Enemies/Grunt");
      entry.chance = chance;
      t->data.push_back(entry);
    }
    tables_.push_back(std::move(t));
    return tables_.back().get();
  }
  // Lists left empty here give their wave kinds nothing to fire. The authored timetable is used
  // only by the test that calls the shorter constructor.
  WaveManager Manager(std::vector<const ConstantSpawnData*> constant, std::vector<const WaveData*> base = {}) {
    return WaveManager(spawner(), BossSpawner::inst.get(), std::move(constant), std::move(base), {}, {}, {});
  }
  // Enemies the trickle placed in one tick forced now.
  int Tick(WaveManager& m, float t) {
    const int before = spawner().spawned;
    // A timer this close to zero runs out in the coming update, whatever interval the previous
    // tick left behind.
    m.spawnTimer = 1e-6f;
    m.ConstantSpawnUpdate(t);
    return spawner().spawned - before;
  }

 private:
  // Held by unique_ptr so that growth of the vector moves only the pointers; the addresses already
  // given to a manager stay valid until the fixture is destroyed.
  std::vector<std::unique_ptr<WaveData>> waves_;
  std::vector<std::unique_ptr<ConstantSpawnData>> tables_;
};

TEST_F(Run_Waves, WavesFireInTimeOrderOnePerKindAndFrame) {
  struct Case {
    const char* name;
    std::vector<float> listed;  // in the order the folder lists them
    std::vector<float> times;   // run time of each frame
    std::vector<int> index;     // the next wave after each frame
  };
  // In the first case the sorted times are 30, 45, 60. The bound is inclusive, so 29.9 leaves
  // index 0 and 30 gives 1; after the third wave the index stays at 3, even at 1000. In the last
  // case all three waves are overdue at 100, yet each call advances by one.
  const Case cases[] = {
      {"listed 60, 30, 45", {60, 30, 45}, {29.9f, 30, 44, 45, 59.9f, 60, 1000}, {0, 1, 1, 2, 2, 3, 3}},
      {"two named 30 fire on successive frames", {30, 30}, {29.9f, 30, 30, 30}, {0, 1, 2, 2}},
      {"a late frame still fires one per frame", {10, 20, 30}, {100, 100, 100, 100}, {1, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const WaveData*> listed;
    for (float t : c.listed) listed.push_back(Base(t));
    WaveManager m = Manager({}, listed);
    for (size_t i = 1; i < m.baseWaveDatas.size(); ++i) EXPECT_LE(m.baseWaveDatas[i - 1]->Time, m.baseWaveDatas[i]->Time);
    for (size_t i = 0; i < c.times.size(); ++i) {
      m.CheckAllWaves(c.times[i]);
      EXPECT_EQ(m.baseIndex, c.index[i]) << "frame " << i;
    }
  }
}

// The sort has to be stable: 30, 10, 30 becomes early, first, second. Comparing pointers is what
// tells the two waves at 30 apart.
TEST_F(Run_Waves, EqualTimesKeepTheFolderOrder) {
  const WaveData* first = Base(30);
  const WaveData* early = Base(10);
  const WaveData* second = Base(30);
  WaveManager m = Manager({}, {first, early, second});
  ASSERT_EQ(m.baseWaveDatas.size(), 3u);
  EXPECT_EQ(m.baseWaveDatas[0], early);
  EXPECT_EQ(m.baseWaveDatas[1], first);
  EXPECT_EQ(m.baseWaveDatas[2], second);
}

TEST_F(Run_Waves, TheAuthoredTimetableLoadsSorted) {
  WaveManager m(spawner(), BossSpawner::inst.get());
  for (const auto* list : {&m.baseWaveDatas, &m.archerWaveDatas, &m.birdWaveDatas, &m.specialWaveDatas}) {
    // An empty list would let the order check below pass without comparing anything.
    ASSERT_FALSE(list->empty());
    for (size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1]->Time, (*list)[i]->Time);
  }
  ASSERT_FALSE(m.constantSpawnDatas.empty());
  // A table at time 0 means the trickle has a current table from the first second of a run.
  EXPECT_EQ(m.constantSpawnDatas.front()->Time, 0.0f);
}

TEST_F(Run_Waves, TheTrickleSpawnsByChanceFourRollsAnEntry) {
  struct Case {
    float chance;
    int least, most;  // enemies over 40 ticks of one entry
  };
  // A chance of 4 gives four enemies on each of 40 ticks, so exactly 160, and 7.5 gives no more
  // than that. A chance of 1 averages one enemy a tick, so its bounds are spread around 40 to
  // allow for the random rolls.
  const Case cases[] = {{0.0f, 0, 0}, {4.0f, 160, 160}, {7.5f, 160, 160}, {1.0f, 20, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    WaveManager m = Manager({Table(0, {c.chance})});
    int spawned = 0;
    for (int i = 0; i < 40; ++i) {
      spawned += Tick(m, 1.0f);
      // Switches off the enemies just placed so that they don't pile up over the 40 ticks.
      for (const auto& e : GlobalEntitiesManager::GetAllEnemiesInRange()) e->SetActive(false);
    }
    EXPECT_GE(spawned, c.least);
    EXPECT_LE(spawned, c.most);
  }
}

TEST_F(Run_Waves, TheCurrentTableChangesAtItsTimeOneStepAFrame) {
  WaveManager m = Manager({Table(0, {4.0f}), Table(100, {4.0f, 4.0f}), Table(110, {0.0f})});
  EXPECT_EQ(Tick(m, 99.9f), 4);
  EXPECT_EQ(m.constantSpawnDataIndex, 0);
  // Two entries of four enemies make 8, which shows that the table changes before the spawning
  // within the same call.
  EXPECT_EQ(Tick(m, 100.0f), 8);
  EXPECT_EQ(m.constantSpawnDataIndex, 1);

  WaveManager late = Manager({Table(0, {4.0f}), Table(100, {4.0f, 4.0f}), Table(110, {0.0f})});
  // However late it comes, the first update settles on table 0. The next one moves to 1, and two
  // more end at 2, because the index stops at the last table.
  late.ConstantSpawnUpdate(500.0f);
  EXPECT_EQ(late.constantSpawnDataIndex, 0);
  late.ConstantSpawnUpdate(500.0f);
  EXPECT_EQ(late.constantSpawnDataIndex, 1);
  late.ConstantSpawnUpdate(500.0f);
  late.ConstantSpawnUpdate(500.0f);
  EXPECT_EQ(late.constantSpawnDataIndex, 2);
}

TEST_F(Run_Waves, ALongFrameBringsOneTickAndTheSpawnSpeedShortensTheInterval) {
  WaveManager m = Manager({Table(0, {4.0f})});
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::SpawnSpeed, 50.0f);
  // One frame of 0.3 s, far longer than the interval at fifty times the speed, still yields a
  // single tick of four.
  Step(1, 0.3);
  const int before = spawner().spawned;
  m.ConstantSpawnUpdate(1.0f);
  EXPECT_EQ(spawner().spawned - before, 4);
  EXPECT_LT(m.spawnTimer, 0.0f);  // the rest carries over

  // Ticks over the same frames with factor 1 and with factor 2 (the 50 above is undone).
  auto ticks = [&](float factor) {
    // SetMod multiplies the present value, so the wanted factor is divided by it first: 1/50 turns
    // 50 into 1, then 2/1 turns 1 into 2.
    EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::SpawnSpeed,
                                   factor / EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::SpawnSpeed));
    WaveManager w = Manager({Table(0, {4.0f})});
    int n = 0;
    for (int i = 0; i < 240; ++i) {
      Step(1);
      const int s = spawner().spawned;
      w.ConstantSpawnUpdate(1.0f);
      // Counts frames that had a tick, not enemies, so the four spawned together count once.
      n += spawner().spawned > s ? 1 : 0;
      for (const auto& e : GlobalEntitiesManager::GetAllEnemiesInRange()) e->SetActive(false);
    }
    return n;
  };
  const int normal = ticks(1.0f);
  const int fast = ticks(2.0f);
  EXPECT_GT(normal, 10);
  // A tick may fall just inside or outside the 240 frames, hence the tolerance of one.
  EXPECT_NEAR(fast, 2 * normal, 1);
}

TEST_F(Run_Waves, BossesAreDueEvery120Seconds) {
  BossSpawner* boss = BossSpawner::inst.get();
  ASSERT_NE(boss, nullptr);
  WaveManager m = Manager({});
  struct Frame {
    float t;
    int bosses;
  };
  // At 480 two bosses are overdue, those of 360 and 480; one call brings one, so the same time is
  // passed twice. At 900 the index stays at 4.
  const Frame frames[] = {{119.9f, 0}, {120.0f, 1}, {130.0f, 1}, {240.0f, 2}, {480.0f, 3}, {480.0f, 4}, {900.0f, 4}};
  for (const Frame& f : frames) {
    m.CheckBoss(f.t);
    EXPECT_EQ(boss->bossIndex, f.bosses) << f.t;
  }
}

}  // namespace
