#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BossPatternFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/GuardianBossMinion.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/enemies/bosses/hazards/TornadoBossTornados.h"
#include "game/enemies/bosses/zone/GuardianBoss.h"
#include "game/enemies/bosses/zone/MeteorBoss.h"
#include "game/enemies/bosses/zone/MimiBoss.h"
#include "game/enemies/bosses/zone/TornadoBoss.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/layers/RunLayers.h"

namespace {

using boss_testing::BossPatternTest;

// Frames short enough that chains of 0.025 and 0.05 s waits keep to their times.
constexpr double kFine = 0.001;

class Enemies_ZoneBosses : public BossPatternTest {
 protected:
  void TearDown() override {
    BossSpawner::LevelIndex = 0;
    BossPatternTest::TearDown();
  }
  // A template that counts its copies and builds the real one.
  engine::Prefab Counting(std::string_view name, int& count) {
    const engine::Prefab& real = engine::Prefabs::Get(name);
    return {real.name, [&count, &real](engine::GameObject& go) {
              ++count;
              real.build(go);
            }};
  }
  // A body of the crowd on the enemy layer, put at `at`.
  static engine::GameObject& Walker(engine::Vector3 at) {
    auto& go = engine::GameObject::Create("Walker");
    go.SetTag(std::string(RunLayers::EnemyTag));
    go.SetLayer(RunLayers::Enemy);
    go.AddComponent<engine::Rigidbody2D>();
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    go.transform().SetPosition(at);
    return go;
  }
  template <typename T>
  static T& Make(std::string_view prefab, engine::Vector3 at) {
    return *engine::Instantiate(engine::Prefabs::Get(prefab), at).GetComponentInChildren<T>();
  }
};

// --- meteor lord -------------------------------------------------------------------------

// A shower at once: five waves, each one meteor on the player and 30 around the arrival
// point 0.05 s apart, standing under "Special"; then 5 s of walking with the run-up.
TEST_F(Enemies_ZoneBosses, TheMeteorLordShowersAtOnceThenRunsUp) {
  BossStatsData& kind = Pattern({"BasicEnemyMovement", "MeteorBoss"});
  kind.moveSpeed = 1.0f;
  BossStats& boss = Spawn(kind, 3, {0, 60, 0});
  MeteorBoss& lord = *boss.GetComponent<MeteorBoss>();
  int meteors = 0;
  const engine::Prefab counting = Counting(BossHazards::kMeteor, meteors);
  lord.meteor = &counting;
  Step(1, kFine);
  EXPECT_TRUE(lord.inShower);
  EXPECT_TRUE(Holds(boss, "Special"));
  EXPECT_EQ(meteors, 2) << "one on the player and the first try";
  Play(1.49, kFine);
  EXPECT_EQ(meteors, 31) << "the first wave's 30 tries take 1.5 s";
  Play(0.02, kFine);
  EXPECT_EQ(meteors, 33);
  Play(6.0, kFine);
  EXPECT_FALSE(lord.inShower);
  EXPECT_FALSE(Holds(boss, "Special"));
  EXPECT_EQ(meteors, 5 + 150);
  BasicEnemyMovement& walker = *boss.GetComponent<BasicEnemyMovement>();
  struct Case {
    double after;
    float factor;
  } cases[] = {{0.05, 2.05f / 7.0f}, {2.5, 4.55f / 7.0f}, {2.3, 6.85f / 7.0f}};
  for (const Case& c : cases) {
    Play(c.after);
    EXPECT_NEAR(walker.moveSpeedMod, c.factor, 0.02f) << c.after;
  }
  Play(0.3);
  EXPECT_TRUE(lord.inShower) << "the next shower 5 s after the last";
  EXPECT_NEAR(walker.moveSpeedMod, 6.95f / 7.0f, 0.02f) << "the run-up keeps its last value";
}

// A strike whose wind-up a shower overtakes lands nothing and leaves "Attack" to it.
TEST_F(Enemies_ZoneBosses, AShowerCancelsTheMeteorLordsStrike) {
  BossStats& boss = Spawn(Pattern({"BasicEnemyMovement", "MeteorBoss"}), 3, {1.0f, 0, 0});
  MeteorBoss& lord = *boss.GetComponent<MeteorBoss>();
  const engine::Prefab harmless{"No meteor", [](engine::GameObject&) {}};
  lord.meteor = &harmless;  // only the strike may hurt
  Step(1);
  for (int i = 0; i < 2000 && lord.inShower; ++i) Play(0.05);
  ASSERT_FALSE(lord.inShower);
  lord.timer = 0.1f;
  engine::Collision2D touch;
  touch.gameObject = player;
  lord.OnCollisionStay2D(touch);
  ASSERT_TRUE(lord.strike.Running());
  Play(1.0);
  EXPECT_TRUE(lord.inShower);
  EXPECT_EQ(hits, 0);
  EXPECT_FALSE(Holds(boss, "Attack"));
  for (int i = 0; i < 2000 && lord.inShower; ++i) Play(0.05);
  lord.timer = 10.0f;
  lord.OnCollisionStay2D(touch);
  Play(0.2);
  EXPECT_EQ(hits, 1) << "without a shower the strike lands after 0.15 s";
}

// --- mimi ----------------------------------------------------------------------------------

// A wall of 27 first (a column: the new attack number 1 is no multiple of 3), then a volley
// of ten 0.4 s apart, then a wall in a row (number 3), then a volley turned by 90 (number 4).
TEST_F(Enemies_ZoneBosses, MimisAttacksAlternateAWallFirst) {
  BossStats& boss = Spawn(Pattern({"MimiBoss"}), 3, {20, 0, 0});
  MimiBoss& mimi = *boss.GetComponent<MimiBoss>();
  int markers = 0;
  const engine::Prefab counting = Counting(BossHazards::kSpearMarker, markers);
  mimi.marker = &counting;
  Step(1, kFine);
  Play(0.8, kFine);
  std::vector<MimiMarker*> wall = Roots<MimiMarker>();
  ASSERT_EQ(wall.size(), 27u);
  for (MimiMarker* m : wall) {
    EXPECT_NEAR(m->transform().position().x, 0.0f, 1e-4f) << "a column through the player";
    EXPECT_NEAR(m->transform().rotation(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m->waitTime, 2.5f);
  }
  Play(3.0, kFine);
  EXPECT_EQ(markers, 28) << "the volley follows the wall's 3 s rest";
  Play(3.7, kFine);
  EXPECT_EQ(markers, 37) << "0.4 apart";
  for (MimiMarker* m : Roots<MimiMarker>()) {
    if (m->waitTime != 1.75f) continue;
    const float turn = std::fmod(m->transform().rotation() + 540.0f, 360.0f) - 180.0f;
    EXPECT_GE(turn, -30.0f - 1e-3f);
    EXPECT_LE(turn, 29.0f + 1e-3f);
  }
  Play(2.4, kFine);
  EXPECT_EQ(markers, 37);
  Play(0.2, kFine);
  EXPECT_GT(markers, 37) << "the second wall follows 2.25 s after the tenth's pause";
  Play(0.8, kFine);
  size_t rowMarkers = 0;
  for (MimiMarker* m : Roots<MimiMarker>()) {
    if (m->waitTime != 2.5f) continue;
    ++rowMarkers;
    EXPECT_NEAR(m->transform().position().y, 0.0f, 1e-4f) << "a row through the player";
  }
  EXPECT_EQ(rowMarkers, 27u);
  Play(3.0, kFine);
  EXPECT_EQ(mimi.attackIndex, 4);
  for (MimiMarker* m : Roots<MimiMarker>()) {
    if (m->waitTime != 1.75f) continue;
    const float turn = std::fmod(m->transform().rotation() + 540.0f, 360.0f) - 180.0f;
    EXPECT_GE(turn, 90.0f - 30.0f - 1e-3f) << "the fourth attack is turned";
    EXPECT_LE(turn, 90.0f + 29.0f + 1e-3f);
  }
}

// --- tornado --------------------------------------------------------------------------------

TEST_F(Enemies_ZoneBosses, TheTornadosCornersFollowTheLevel) {
  struct Case {
    int level;
    float h;
  } cases[] = {{0, 17.0f}, {1, 17.0f}, {2, 10.0f}, {3, 10.0f}, {4, 11.0f}};
  for (const Case& c : cases) {
    BossSpawner::LevelIndex = c.level;
    BossStats& boss = Spawn(Pattern({"TornadoBoss"}), 3, {5, 5, 0});
    Step(1);
    const TornadoBoss& t = *boss.GetComponent<TornadoBoss>();
    EXPECT_FLOAT_EQ(t.position[0].x, 17.0f);
    EXPECT_FLOAT_EQ(t.position[0].y, c.h) << c.level;
    EXPECT_FLOAT_EQ(t.position[2].x, -17.0f);
    EXPECT_FLOAT_EQ(t.position[2].y, -c.h) << c.level;
    engine::DestroyImmediate(&boss.gameObject());
  }
}

// Corner 0 first; each next corner is neither the one just reached nor the one before it.
TEST_F(Enemies_ZoneBosses, TheTornadoNeverWalksBackToTheCornerItLeft) {
  BossStats& boss = Spawn(Pattern({"TornadoBoss"}), 3, {0, 0, 0});
  TornadoBoss& t = *boss.GetComponent<TornadoBoss>();
  t.timer = 1000.0f;  // no shot holds it while the test walks it round
  Step(1);
  EXPECT_EQ(t.index, 0);
  std::vector<int> reached;
  for (int i = 0; i < 30; ++i) {
    reached.push_back(t.index);
    boss.transform().SetPosition(t.startPos + t.position[static_cast<size_t>(t.index)]);
    Play(0.05);
    const int next = t.index;
    EXPECT_NE(next, reached.back()) << i;
    if (reached.size() > 1) {
      EXPECT_NE(next, reached[reached.size() - 2]) << i;
    }
  }
}

// Three aimed arrows every 3 s, each 0.6 s apart, standing while it aims and shoots.
TEST_F(Enemies_ZoneBosses, TheTornadoShootsThreeAimedArrowsEveryThreeSeconds) {
  BossStats& boss = Spawn(Pattern({"TornadoBoss"}), 3, {0, 40, 0});
  Step(1);
  struct Case {
    double after;
    size_t arrows;
  } cases[] = {{0.25, 0}, {0.1, 1}, {0.6, 2}, {0.6, 3}, {1.4, 3}, {0.4, 4}};
  for (const Case& c : cases) {
    Play(c.after);
    EXPECT_EQ(Count<EnemyArrow>(), c.arrows) << c.after;
  }
  for (EnemyArrow* a : Roots<EnemyArrow>()) {
    EXPECT_LT(a->transform().up().y, -0.99f) << "at the player below";
    EXPECT_FLOAT_EQ(a->speed, TornadoBoss::kArrowSpeed);
  }
  (void)boss;
}

// The group goes 8 s straight and slows for 1 s on each side: about 17 units down, then left.
TEST_F(Enemies_ZoneBosses, TheTornadoGroupTravelsItsSquare) {
  auto& group = Make<TornadoBossTornados>(BossHazards::kTornadoGroup, {0, 0, 0});
  EXPECT_EQ(group.GetComponentsInChildren<TornadoBossTornadoSingle>().size(),
            static_cast<size_t>(BossHazards::kGroupTornados));
  Step(1, kFine);
  Play(8.0, kFine);
  EXPECT_NEAR(group.transform().position().y, -16.0f, 0.02f);
  Play(1.0, kFine);
  EXPECT_NEAR(group.transform().position().y, -17.0f, 0.02f);
  EXPECT_NEAR(group.transform().position().x, 0.0f, 0.02f);
  Play(9.0, kFine);
  EXPECT_NEAR(group.transform().position().x, -17.0f, 0.04f);
  EXPECT_NEAR(group.transform().position().y, -17.0f, 0.02f);
}

// The group comes with the boss and goes with it.
TEST_F(Enemies_ZoneBosses, TheTornadoGroupGoesWhenItsBossDies) {
  BossStats& boss = Spawn(Pattern({"TornadoBoss"}), 3, {0, 40, 0});
  Step(1);
  engine::Ref<engine::GameObject> group = boss.GetComponent<TornadoBoss>()->tornados;
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->GetComponent<TornadoBossTornados>());
  EXPECT_EQ(Count<TornadoBossTornados>(), 1u);
  boss.Die();
  Step(2);
  EXPECT_FALSE(group) << "no tornado hurts the hero once the fight is over";
}

// A tornado of the group hurts 10 x the damage factor at once and then each second; a body
// of the crowd passing through it does not clear what it knows of the player.
TEST_F(Enemies_ZoneBosses, AGroupTornadoHurtsEachSecondWhatevertheCrowdDoes) {
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Damage, 2.0f);
  auto& group = Make<TornadoBossTornados>(BossHazards::kTornadoGroup, {0, 0, 0});
  group.SetEnabled(false);  // it stays where it is
  for (TornadoBossTornadoSingle* t : group.GetComponentsInChildren<TornadoBossTornadoSingle>()) {
    t->xAmplitude = t->yAmplitude = 0.0f;
  }
  Play(0.05);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(Taken(), 20.0f, 1e-3f);
  engine::GameObject& walker = Walker({0.3f, 0, 0});
  Play(0.1);
  walker.transform().SetPosition({30, 0, 0});
  Play(1.0);
  EXPECT_EQ(hits, 2) << "still hurt a second later";
}

// --- guardian --------------------------------------------------------------------------------

// It jumps away from the player: to the right when the player stands at its arrival point.
TEST_F(Enemies_ZoneBosses, TheGuardianJumpsToTheSideAwayFromThePlayer) {
  struct Case {
    float playerX;
    float guardianX;
    int dir;
  } cases[] = {{0.0f, 20.0f, -1}, {-30.0f, 20.0f, -1}, {30.0f, -20.0f, 1}};
  for (const Case& c : cases) {
    PlacePlayer({c.playerX, 0, 0});
    BossStats& boss = Spawn(Pattern({"GuardianBoss"}), 3, {0, 0, 0});
    GuardianBoss& g = *boss.GetComponent<GuardianBoss>();
    g.minion = nullptr;  // no columns in the way
    Step(1);
    EXPECT_NEAR(boss.transform().position().x, c.guardianX, 1e-3f) << c.playerX;
    EXPECT_EQ(g.dir, c.dir) << c.playerX;
    EXPECT_EQ(boss.transform().localScale().x < 0.0f, c.dir < 0) << c.playerX;
    engine::DestroyImmediate(&boss.gameObject());
  }
}

// Columns of 38 slots with two gaps of three (32 to 35 minions), 24 from level index 2 on
// (18 to 21), 45 units behind the arrival point; one every 4.5 s, or 3 with the player in
// its trigger, which a passing body of the crowd does not change.
TEST_F(Enemies_ZoneBosses, TheGuardiansColumnsByLevelAndPace) {
  struct Case {
    int level;
    int least;
    int most;
  } cases[] = {{0, 32, 35}, {2, 18, 21}};
  for (const Case& c : cases) {
    BossSpawner::LevelIndex = c.level;
    for (int draw = 0; draw < 5; ++draw) {
      PlacePlayer({-80, 0, 0});
      BossStats& boss = Spawn(Pattern({"GuardianBoss"}), 3, {0, 0, 0});
      Step(1);
      const auto column = Roots<GuardianBossMinion>();
      EXPECT_GE(static_cast<int>(column.size()), c.least) << c.level;
      EXPECT_LE(static_cast<int>(column.size()), c.most) << c.level;
      // One physics step of marching already.
      for (GuardianBossMinion* m : column) EXPECT_NEAR(m->transform().position().x, 45.0f, 0.2f);
      engine::DestroyImmediate(&boss.gameObject());
      for (GuardianBossMinion* m : column) engine::DestroyImmediate(&m->gameObject());
    }
  }
  BossSpawner::LevelIndex = 0;
  PlacePlayer({-80, 0, 0});
  BossStats& boss = Spawn(Pattern({"GuardianBoss"}), 3, {0, 0, 0});
  GuardianBoss& g = *boss.GetComponent<GuardianBoss>();
  Step(1);
  EXPECT_FLOAT_EQ(g.spawnTime, 4.5f);
  PlacePlayer(boss.transform().position() + engine::Vector3{1, 0, 0});
  Play(0.1);
  EXPECT_FLOAT_EQ(g.spawnTime, 3.0f);
  engine::GameObject& walker = Walker(boss.transform().position() + engine::Vector3{0, 2, 0});
  Play(0.1);
  walker.transform().SetPosition({-200, 0, 0});
  Play(0.1);
  EXPECT_FLOAT_EQ(g.spawnTime, 3.0f) << "only the player counts";
  PlacePlayer({-80, 0, 0});
  Play(0.1);
  EXPECT_FLOAT_EQ(g.spawnTime, 4.5f);
}

// A minion slows from 6 to 1.5, hurts 7 x the damage factor at once and each second, and
// ends once it has crossed the field; the guardian's list lets ended ones go.
TEST_F(Enemies_ZoneBosses, AGuardianMinionSlowsHurtsAndEndsAfterItsCrossing) {
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Damage, 2.0f);
  auto& m = Make<GuardianBossMinion>(BossHazards::kGuardianMinion, {0.5f, 0, 0});
  m.Init(-1, false);
  engine::Ref<GuardianBossMinion> minion(&m);
  EXPECT_LT(m.transform().localScale().x, 0.0f);
  Play(0.05);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(Taken(), 14.0f, 1e-3f);
  Play(1.0);
  EXPECT_NEAR(m.speed, 6.0f - 1.05f, 0.05f);
  EXPECT_EQ(hits, 1) << "it marched off the player";
  Play(4.0);
  EXPECT_NEAR(m.speed, 1.5f, 0.02f);
  Play(45.0);
  ASSERT_TRUE(minion);
  EXPECT_LT(m.transform().position().x, -80.0f);
  Play(5.0);
  EXPECT_FALSE(minion) << "ended after about 90 units";

  PlacePlayer({200, 0, 0});
  BossStats& boss = Spawn(Pattern({"GuardianBoss"}), 3, {0, 0, 0});
  GuardianBoss& g = *boss.GetComponent<GuardianBoss>();
  Step(1);
  ASSERT_FALSE(g.minions.empty());
  for (auto& soldier : g.minions) engine::Destroy(soldier->gameObject());
  Play(4.6);
  EXPECT_GE(g.minions.size(), 32u) << "the second column";
  EXPECT_LE(g.minions.size(), 35u) << "ended minions are dropped";
  for (const auto& soldier : g.minions) EXPECT_TRUE(soldier);
}

}  // namespace
