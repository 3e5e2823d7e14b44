#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/pickups/Experience.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/spawner/ChunkCollider.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "../EnemyRunFixture.h"

namespace {

class Run_Spawner : public run_testing::EnemyRunTest {
 protected:
  static bool Listed(int list, const engine::Transform& point) {
    const auto& points = SpawnPositionGetter::inst->spawnPoints[static_cast<size_t>(list)];
    return std::find(points.begin(), points.end(), engine::Ref<engine::Transform>(const_cast<engine::Transform*>(&point))) !=
           points.end();
  }
  // In list 0 and in its own direction's list, or in neither.
  static bool Free(const ChunkCollider& c) {
    const bool all = Listed(0, c.transform());
    EXPECT_EQ(all, Listed(c.index, c.transform()));
    return all;
  }
  static std::vector<ChunkCollider*> Points() {
    std::vector<ChunkCollider*> out;
    for (const auto& c : SpawnPositionGetter::inst->allColliders) {
      if (c) out.push_back(c.get());
    }
    return out;
  }
  // Enough frames for a physics step or two (a frame is shorter than a step).
  void Physics() { Step(3); }
  // Far from every spawn point and off the screen, where nothing meets it.
  static void SendAway(EnemyStats& e) { e.transform().SetPosition({5000.0f, 5000.0f, 0.0f}); }
};

TEST_F(Run_Spawner, KillsGoBackToThePoolCountAndDropOrbsAboutHalfTheTime) {
  const int kills = PlayerStaticData::Kills();
  const int orbs = pools().ActiveExperience();
  constexpr int kEnemies = 200;
  std::vector<EnemyStats*> all;
  for (int i = 0; i < kEnemies; ++i) all.push_back(&SpawnNear("Grunt", {4.0f + 0.01f * static_cast<float>(i), 3.0f}));
  const int active = pools().ActiveEnemies();
  for (EnemyStats* e : all) e->InstantDeath(nullptr, "", engine::Color::white());
  EXPECT_EQ(pools().ActiveEnemies(), active - kEnemies);
  for (EnemyStats* e : all) EXPECT_FALSE(e->gameObject().activeSelf());
  EXPECT_EQ(PlayerStaticData::Kills() - kills, kEnemies);
  const int dropped = pools().ActiveExperience() - orbs;
  EXPECT_GT(dropped, kEnemies * 35 / 100);
  EXPECT_LT(dropped, kEnemies * 65 / 100);
  EXPECT_EQ(static_cast<int>(GlobalEntitiesManager::ExperienceCount()), pools().ActiveExperience());

  // A second report of the same death finds the enemy back in its pool and is ignored.
  destroyer().OnEnemyDead(all[0]->data ? *all[0]->data : Kind("Grunt"), *all[0], false);
  EXPECT_EQ(PlayerStaticData::Kills() - kills, kEnemies);

  // A pooled enemy comes back whole, with its health and a fresh life.
  EnemyStats& again = SpawnNear("Grunt", {4.0f, 3.0f});
  EXPECT_FALSE(again.dead);
  EXPECT_FLOAT_EQ(again.health, again.GetMaxHealth());
}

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
  EnemyStats& b = spawner().Spawn(Kind("Grunt"), {at.x + 0.2f, at.y, 0.0f});
  Physics();
  EXPECT_FALSE(Free(point));
  SendAway(a);
  Physics();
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

  SpawnPositionGetter::RecheckCollisions(false);
  EXPECT_TRUE(left.disabled);
  EXPECT_TRUE(left.colliders.empty());
  EXPECT_FALSE(free.disabled);
  EXPECT_TRUE(Free(free));
  SendAway(leaving);
  Physics();
  EXPECT_FALSE(Free(left));  // off: it hears nothing

  SpawnPositionGetter::RecheckCollisions(true);
  Physics();
  EXPECT_TRUE(Free(left));
  EXPECT_FALSE(Free(stays));
  EXPECT_TRUE(Free(free));
}

TEST_F(Run_Spawner, NoFreePointMeansNoEnemy) {
  for (ChunkCollider* p : Points()) spawner().Spawn(Kind("Grunt"), p->transform().position());
  Physics();
  const int spawned = spawner().spawned;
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
  for (const auto& c : ground->chunks) chunksAt.push_back(c->transform().position());
  auto* player = PlayerStaticData::Player();
  player->SetPosition({start.x + 27.0f, start.y + 3.0f, 0.0f});
  Step(2);
  EXPECT_FLOAT_EQ(ground->transform().position().x, start.x + 48.0f);
  EXPECT_FLOAT_EQ(ground->transform().position().y, start.y);
  for (size_t i = 0; i < ground->chunks.size(); ++i) {
    EXPECT_FLOAT_EQ(ground->chunks[i]->transform().position().x, chunksAt[i].x + 48.0f) << i;
  }
  for (ChunkCollider* p : Points()) EXPECT_FALSE(p->disabled);
}

}  // namespace
