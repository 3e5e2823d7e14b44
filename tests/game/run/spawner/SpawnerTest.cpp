/*
 * Checks where and when enemies appear, and how they go back to their pools. SpawnPositionGetter
 * keeps lists of free points; an enemy standing on a point takes it out of them, which the tests
 * provoke by spawning on points, sending enemies away and stepping physics. Wave tests run the
 * spawner's coroutines frame by frame and count `spawned`, or record positions through a special
 * spawner with its own placing function. Since contacts are noticed in a physics step, a move has
 * to be followed by Physics() before a point's state is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/waves/WaveData.h"
#include "game/world/WorldData.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/pickups/Experience.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/spawner/ChunkCollider.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "../EnemyRunFixture.h"

namespace {

class Run_Spawner : public run_testing::EnemyRunTest {
 protected:
  // The const_cast is there because Ref holds a non-const pointer; the point is only compared, not
  // changed.
  static bool Listed(int list, const engine::Transform& point) {
    const auto& points = SpawnPositionGetter::inst->spawnPoints[static_cast<size_t>(list)];
    return std::find(points.begin(), points.end(), engine::Ref<engine::Transform>(const_cast<engine::Transform*>(&point))) !=
           points.end();
  }
  // In list 0 and in its own direction's list, or in neither.
  static bool Free(const ChunkCollider& c) {
    // Besides answering, this checks on every call that the two lists agree, so a point dropped
    // from one of them but not the other fails the test that asked.
    const bool all = Listed(0, c.transform());
    EXPECT_EQ(all, Listed(c.index, c.transform()));
    return all;
  }
  static std::vector<ChunkCollider*> Points() {
    std::vector<ChunkCollider*> out;
    // Entries can be empty references, which are skipped so that tests may use the pointers
    // directly.
    for (const auto& c : SpawnPositionGetter::inst->allColliders) {
      if (c) out.push_back(c.get());
    }
    return out;
  }
  // Enough frames for a physics step or two (a frame is shorter than a step).
  void Physics() { Step(3); }
  // The special spawner of `world`, noting where it places each enemy.
  static SpawnManagerClasses::SpecialSpawner Recording(const WorldData& world, std::vector<engine::Vector3>& placed) {
    // `placed` is captured by reference and must outlive the returned spawner, so tests declare it
    // first. The enemies are really spawned, so they take points and walk like others.
    return SpawnManagerClasses::SpecialSpawner(world, [&placed](const EnemyStatsData& d, engine::Vector3 at) -> EnemyStats& {
      placed.push_back(at);
      return spawner().Spawn(d, at);
    });
  }
  // Where the live enemies of a kind stand.
  static std::vector<engine::Vector3> Placed(const EnemyStatsData& kind) {
    std::vector<engine::Vector3> out;
    engine::Transform& all = *pools().poolParent;
    for (int i = 0; i < all.childCount(); ++i) {
      const engine::Transform& pool = *all.GetChild(i);
      // Pools are children of one parent and are found by the name of their kind; inactive
      // children are enemies waiting for reuse and don't count.
      if (pool.gameObject().name() != kind.name()) continue;
      for (int j = 0; j < pool.childCount(); ++j) {
        if (pool.GetChild(j)->gameObject().activeSelf()) out.push_back(pool.GetChild(j)->position());
      }
    }
    return out;
  }
  // Far from every spawn point and off the screen, where nothing meets it.
  static void SendAway(EnemyStats& e) { e.transform().SetPosition({5000.0f, 5000.0f, 0.0f}); }
};

TEST_F(Run_Spawner, KillsGoBackToThePoolCountAndDropOrbsAboutHalfTheTime) {
  const int kills = PlayerStaticData::Kills();
  const int orbs = pools().ActiveExperience();
  constexpr int kEnemies = 200;
  std::vector<EnemyStats*> all;
  for (int i = 0; i < kEnemies; ++i) all.push_back(&SpawnNear("Grunt", {4.0f + 0.01f * static_cast<float>(i), 3.0f}));
  // Taken after the spawns and before the kills, so the drop must be exactly the 200 killed here,
  // whatever else was active.
  const int active = pools().ActiveEnemies();
  for (EnemyStats* e : all) e->InstantDeath(nullptr, "", engine::Color::white());
  EXPECT_EQ(pools().ActiveEnemies(), active - kEnemies);
  for (EnemyStats* e : all) EXPECT_FALSE(e->gameObject().activeSelf());
  EXPECT_EQ(PlayerStaticData::Kills() - kills, kEnemies);
  const int dropped = pools().ActiveExperience() - orbs;
  // At one half, 200 kills give 100 orbs with a standard deviation of about 7, so the bounds of 70
  // and 130 leave about four deviations either way.
  EXPECT_GT(dropped, kEnemies * 35 / 100);
  EXPECT_LT(dropped, kEnemies * 65 / 100);
  // The registry and the pools count orbs separately, and the two must agree after a mass drop.
  EXPECT_EQ(static_cast<int>(GlobalEntitiesManager::ExperienceCount()), pools().ActiveExperience());

  // A second report of the same death finds the enemy back in its pool and is ignored.
  destroyer().OnEnemyDead(all[0]->data ? *all[0]->data : Kind("Grunt"), *all[0], false);
  EXPECT_EQ(PlayerStaticData::Kills() - kills, kEnemies);

  // A pooled enemy comes back whole, with its health and a fresh life.
  EnemyStats& again = SpawnNear("Grunt", {4.0f, 3.0f});
  EXPECT_FALSE(again.dead);
  EXPECT_FLOAT_EQ(again.health, again.GetMaxHealth());
}

// Twenty removals are enough to show an orb if they dropped like kills: at one half, none in
// twenty would happen about once in a million.
TEST_F(Run_Spawner, RemovalsReturnWithoutKillOrOrb) {
  const int kills = PlayerStaticData::Kills();
  const int orbs = pools().ActiveExperience();
  for (int i = 0; i < 20; ++i) {
    EnemyStats& e = SpawnNear("Grunt", {4.0f, -3.0f});
    e.HardDelete(false);
    EXPECT_FALSE(e.gameObject().activeSelf());
  }
  EXPECT_EQ(PlayerStaticData::Kills(), kills);
  EXPECT_EQ(pools().ActiveExperience(), orbs);
}

// List 0 is for standing still; 1 to 8 go clockwise from straight up, so 3 is right, 5 is down and
// 7 is left. The sectors are not symmetric: (0.1, -0.9) already counts as down-right, list 4,
// while (0.2, 0.9) is still up and (-0.2, -0.9) still down.
TEST_F(Run_Spawner, WalkingDirectionChoosesTheList) {
  struct Case {
    engine::Vector2 walk;
    int list;
  };
  const Case cases[] = {{{0.0f, 0.0f}, 0},    {{0.0f, 1.0f}, 1},   {{0.7f, 0.7f}, 2},  {{0.9f, 0.1f}, 3},
                        {{0.1f, -0.9f}, 4},   {{0.0f, -1.0f}, 5},  {{-0.7f, -0.7f}, 6}, {{-1.0f, 0.0f}, 7},
                        {{-0.7f, 0.7f}, 8},   {{-0.2f, -0.9f}, 5}, {{0.2f, 0.9f}, 1}};
  auto* movement = PlayerStaticData::Movement();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.walk.x) + ", " + std::to_string(c.walk.y));
    // Captures the vector by value because the function stays in `steering` after this round's
    // case is gone. The frame after it lets the movement take up the new direction before GetDir
    // is asked.
    movement->steering = [w = c.walk] { return w; };
    Step(1);
    EXPECT_EQ(SpawnPositionGetter::GetDir(), c.list);
  }
}

TEST_F(Run_Spawner, APointStaysTakenUntilTheLastOneOnItHasLeft) {
  const auto points = Points();
  ASSERT_FALSE(points.empty());
  ChunkCollider& point = *points[0];
  Step(2);
  ASSERT_TRUE(Free(point));
  const engine::Vector3 at = point.transform().position();
  EnemyStats& a = spawner().Spawn(Kind("Grunt"), at);
  // 0.2 units beside the first, so both stand on the same point at once.
  EnemyStats& b = spawner().Spawn(Kind("Grunt"), {at.x + 0.2f, at.y, 0.0f});
  Physics();
  EXPECT_FALSE(Free(point));
  SendAway(a);
  Physics();
  // One exit must not free the point: it would be offered for spawning with `b` still on it.
  EXPECT_FALSE(Free(point));
  SendAway(b);
  Physics();
  EXPECT_TRUE(Free(point));
}

TEST_F(Run_Spawner, SwitchingOffAroundAGroundMoveSparesFreePointsAndRechecksTakenOnes) {
  const auto points = Points();
  ASSERT_GE(points.size(), 3u);
  ChunkCollider& left = *points[0];   // its enemy walks off while the points are off
  ChunkCollider& stays = *points[1];  // its enemy is still there afterwards
  ChunkCollider& free = *points[2];
  Step(2);
  EnemyStats& leaving = spawner().Spawn(Kind("Grunt"), left.transform().position());
  spawner().Spawn(Kind("Grunt"), stays.transform().position());
  Physics();
  ASSERT_FALSE(Free(left));
  ASSERT_FALSE(Free(stays));
  ASSERT_TRUE(Free(free));

  // Switching off touches taken points only: they forget their colliders but stay out of the
  // lists, while a free point goes on working.
  SpawnPositionGetter::RecheckCollisions(false);
  EXPECT_TRUE(left.disabled);
  EXPECT_TRUE(left.colliders.empty());
  EXPECT_FALSE(free.disabled);
  EXPECT_TRUE(Free(free));
  // The enemy leaves while its point is off, so no exit is noticed and only the recheck below can
  // free the point.
  SendAway(leaving);
  Physics();
  EXPECT_FALSE(Free(left));  // off: it hears nothing

  SpawnPositionGetter::RecheckCollisions(true);
  // Contacts are gathered anew in this step: `stays` finds its enemy again and remains taken,
  // while `left` finds nobody and returns to the lists.
  Physics();
  EXPECT_TRUE(Free(left));
  EXPECT_FALSE(Free(stays));
  EXPECT_TRUE(Free(free));
}

TEST_F(Run_Spawner, NoFreePointMeansNoEnemy) {
  for (ChunkCollider* p : Points()) spawner().Spawn(Kind("Grunt"), p->transform().position());
  Physics();
  // Read after the points were filled, so the enemies used to block them don't enter the
  // comparison.
  const int spawned = spawner().spawned;
  // Starts as true, so the false below must have been written by the query.
  bool canSpawn = true;
  SpawnPositionGetter::GetSpawnPoint(false, canSpawn);
  EXPECT_FALSE(canSpawn);
  spawner().SpawnEnemy(Kind("Grunt"), false, engine::Vector3{});
  EXPECT_EQ(spawner().spawned, spawned);
}

TEST_F(Run_Spawner, TheGroundMovesWithThePlayerAndRecheckedPointsFollow) {
  ChunkManager* ground = ChunkManager::inst.get();
  ASSERT_NE(ground, nullptr);
  ASSERT_TRUE(ground->initialized);
  const engine::Vector3 start = ground->transform().position();
  std::vector<engine::Vector3> chunksAt;
  // Kept from before the move to show that the chunks shift along with the ground and keep their
  // places relative to it.
  for (const auto& c : ground->chunks) chunksAt.push_back(c->transform().position());
  auto* player = PlayerStaticData::Player();
  // 27 units sideways is enough to move the ground by 48 in x, while 3 units up is too little to
  // move it in y.
  player->SetPosition({start.x + 27.0f, start.y + 3.0f, 0.0f});
  Step(2);
  EXPECT_FLOAT_EQ(ground->transform().position().x, start.x + 48.0f);
  EXPECT_FLOAT_EQ(ground->transform().position().y, start.y);
  for (size_t i = 0; i < ground->chunks.size(); ++i) {
    EXPECT_FLOAT_EQ(ground->chunks[i]->transform().position().x, chunksAt[i].x + 48.0f) << i;
  }
  // A point left off after the move would hear no contacts and could never become free or taken
  // again.
  for (ChunkCollider* p : Points()) EXPECT_FALSE(p->disabled);
}

TEST_F(Run_Spawner, ABaseWaveBringsOneEnemyAFrameAndWaitsOutAPause) {
  const int before = spawner().spawned;
  auto count = [&] { return spawner().spawned - before; };
  // The coroutine runs up to its first wait inside this call, which is why one enemy exists before
  // any frame is stepped.
  SpawnManager::RunCoroutine(spawner().SpawnBaseEnemies(&Kind("Grunt"), 10, false));
  EXPECT_EQ(count(), 1) << "the first at once";
  Step(2);
  EXPECT_EQ(count(), 3);
  engine::Time::SetTimeScale(0.0f);  // a level-up choice opens
  Step(1);
  EXPECT_EQ(count(), 4) << "the enemy of the frame the pause began in";
  Step(5);
  EXPECT_EQ(count(), 4);
  engine::Time::SetTimeScale(1.0f);
  Step(1);
  EXPECT_EQ(count(), 4) << "the frame the pause ends in waits";
  Step(1);
  EXPECT_EQ(count(), 5);
  // Five enemies are still due and ten frames pass, so the count also shows that the wave stops at
  // its amount.
  Step(10);
  EXPECT_EQ(count(), 10);
}

TEST_F(Run_Spawner, AClusterComesAroundOnePointAndIsLostWhenItsPointIsTakenTwice) {
  Step(2);
  const EnemyStatsData& archer = Kind("Bowman");
  const int before = spawner().spawned;
  // The last argument asks for a cluster: one point is chosen and the whole wave is spread around
  // it, where the waves above pass false.
  SpawnManager::RunCoroutine(spawner().SpawnBaseEnemies(&archer, 4, true));
  Step(5);
  ASSERT_EQ(spawner().spawned - before, 4);
  const std::vector<engine::Vector3> at = Placed(archer);
  ASSERT_EQ(at.size(), 4u);
  for (const auto& p : at) {
    // Two enemies on opposite sides of the point, 2 units out each, are 4 apart, so no pair may be
    // further from each other than that.
    for (const auto& q : at) EXPECT_LE((p - q).magnitude(), 4.0f + 1e-3f) << "within 2 units of one point";
  }

  // An enemy over every point: both tries find theirs taken (the lists still hold them until
  // the next physics step tells the points).
  for (ChunkCollider* p : Points()) {
    // A bare collider on the enemy layer is enough to make a point count as occupied.
    auto& blocker = engine::GameObject::Create("Blocker");
    blocker.SetLayer(RunLayers::Enemy);
    blocker.transform().SetPosition(p->transform().position());
    blocker.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
  }
  bool canSpawn = false;
  SpawnPositionGetter::GetSpawnPoint(false, canSpawn);
  // The two checks together pin down the case: points are still listed, yet the query refuses
  // them. With an empty list the wave would fail for a different reason.
  ASSERT_FALSE(SpawnPositionGetter::inst->spawnPoints[0].empty());
  ASSERT_FALSE(canSpawn);
  const int lost = spawner().spawned;
  // Started before any frame passes, so the wave chooses its point while the lists still offer the
  // occupied ones.
  SpawnManager::RunCoroutine(spawner().SpawnBaseEnemies(&archer, 4, true));
  Step(5);
  EXPECT_EQ(spawner().spawned, lost) << "no archer of that wave";
}

TEST_F(Run_Spawner, SpecialGroupsWalkThreeUnitsAStepAndComeOneScaledSecondApart) {
  const auto* fall = engine::Resources::Load<WorldData>("WorldData/Fall");
  // The first world, number 0, sends its specials in columns, so the walking pattern needs another
  // world.
  ASSERT_TRUE(fall && fall->worldNumber != 0);
  std::vector<engine::Vector3> placed;
  auto special = Recording(*fall, placed);
  ASSERT_FALSE(special.datas.empty());
  const int n = special.datas[0]->specialSpawnAmount;
  ASSERT_GT(n, 1);
  Step(2);
  std::vector<engine::Vector3> points;
  // Copied before the wave spawns, because the new enemies may take points out of the list.
  for (const auto& t : SpawnPositionGetter::inst->spawnPoints[0]) points.push_back(t->position());
  SpecialWaveData wave;
  wave.type = 0;
  wave.amount = 2;
  special.Spawn(wave);
  ASSERT_EQ(placed.size(), static_cast<size_t>(n)) << "the first group at once";
  float nearest = 1e9f;
  for (const auto& p : points) nearest = std::min(nearest, (placed[0] - p).magnitude());
  EXPECT_NEAR(nearest, 3.0f, 1e-3f) << "the first three units from its point";
  // Steps are measured from one enemy to the next, so the group forms a chain and not a ring
  // around its point.
  for (int i = 1; i < n; ++i) EXPECT_NEAR((placed[i] - placed[i - 1]).magnitude(), 3.0f, 1e-3f) << i;
  // A scaled second, whatever the game's speed (1.25 here).
  StepSeconds(0.9);
  EXPECT_EQ(placed.size(), static_cast<size_t>(n));
  // 0.9 and 0.15 make 1.05 seconds, so the second group must come between 0.9 and 1.05.
  StepSeconds(0.15);
  EXPECT_EQ(placed.size(), static_cast<size_t>(2 * n));
}

TEST_F(Run_Spawner, TheFirstWorldsSpecialsComeInColumnsAroundOneSidePoint) {
  const auto* plains = engine::Resources::Load<WorldData>("WorldData/Plains");
  ASSERT_TRUE(plains && plains->worldNumber == 0);
  std::vector<engine::Vector3> placed;
  auto special = Recording(*plains, placed);
  ASSERT_FALSE(special.datas.empty());
  const int n = special.datas[0]->specialSpawnAmount;
  ASSERT_EQ(n, 5) << "riders come five a column";
  Step(2);
  std::vector<engine::Vector3> sides;
  // Lists 3 and 7 are the points to the right and left, the only ones these columns may use.
  for (int list : {3, 7}) {
    for (const auto& t : SpawnPositionGetter::inst->spawnPoints[static_cast<size_t>(list)]) sides.push_back(t->position());
  }
  SpecialWaveData wave;
  wave.type = 1;  // the first world always sends its first kind
  wave.amount = 3;
  special.Spawn(wave);
  // Three groups one second apart come at 0, 1 and 2 seconds, so 2.1 covers the last one: 3 times
  // 5 is 15.
  StepSeconds(2.1);
  ASSERT_EQ(placed.size(), 15u);
  // Each column: one x, rows 6 apart at -15, -9, -3, 3, 9 from the point, the whole column
  // pushed 2 units one way; every column around the same side point.
  const float offsets[] = {-15, -9, -3, 3, 9};
  std::vector<engine::Vector3> pushed;  // each column's point after its push
  for (int c = 0; c < 3; ++c) {
    // Enemies are recorded column after column, so column c starts at c * n; the second begins at
    // index 5.
    const engine::Vector3 first = placed[static_cast<size_t>(c * n)];
    for (int k = 0; k < n; ++k) {
      const engine::Vector3 p = placed[static_cast<size_t>(c * n + k)];
      EXPECT_FLOAT_EQ(p.x, first.x) << c << " " << k;
      // Compared with the column's first row, the rows must lie at 0, 6, 12, 18 and 24, whatever
      // the point's height.
      EXPECT_NEAR(p.y - first.y, offsets[k] - offsets[0], 1e-3f) << c << " " << k;
    }
    // The first row lies 15 below the pushed point, so subtracting -15 leads back up to it.
    pushed.push_back({first.x, first.y - offsets[0], 0});
  }
  bool one = false;
  // Looks for a single side point that lies 2 units from all three pushed points. Testing each
  // column on its own would also accept columns built around different points.
  for (const auto& side : sides) {
    bool all = true;
    for (const auto& q : pushed) all = all && std::fabs((q - side).magnitude() - 2.0f) < 1e-3f;
    one = one || all;
  }
  EXPECT_TRUE(one) << "one side point, each column 2 units off it";
}

}  // namespace
