/*
 * Checks the order, timing, place and records of the bosses that BossSpawner brings into a run.
 * The fixture hands it lists of small and big kinds and the marker icons through SetStartData;
 * tests then call SpawnBoss directly, or let WaveManager::CheckBoss call it by the clock. The
 * spawner's bossIndex is the state they share: it counts the slots used, from 0 to 4, where the
 * first three are for small bosses and the fourth for a big one. Forced kinds override that
 * choice, and a failed spawn still uses up its slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../enemies/bosses/BossFixture.h"
#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "game/enemies/bosses/BossTemplates.h"
#include "game/enemies/bosses/FinalBossExplosion.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/run/waves/WaveManager.h"
#include "game/world/WorldData.h"

namespace {

// A boss schedule with three small kinds ("A", "B", "C"), two big ones and four markers.
class Run_BossSchedule : public boss_testing::BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    spawner = &engine::GameObject::Create("BossSpawner").AddComponent<BossSpawner>();
    spawner->explosion = &engine::Prefabs::Get(BossTemplates::kExplosion);
    for (int i = 0; i < 4; ++i) {
      auto& marker = engine::GameObject::Create("Marker");
      // The spawner puts the boss's icon into this Image when the slot's boss arrives, so a marker
      // needs one.
      marker.AddComponent<engine::Image>();
      icons.emplace_back(&marker);
    }
  }
  // Call it before the first SpawnBoss, which draws from these lists. A smaller markers count
  // passes only the first icons, for a level with too few of them.
  void Start(int levelIndex = 0, int middleY = 0, size_t markers = 4) {
    small = {&Kind("A"), &Kind("B"), &Kind("C")};
    big = {&Kind("Big 1"), &Kind("Big 2")};
    spawner->SetStartData(small, big, levelIndex, middleY, {icons.begin(), icons.begin() + static_cast<long>(markers)});
  }
  std::string Current() const { return spawner->currentBoss ? spawner->currentBoss->nameData.title : "none"; }

  BossSpawner* spawner = nullptr;
  std::vector<engine::Ref<engine::GameObject>> icons;
  std::vector<const BossStatsData*> small, big;
};

TEST_F(Run_BossSchedule, ThreeSmallBossesEachOnceThenABigOneWithTheBlast) {
  std::set<std::string> orders;
  // Fixed seeds make the six draws repeatable, while the set of orders shows that they are not all
  // the same.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    engine::Random::InitState(seed);
    Start();
    // The round before left the counter at 4, where a further call brings nothing, so each seed
    // starts again from the first slot.
    spawner->bossIndex = 0;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
      spawner->SpawnBoss();
      seen.push_back(Current());
      EXPECT_EQ(icons[static_cast<size_t>(i)]->GetComponent<engine::Image>()->sprite, spawner->bossIcon);
      EXPECT_EQ(spawner->currentBoss->bossIndex, i);
    }
    EXPECT_TRUE(Roots<FinalBossExplosion>().empty()) << "small bosses come without the blast";
    std::vector<std::string> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    // Sorting takes the random order out: what counts is that A, B and C each came once.
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C"}));
    orders.insert(seen[0] + seen[1] + seen[2]);

    spawner->SpawnBoss();
    EXPECT_TRUE(Current() == "Big 1" || Current() == "Big 2");
    EXPECT_EQ(spawner->currentBoss->bossIndex, 3);
    EXPECT_EQ(spawner->bigBosses.size(), 2u) << "the big boss stays in its list";
    const auto blasts = Roots<FinalBossExplosion>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->transform().position(), spawner->currentBoss->transform().position());

    const size_t bosses = Roots<BossStats>().size();
    spawner->SpawnBoss();
    EXPECT_EQ(Roots<BossStats>().size(), bosses) << "a fifth call changes nothing";
    EXPECT_EQ(spawner->bossIndex, 4);
    // The next seed expects exactly one blast, so this round's bosses, blasts and borders must be
    // gone at once and not at the end of a frame.
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      if (go->GetComponent<BossStats>() || go->GetComponent<FinalBossExplosion>() || go->name() == "BossBorde") {
        engine::DestroyImmediate(go);
      }
    }
    // These records belong to the bosses just destroyed.
    spawner->bosses.clear();
  }
  EXPECT_GT(orders.size(), 1u) << "the small bosses come in random order";
}

TEST_F(Run_BossSchedule, TheTimetableCallsABossEvery120Seconds) {
  Start();
  SpawnManager& spawn = engine::GameObject::Create("SpawnManager").AddComponent<SpawnManager>();
  spawn.bossSpawner = spawner;
  spawn.Initialize(engine::Resources::Load<WorldData>("WorldData/Plains"));
  ASSERT_TRUE(spawn.waveManager);
  struct Case {
    float t;
    // The expected count is the whole number of 120s in t, at most 4: 239.9 gives 1, 480 gives 4
    // and 600 still 4. The second 120 shows that asking again at the same time brings no second
    // boss.
    int bosses;
  } cases[] = {{0, 0}, {119.9f, 0}, {120, 1}, {120, 1}, {239.9f, 1}, {240, 2}, {360, 3}, {479.9f, 3}, {480, 4}, {600, 4}};
  for (const Case& c : cases) {
    spawn.waveManager->CheckBoss(c.t);
    EXPECT_EQ(spawner->bossIndex, c.bosses) << "at " << c.t;
  }
}

TEST_F(Run_BossSchedule, TheNextBossComesWhileTheLastStillLives) {
  Start();
  clock->gameTime = 120.0f;
  spawner->SpawnBoss();
  engine::Ref<BossStats> first = spawner->currentBoss;
  StepSeconds(40);  // 50 in-game seconds
  EXPECT_FLOAT_EQ(clock->gameTime, 120.0f) << "the clock holds for the boss";
  // 50 seconds in all are 62.5 in-game ones, past the 60 for which a boss holds the clock.
  StepSeconds(10);
  EXPECT_GT(clock->gameTime, 120.0f);
  clock->gameTime = 240.0f;
  spawner->SpawnBoss();
  // The reference turns false once its object is destroyed, so this shows that the second arrival
  // did not remove the first boss.
  EXPECT_TRUE(first) << "the first boss fights on";
  EXPECT_NE(spawner->currentBoss, first);
  EXPECT_EQ(spawner->currentBoss->bossIndex, 1);
  EXPECT_EQ(Roots<BossStats>().size(), 2u);
  EXPECT_NE(first->bossBorder, spawner->currentBoss->bossBorder) << "each boss raises its own border";
}

TEST_F(Run_BossSchedule, TheSpawnPointFitsTheLevelsLayout) {
  engine::GameObject::Create("SpawnPoints").AddComponent<SpawnPositionGetter>();
  auto& point = engine::GameObject::Create("Point");
  point.transform().SetPosition({5, 8, 0});
  // With a single point in the list, the spawner's pick is known in advance.
  SpawnPositionGetter::AddToList(point.transform(), 3, true);
  struct Case {
    int level;
    int middle;
    engine::Vector3 expected;
  } cases[] = {{0, 3, {5, 8, 0}}, {1, 3, {5, 3, 0}}, {1, 12, {5, 8, 0}},
               {2, 3, {5, 3, 0}}, {3, -4, {5, -4, 0}}, {4, 6, {0, 6, 0}}};
  // Level 0 takes the point as it is. At level 1 a middle of 3 pulls y from 8 down to 3, while a
  // middle of 12 leaves it at 8. Levels 2 and 3 give the middle's y with the point's x, and level
  // 4 drops the point for x = 0.
  for (const Case& c : cases) {
    Start(c.level, c.middle);
    const engine::Vector3 p = spawner->GetSpawnPoint();
    EXPECT_EQ(p.x, c.expected.x) << "level " << c.level;
    EXPECT_EQ(p.y, c.expected.y) << "level " << c.level;
  }
}

TEST_F(Run_BossSchedule, AFailedBossIsLoggedOnceAndItsSlotPasses) {
  // Both lists are empty, so the first slot has nothing to draw from.
  spawner->SetStartData({}, {}, 0, 0, icons);
  SpawnManager& spawn = engine::GameObject::Create("SpawnManager").AddComponent<SpawnManager>();
  spawn.bossSpawner = spawner;
  spawn.Initialize(engine::Resources::Load<WorldData>("WorldData/Plains"));
  // Drops what the set-up logged, so that the count below holds only the errors of CheckBoss.
  log().Clear();
  // Thirty frames past the same due time would show a retry as thirty errors. The slot is used up
  // by the failure, so only the first frame tries.
  for (int frame = 0; frame < 30; ++frame) spawn.waveManager->CheckBoss(125.0f);
  int errors = 0;
  for (const auto& e : log().entries()) errors += e.type == engine::LogType::Error || e.type == engine::LogType::Exception;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log().Contains("the list holds 0", engine::LogType::Error));
  EXPECT_EQ(spawner->bossIndex, 1) << "the next boss keeps its time";
  EXPECT_TRUE(Roots<BossStats>().empty());
}

TEST_F(Run_BossSchedule, AMissingMarkerCostsThePictureNotTheBoss) {
  Start(0, 0, 2);
  // The third boss has no marker, as only two were passed: it logs an error, yet still arrives and
  // moves the counter on.
  for (int i = 0; i < 3; ++i) spawner->SpawnBoss();
  EXPECT_TRUE(log().Contains("Bossicon", engine::LogType::Error));
  EXPECT_EQ(spawner->bossIndex, 3);
  EXPECT_EQ(Roots<BossStats>().size(), 3u);
}

// Forced kinds take their slots in order, a small kind in the fourth one brings the blast,
// and each arrival is recorded with its slot and kind until its death.
TEST_F(Run_BossSchedule, ForcedBossesComeInTheirSlotsAndAreRecorded) {
  Start();
  const BossStatsData& other = Kind("Other");
  // The position in this list is the slot, whatever list the kind comes from: a big one may come
  // first, and "Other" is in neither list.
  spawner->forced = {big[1], small[2], big[0], &other};
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    spawner->SpawnBoss();
    seen.push_back(Current());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Big 2", "C", "Big 1", "Other"}));
  EXPECT_EQ(spawner->currentBoss->bossIndex, 3);
  // Two big kinds came in slots 0 and 2 without a blast, so it follows the fourth slot and not the
  // kind.
  EXPECT_EQ(Roots<FinalBossExplosion>().size(), 1u);
  ASSERT_EQ(spawner->bosses.size(), 4u);
  EXPECT_EQ(spawner->bosses[1].slot, 1);
  EXPECT_EQ(spawner->bosses[1].name, Roots<BossStats>()[1]->gameObject().name());
  // A negative killedAt marks a boss that has not died.
  EXPECT_LT(spawner->bosses[1].killedAt, 0.0f);
  // The current boss is the last to arrive, so its death goes into record 3 and the other three
  // stay open.
  spawner->currentBoss->Die();
  EXPECT_GE(spawner->bosses[3].killedAt, 0.0f);
  EXPECT_EQ(spawner->BossesKilled(), 1);
}

TEST_F(Run_BossSchedule, EveryWorldBringsThreeSmallBossesAndABigOne) {
  for (const WorldData* world : engine::Resources::LoadAll<WorldData>("WorldData")) {
    SCOPED_TRACE(world->name());
    const BiomeData* biome = world->biomeData.get();
    ASSERT_TRUE(biome);
    // Small bosses are drawn without repeats for three slots, so a biome with fewer than three
    // kinds would leave a slot with nothing to draw.
    EXPECT_GE(BiomeData::Bosses(biome->smallBosses).size(), 3u);
    EXPECT_GE(BiomeData::Bosses(biome->bigBosses).size(), 1u);
    for (const BossStatsData* kind : BiomeData::Bosses(biome->smallBosses)) {
      EXPECT_EQ(kind->nameData.world, world->worldNumber) << "names from the world's own tables";
      EXPECT_FALSE(kind->nameData.title.empty());
    }
  }
}

}  // namespace
