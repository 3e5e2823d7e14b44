/*
 * Spawns enemies and a boss at known offsets from the player in a running level and checks which
 * of them the targeting queries of GlobalEntitiesManager return. SetUp notes the player's position
 * once in `at`, and both the placements and the distance queries use that same point. Crowd and
 * Boss step a few frames after spawning, so the registry knows the newcomers before a query asks
 * for them. The last test leaves targeting aside and drives the magnet counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/bosses/BossStats.h"
#include "../EnemyRunFixture.h"

namespace {

using Ref = engine::Ref<engine::GameObject>;
using List = GlobalEntitiesManager::EnemyList;

// Enemies on screen around the player, too tough for the start spell to kill.
class Run_Registry : public run_testing::EnemyRunTest {
 protected:
  void SetUp() override {
    EnemyRunTest::SetUp();
    EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Health, 1.0e6f);
    at = PlayerAt();
  }
  // The result is in the registry's own order, which need not be spawn order, so tests index this
  // list when they talk about earlier or later visited. Enemies out of range would be missing from
  // it, which is why the tests that index it assert its size first.
  std::vector<Ref> Crowd(int n) {
    for (int i = 0; i < n; ++i) SpawnNear("Grunt", {3.0f + static_cast<float>(i), 4.0f});
    Step(3);
    return GlobalEntitiesManager::GetAllEnemiesInRange();  // in visit order
  }
  // The boss's data lives in the fixture, so it outlasts the boss, which the tests destroy
  // themselves before they end. The sprite is borrowed from the Brute kind because the data is
  // built from nothing here.
  BossStats& Boss() {
    boss_ = std::make_unique<BossStatsData>();
    boss_->maxHealth = 1000.0f;
    boss_->enemyTemplate.sprite = Kind("Brute").enemyTemplate.sprite;
    auto* b = dynamic_cast<BossStats*>(&spawner().Spawn(*boss_, {at.x - 5.0f, at.y + 3.0f, 0.0f}));
    EXPECT_NE(b, nullptr);
    Step(3);
    EXPECT_EQ(GlobalEntitiesManager::Boss(), b);
    return *b;
  }
  // The distance to `at` is simply the length of (dx, dy). Tests query right after placing,
  // without stepping a frame, so nobody has walked off the chosen spot.
  void Place(const Ref& e, float dx, float dy) { e->transform().SetPosition({at.x + dx, at.y + dy, 0.0f}); }
  // How often each query picks the boss in `calls` calls.
  struct Shares {
    int random = 0, closest = 0;
  };
  Shares BossShares(const engine::GameObject& boss, int calls, const List* remove = nullptr) {
    Shares s;
    for (int i = 0; i < calls; ++i) {
      // A fresh reference per round keeps an earlier round's boss from being counted, and the
      // result is compared only when the query reports success.
      Ref e;
      if (GlobalEntitiesManager::GetRandomEnemyInRange(e, remove) && e.get() == &boss) ++s.random;
      if (GlobalEntitiesManager::GetClosestEnemy(e, at, remove) && e.get() == &boss) ++s.closest;
    }
    return s;
  }

  engine::Vector3 at;

 private:
  std::unique_ptr<BossStatsData> boss_;
};

TEST_F(Run_Registry, NothingOnScreenFindsNothing) {
  SpawnNear("Grunt", {500.0f, 500.0f});
  Step(3);
  // The enemy is registered, so the failures below come from its distance and not from an empty
  // registry.
  EXPECT_EQ(GlobalEntitiesManager::GetAllEnemiesAmount(), 1);
  Ref e;
  EXPECT_FALSE(GlobalEntitiesManager::GetRandomEnemyInRange(e));
  EXPECT_FALSE(e);
  EXPECT_FALSE(GlobalEntitiesManager::GetClosestEnemy(e, at));
  // Starts with one null entry, so the empty list below proves that the query clears its output
  // even when it finds nothing.
  List k{Ref()};
  EXPECT_FALSE(GlobalEntitiesManager::GetXNumberOfClosestEnemies(k, 3, at));
  EXPECT_TRUE(k.empty());
}

TEST_F(Run_Registry, TheNearestWinsAndTiesGoToTheLaterVisited) {
  const std::vector<Ref> order = Crowd(5);
  ASSERT_EQ(order.size(), 5u);
  // Distances 5, 4, 3, 2, 1 in visit order.
  for (size_t i = 0; i < order.size(); ++i) Place(order[i], 5.0f - static_cast<float>(i), 0.0f);
  List k;
  ASSERT_TRUE(GlobalEntitiesManager::GetXNumberOfClosestEnemies(k, 3, at));
  EXPECT_EQ(k, (List{order[4], order[3], order[2]}));
  Ref closest;
  ASSERT_TRUE(GlobalEntitiesManager::GetClosestEnemy(closest, at));
  EXPECT_EQ(closest, order[4]);

  // Equal distances: the closest query takes the later visited, the k list keeps visit order.
  Place(order[1], 0.0f, -1.0f);
  Place(order[3], -1.0f, 0.0f);
  Place(order[4], 0.0f, 1.0f);
  // Three enemies now tie at distance 1, while order[0] and order[2] still stand at 5 and 3.
  ASSERT_TRUE(GlobalEntitiesManager::GetClosestEnemy(closest, at));
  EXPECT_EQ(closest, order[4]);
  ASSERT_TRUE(GlobalEntitiesManager::GetXNumberOfClosestEnemies(k, 2, at));
  EXPECT_EQ(k, (List{order[1], order[3]}));
  const List remove{order[4], order[1]};
  ASSERT_TRUE(GlobalEntitiesManager::GetClosestEnemy(closest, at, &remove));
  EXPECT_EQ(closest, order[3]);
}

TEST_F(Run_Registry, ABossOnScreenIsPreferredHalfTheTimeUnlessImmuneOrLeftOut) {
  Crowd(4);
  BossStats& boss = Boss();
  // A fair coin over 400 calls gives 200 with a standard deviation of 10, so the bounds of 140 and
  // 260 lie six deviations out and chance hardly ever breaks them.
  constexpr int kCalls = 400;
  Shares s = BossShares(boss.gameObject(), kCalls);
  EXPECT_GT(s.random, kCalls * 35 / 100);
  EXPECT_LT(s.random, kCalls * 65 / 100);
  EXPECT_GT(s.closest, kCalls * 35 / 100);
  EXPECT_LT(s.closest, kCalls * 65 / 100);

  const List remove{Ref(&boss.gameObject())};
  s = BossShares(boss.gameObject(), kCalls, &remove);
  EXPECT_EQ(s.random, 0);
  EXPECT_EQ(s.closest, 0);

  boss.immune = true;
  s = BossShares(boss.gameObject(), kCalls);
  EXPECT_EQ(s.random, 0);
  EXPECT_EQ(s.closest, 0);
  engine::DestroyImmediate(&boss.gameObject());
}

TEST_F(Run_Registry, AnImmuneBossAloneIsOnlyFoundByTheClosestQueries) {
  BossStats& boss = Boss();
  boss.immune = true;
  // Repeated because picking a boss involves chance: a coin flip would pass twenty rounds about
  // once in a million.
  for (int i = 0; i < 20; ++i) {
    Ref e;
    EXPECT_FALSE(GlobalEntitiesManager::GetRandomEnemyInRange(e));
    EXPECT_TRUE(GlobalEntitiesManager::GetClosestEnemy(e, at));
    EXPECT_EQ(e.get(), &boss.gameObject());
  }
  List k;
  EXPECT_TRUE(GlobalEntitiesManager::GetXNumberOfClosestEnemies(k, 3, at));
  EXPECT_EQ(k, List{Ref(&boss.gameObject())});
  engine::DestroyImmediate(&boss.gameObject());
}

TEST_F(Run_Registry, ADestroyedEnemyIsNeverAnAnswer) {
  const std::vector<Ref> order = Crowd(2);
  ASSERT_EQ(order.size(), 2u);
  Place(order[0], 1.0f, 0.0f);
  Place(order[1], 2.0f, 0.0f);
  // Destroys the nearest one, so a stale registry entry would win the closest query and also head
  // the list.
  engine::DestroyImmediate(order[0].get());
  Ref closest;
  ASSERT_TRUE(GlobalEntitiesManager::GetClosestEnemy(closest, at));
  EXPECT_EQ(closest, order[1]);
  List k;
  ASSERT_TRUE(GlobalEntitiesManager::GetXNumberOfClosestEnemies(k, 3, at));
  EXPECT_EQ(k, List{order[1]});
}

TEST_F(Run_Registry, MagnetsComeFromTheCounterUnlessForbidden) {
  GlobalEntitiesManager& g = *GlobalEntitiesManager::inst;
  g.magnetCounter = 0;
  GlobalEntitiesManager::CantSpawnMagnets = true;
  for (int i = 0; i < 50; ++i) GlobalEntitiesManager::TryToSpawnMagnet({at.x, at.y});
  EXPECT_EQ(g.magnetCounter, 0);
  GlobalEntitiesManager::CantSpawnMagnets = false;
  int steps = 0;
  // Up to 4 a call means the loop ends between 3990 and 3993, short of the drop; the step limit
  // ends it if the counter never climbs.
  while (g.magnetCounter < 3990 && steps < 100000) {
    GlobalEntitiesManager::TryToSpawnMagnet({at.x, at.y});
    ++steps;
    ASSERT_GE(g.magnetCounter, 0);
  }
  // Stops as soon as the counter reads 0, since a further call could raise it again.
  for (int i = 0; i < 20 && g.magnetCounter != 0; ++i) GlobalEntitiesManager::TryToSpawnMagnet({at.x, at.y});
  EXPECT_EQ(g.magnetCounter, 0);  // a magnet fell and the count began again
  EXPECT_GT(steps, 1000);  // 0 to 4 a kill: about 2000 kills a magnet
  GlobalEntitiesManager::RemoveAllProjectiles();
  EXPECT_EQ(GlobalEntitiesManager::ProjectileCount(), 0u);
}

}  // namespace
