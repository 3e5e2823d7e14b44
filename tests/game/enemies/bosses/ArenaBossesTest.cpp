#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "BossPatternFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/random/Random.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/arena/ArenaPatterns.h"
#include "game/enemies/bosses/arena/ColosseumMeteorBoss.h"
#include "game/enemies/bosses/arena/ColosseumMimiBoss.h"
#include "game/enemies/bosses/arena/ColosseumSamuraiBoss.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/ColosseumTornado.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/run/layers/RunLayers.h"

namespace {

// The objects under a hazard pool's holder.
std::vector<engine::Transform*> Children(const engine::Transform* holder) {
  std::vector<engine::Transform*> out;
  for (int i = 0; holder && i < holder->childCount(); ++i) out.push_back(holder->GetChild(i));
  return out;
}

using boss_testing::BossPatternTest;

// Frames short enough that chains of 0.025 and 0.05 s waits keep to their times.
constexpr double kFine = 0.002;

template <typename T>
std::shared_ptr<HazardPool<T>> Pool(std::string_view prefab) {
  return HazardPool<T>::Make("Pool", engine::Prefabs::Find(prefab), [] { return engine::Vector3{}; });
}

// --- the shared patterns and the tornado -------------------------------------------------------

class Enemies_ArenaHazards : public BossPatternTest {};

// 19 of 23 slots per wall; the outermost slots (27.5 out) lie outside the square and go back
// to the pool on their first frame.
TEST_F(Enemies_ArenaHazards, ATornadoWallHasTwoGapsAndLosesItsOutermostTornadosAtOnce) {
  auto pool = Pool<ColosseumTornado>(BossHazards::kArenaTornado);
  for (int wall = 0; wall < 6; ++wall) {
    ArenaPatterns::TornadoWall(pool, wall, 23, 2.5f, 45.0f);
    EXPECT_EQ(pool->CountActive(), 19) << wall;
    Step(1);
    EXPECT_GE(pool->CountActive(), 17);
    EXPECT_LE(pool->CountActive(), 18);
    for (engine::Transform* each : Children(pool->holder())) {
      ColosseumTornado* t = each->GetComponent<ColosseumTornado>();
      if (!t->gameObject().activeSelf()) continue;
      const engine::Vector3 at = t->transform().position();
      EXPECT_LE(std::fabs(at.x), ColosseumTornado::kEdge);
      EXPECT_LE(std::fabs(at.y), ColosseumTornado::kEdge);
      EXPECT_EQ(t->dir, wall % 2 == 0 ? engine::Vector2(0, 1) : engine::Vector2(1, 0));
    }
    for (engine::Transform* each : Children(pool->holder())) {
      if (each->gameObject().activeSelf()) pool->Return(*each->GetComponent<ColosseumTornado>());
    }
  }
}

// Speed x the physics step's in-game time: 45 x 0.02 x 1.25 units per second, at 30 and at 60
// frames per second alike.
TEST_F(Enemies_ArenaHazards, ATornadoCoversTheSameDistanceAtAnyFrameRate) {
  for (double frame : {1.0 / 30.0, 1.0 / 60.0}) {
    auto& go = engine::Instantiate(engine::Prefabs::Get(BossHazards::kArenaTornado), engine::Vector3{-20, 20, 0});
    go.GetComponent<ColosseumTornado>()->Init({1, 0}, 45.0f, nullptr);
    Step(static_cast<int>(2.0 / frame), frame);
    EXPECT_NEAR(go.transform().position().x, -20.0f + 2.0f * 45.0f * 0.02f * 1.25f, 0.05f) << frame;
    engine::DestroyImmediate(&go);
  }
}

// 26 x the damage factor at once and every half in-game second while the player is in it.
TEST_F(Enemies_ArenaHazards, ATornadoHurtsEveryHalfSecond) {
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Damage, 0.5f);
  auto& go = engine::Instantiate(engine::Prefabs::Get(BossHazards::kArenaTornado), engine::Vector3{});
  go.GetComponent<ColosseumTornado>()->Init({0, 0}, 0.0f, nullptr);
  Play(0.05);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(Taken(), 13.0f, 1e-3f);
  Play(1.0);
  EXPECT_EQ(hits, 3);
}

// Rows from y = 24 down to -24: 11 meteors from -27.5 to 27.5, then 10 shifted by 2.75.
TEST_F(Enemies_ArenaHazards, TheMeteorSweepGoesRowByRowFromTheTop) {
  auto pool = Pool<MeteorBossMeteor>(BossHazards::kMeteor);
  std::map<int, std::vector<float>> rows;
  struct Runner final : engine::Component {};
  auto& runner = engine::GameObject::Create("Runner").AddComponent<Runner>();
  runner.StartCoroutine(ArenaPatterns::MeteorSweep(pool, {}, [] { return 24.0f; }));
  // One pass takes about 12 in-game seconds; each meteor is seen while it falls.
  for (int i = 0; i < static_cast<int>(13.0 / 1.25 / kFine); ++i) {
    Step(1, kFine);
    for (engine::Transform* t : Children(pool->holder())) {
      const engine::Vector3 at = t->position();
      const int row = static_cast<int>(std::lround(at.y / 4.0f));
      auto& xs = rows[row];
      if (std::none_of(xs.begin(), xs.end(), [&](float x) { return std::fabs(x - at.x) < 1.0f; })) xs.push_back(at.x);
    }
  }
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows.rbegin()->first, 6) << "the top row at 24";
  EXPECT_EQ(rows.begin()->first, -6);
  for (auto& [row, xs] : rows) {
    std::sort(xs.begin(), xs.end());
    const bool even = (row + 6) % 2 == 0;
    ASSERT_EQ(xs.size(), even ? 11u : 10u) << row;
    EXPECT_NEAR(xs.front(), even ? -27.5f : -24.75f, 0.35f) << row;
  }
  for (engine::Transform* t : Children(pool->holder())) {
    if (auto* m = t->GetComponent<MeteorBossMeteor>()) {
      EXPECT_FLOAT_EQ(m->damage, 24.0f);
      EXPECT_FLOAT_EQ(m->speed, 0.8f);
    }
  }
}

// 37 slots with three gaps of two: 31 markers, up to 34 where gaps overlap; the first line
// stands on the vertical axis, the next lies on the horizontal one turned 90 degrees.
TEST_F(Enemies_ArenaHazards, ASpearLineHasThreeGapsOfTwoAndAlternatesItsAxis) {
  auto pool = Pool<MimiMarker>(BossHazards::kSpearMarker);
  struct Runner final : engine::Component {};
  auto& runner = engine::GameObject::Create("Runner").AddComponent<Runner>();
  std::set<int> counts;
  for (int line = 1; line <= 24; ++line) {
    const int before = pool->CountActive();
    runner.StartCoroutine(ArenaPatterns::SpearLine(pool, line, 37, 1, [] { return 24.0f; }));
    Play(1.0, kFine);
    const int placed = pool->CountActive() - before;
    counts.insert(placed);
    EXPECT_GE(placed, 31) << line;
    EXPECT_LE(placed, 34) << line;
    for (engine::Transform* t : Children(pool->holder())) {
      auto* m = t->GetComponent<MimiMarker>();
      if (!m || !t->gameObject().activeSelf()) continue;
      if (line % 2 == 1) {
        EXPECT_NEAR(t->position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(t->rotation(), 0.0f, 1e-3f);
      } else {
        EXPECT_NEAR(t->position().y, 0.0f, 1e-3f);
        EXPECT_NEAR(t->rotation(), 90.0f, 1e-3f);
      }
      EXPECT_FLOAT_EQ(m->waitTime, 2.5f);
      EXPECT_EQ(m->amount, 1);
      pool->Return(*m);
    }
  }
  EXPECT_TRUE(counts.count(31));
}

// --- the arena samurai -------------------------------------------------------------------------

class Enemies_ArenaSamurai : public BossPatternTest {
 protected:
  ColosseumSamuraiBoss& Samurai(engine::Vector3 at = {0, 0, 0}) {
    BossStatsData& kind = Pattern({"ColosseumSamuraiBoss"});
    kind.moveSpeed = 1.0f;
    kind.enemyTemplate.behaviour.shootPoint = {0, 0};
    BossStats& boss = Spawn(kind, 3, at, true);
    Step(1);
    return *boss.GetComponent<ColosseumSamuraiBoss>();
  }
  static int Taken(const ColosseumSamuraiBoss& b) { return b.tornadoPool->CountActive() + b.tornadoPool->CountInactive(); }
};

// Three walls 8 s apart (19 each), then the maze: four walls from the bottom and four from the
// left, 3 s apart, with four single gaps, at 60.
TEST_F(Enemies_ArenaSamurai, ItAlternatesTornadoWallsAndMazes) {
  PlacePlayer({0, 200, 0});  // out of range: no charge
  ColosseumSamuraiBoss& boss = Samurai({0, 60, 0});
  EXPECT_TRUE(boss.chargePhase);
  EXPECT_EQ(Taken(boss), 19);
  Play(7.9);
  EXPECT_EQ(Taken(boss), 19) << "one wall so far";
  Play(16.2);
  EXPECT_FALSE(boss.chargePhase) << "24 s: the maze";
  EXPECT_TRUE(boss.dashToMiddle);
  std::map<int, int> bySpeed;
  int bottom = 0;
  int left = 0;
  for (int i = 0; i < static_cast<int>(28.0 / 0.25); ++i) {
    Play(0.25);
  }
  for (ColosseumTornado* t : boss.tornadoPool->holder() ? std::vector<ColosseumTornado*>{} : std::vector<ColosseumTornado*>{}) {
    (void)t;
  }
  for (engine::Transform* t : Children(boss.tornadoPool->holder())) {
    auto* c = t->GetComponent<ColosseumTornado>();
    bySpeed[static_cast<int>(c->speed)]++;
    if (c->speed == 60.0f && c->dir == engine::Vector2(0, 1)) ++bottom;
    if (c->speed == 60.0f && c->dir == engine::Vector2(1, 0)) ++left;
  }
  EXPECT_GT(bottom, 0);
  EXPECT_GT(left, 0);
  EXPECT_TRUE(boss.chargePhase) << "52 s: charging again";
}

// In range, the first charge starts at once: a charge-up of 1 s, then four dashes at twelve
// times its speed, each hurting the player at most once.
TEST_F(Enemies_ArenaSamurai, ItChargesAtOnceInFourDashesOfOneHitEach) {
  PlacePlayer({0, 0, 0});
  ColosseumSamuraiBoss& boss = Samurai({5, 0, 0});
  boss.SetInRange(true);
  Step(1);
  EXPECT_TRUE(boss.inCharge);
  EXPECT_TRUE(Holds(*boss.stats, "Charge"));
  auto* playerCol = player->GetComponent<engine::Collider2D>();
  int dashes = 0;
  bool dashing = false;
  const int before = hits;
  for (int i = 0; i < static_cast<int>(5.5 / 0.02); ++i) {
    Play(0.02);
    const bool now = Holds(*boss.stats, "Dash");
    if (now && !dashing) ++dashes;
    dashing = now;
    if (now) {
      boss.OnDashTouch(playerCol);
      boss.OnDashTouch(playerCol);
    }
  }
  EXPECT_EQ(dashes, 4);
  EXPECT_LE(hits - before, 4);
  EXPECT_GE(hits - before, 4) << "a touch in every dash hurts";
  EXPECT_FALSE(boss.inCharge);
}

// A pull adds to the walk at its own strength.
TEST_F(Enemies_ArenaSamurai, APullAddsToItsWalk) {
  PlacePlayer({0, 200, 0});
  ColosseumSamuraiBoss& boss = Samurai({0, 0, 0});
  auto& target = engine::GameObject::Create("Pull");
  target.transform().SetPosition({10, 0, 0});
  boss.SetExternalForce(target.transform(), 2.0f);
  Play(0.1);
  const engine::Vector2 v = boss.rb->velocity();
  EXPECT_NEAR(v.x, 2.0f, 5e-3f);
  EXPECT_GT(v.y, 0.0f) << "still walking at the player";
}

// A wall between the samurai and the middle stops its dash short of it: the dash ends all the
// same and the maze goes on with its volleys (three fans of three arrows, 20 degrees apart).
TEST_F(Enemies_ArenaSamurai, ADashHeldOffTheMiddleStillEndsAndTheVolleysCome) {
  PlacePlayer({0, -200, 0});
  auto& wall = engine::GameObject::Create("Wall");
  wall.SetLayer(RunLayers::Chunk);
  wall.transform().SetPosition({0, 10, 0});
  wall.AddComponent<engine::BoxCollider2D>().SetSize({40, 2});
  ColosseumSamuraiBoss& boss = Samurai({0, 20, 0});
  Play(24.2);
  ASSERT_FALSE(boss.chargePhase);
  Play(3.0);
  EXPECT_FALSE(boss.dashToMiddle) << "the dash ended at the wall";
  EXPECT_GT(boss.transform().position().y, 10.0f);
  EXPECT_FALSE(boss.inCharge);
  Play(1.5);
  const size_t arrows = Count<EnemyArrow>();
  EXPECT_EQ(arrows % 3, 0u);
  EXPECT_GE(arrows, 3u) << "the first volley right after the dash";
}

// --- the arena meteor boss -----------------------------------------------------------------------

class Enemies_ArenaMeteor : public BossPatternTest {
 protected:
  ColosseumMeteorBoss& Skybender(int& meteors) {
    BossStatsData& kind = Pattern({"BasicEnemyMovement", "ColosseumMeteorBoss"});
    kind.moveSpeed = 1.0f;
    BossStats& boss = Spawn(kind, 3, {0, 0, 0}, true);
    ColosseumMeteorBoss& b = *boss.GetComponent<ColosseumMeteorBoss>();
    HazardPool<MeteorBossMeteor>::Hooks placed;
    placed.onCreate = [&meteors](MeteorBossMeteor&) { ++meteors; };
    placed.onTake = [&meteors](MeteorBossMeteor&) { ++meteors; };
    b.meteorPool = HazardPool<MeteorBossMeteor>::Make("Meteors", engine::Prefabs::Find(BossHazards::kMeteor),
                                                      [] { return engine::Vector3{}; }, placed);
    return b;
  }
};

// Seven checkerboards of 11 rows (6 and 5 meteors, 10 and 5 apart), swapping their row kinds
// board by board: 424 meteors in about 15 in-game seconds.
TEST_F(Enemies_ArenaMeteor, TheCycleOpensWithSevenCheckerboards) {
  PlacePlayer({0, 200, 0});
  int meteors = 0;
  ColosseumMeteorBoss& boss = Skybender(meteors);
  Step(1, kFine);
  std::set<std::pair<int, int>> first;
  for (engine::Transform* t : Children(boss.meteorPool->holder())) {
    first.insert({static_cast<int>(std::lround(t->position().x)), static_cast<int>(std::lround(t->position().y))});
  }
  EXPECT_EQ(first.size(), 6u) << "the bottom row of the first board";
  EXPECT_TRUE(first.count({-25, -25}) && first.count({25, -25}));
  Play(14.0, kFine);
  EXPECT_FALSE(boss.next);
  Play(1.2, kFine);
  EXPECT_GE(meteors, 424) << "and the first wall has begun";
  EXPECT_LE(meteors, 424 + 11);
}

// Strikes on touch for twice its damage within a squared reach of 8, and a strike puts the
// walk back to its own speed.
TEST_F(Enemies_ArenaMeteor, ItsStrikeHurtsTwiceItsDamage) {
  int meteors = 0;
  ColosseumMeteorBoss& boss = Skybender(meteors);
  boss.meteorPool = HazardPool<MeteorBossMeteor>::Make("None", nullptr, [] { return engine::Vector3{}; });
  boss.transform().SetPosition({2.5f, 0, 0});
  Step(1);
  boss.GetComponent<BasicEnemyMovement>()->SetMoveSpeedMod(3.0f);
  engine::Collision2D touch;
  touch.gameObject = player;
  boss.OnCollisionStay2D(touch);
  EXPECT_FLOAT_EQ(boss.GetComponent<BasicEnemyMovement>()->moveSpeedMod, 1.0f);
  boss.transform().SetPosition({2.5f, 0, 0});
  Play(0.3);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(Taken(), 2.0f * kDamage, 1e-3f);
}

// --- the arena Mimi boss --------------------------------------------------------------------------

class Enemies_ArenaMimi : public BossPatternTest {
 protected:
  ColosseumMimiBoss& Gladiator() {
    BossStats& boss = Spawn(Pattern({"ColosseumMimiBoss"}), 3, {10, 0, 0}, true);
    return *boss.GetComponent<ColosseumMimiBoss>();
  }
  static std::vector<MimiMarker*> Markers(const ColosseumMimiBoss& b) {
    std::vector<MimiMarker*> out;
    for (engine::Transform* t : Children(b.spearsPool->holder())) {
      if (auto* m = t->GetComponent<MimiMarker>(); m && t->gameObject().activeSelf()) out.push_back(m);
    }
    return out;
  }
};

// A single spear every in-game second from the first frame, from the boss's side across the
// player; three star bursts of eight spears 22.5 degrees apart, 2 s apart.
TEST_F(Enemies_ArenaMimi, ItThrowsASpearEverySecondAndThreeStarBursts) {
  ColosseumMimiBoss& boss = Gladiator();
  Step(1, kFine);
  std::vector<MimiMarker*> now = Markers(boss);
  int single = 0;
  std::map<std::pair<int, int>, std::vector<float>> bursts;
  for (MimiMarker* m : now) {
    if (m->transform().position() == engine::Vector3(0, 0, 0) && m->waitTime == 1.75f) {
      ++single;
      EXPECT_NEAR(m->transform().rotation(), 0.0f, 1e-3f) << "the boss stands right of the player";
    } else {
      bursts[{static_cast<int>(m->transform().position().x), static_cast<int>(m->transform().position().y)}].push_back(
          m->transform().rotation());
    }
  }
  EXPECT_EQ(single, 1);
  ASSERT_EQ(bursts.size(), 1u);
  std::vector<float> turns = bursts.begin()->second;
  ASSERT_EQ(turns.size(), 8u);
  std::sort(turns.begin(), turns.end());
  for (size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(std::fabs(turns[i] - turns[i - 1]), 22.5f, 1e-3f);
  Play(1.0, kFine);
  Play(1.05, kFine);
  EXPECT_EQ(boss.spearsPool->CountActive() + boss.spearsPool->CountInactive(), 8 * 2 + 3) << "two bursts, three single spears";
}

// After the bursts (12 s) a line of three-spear markers; a marker of that line taken again for
// a single spear starts from the template's wait and count.
TEST_F(Enemies_ArenaMimi, ItsLinesThrowThreeSpearsAndAReusedMarkerTheTemplatesCount) {
  ColosseumMimiBoss& boss = Gladiator();
  Play(12.5, kFine);
  int threes = 0;
  for (MimiMarker* m : Markers(boss)) threes += m->amount == 3;
  EXPECT_GE(threes, 10) << "the line is being placed";
  EXPECT_EQ(boss.attackIndex, 1);
  // The line's markers are back in the pool by now; the single spears on the player take them.
  Play(7.0, kFine);
  int singles = 0;
  for (int i = 0; i < 6; ++i) {
    Play(1.0, kFine);
    for (MimiMarker* m : Markers(boss)) {
      if ((m->transform().position() - engine::Vector3{0, 0, 0}).magnitude() > 1e-3f) continue;
      ++singles;
      EXPECT_EQ(m->amount, 1) << "a single spear after the line";
      EXPECT_FLOAT_EQ(m->waitTime, 1.75f);
    }
  }
  EXPECT_GT(singles, 0);
}

}  // namespace
