#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossPatternFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/random/Random.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/small/ArcherBossAttack.h"
#include "game/enemies/bosses/small/ChargeBoss.h"
#include "game/enemies/bosses/zone/CanonBoss.h"
#include "game/enemies/bosses/zone/SamuraiBoss.h"
#include "game/enemies/bosses/zone/TpSpawnBoss.h"
#include "game/run/bosses/BossSpawner.h"

namespace {

using boss_testing::BossPatternTest;
using S = EnemyState::State;

class Enemies_BossCharges : public BossPatternTest {
 protected:
  template <typename T>
  // `range`: the radius of its range trigger, none when 0 (the test starts the charges).
  T& Charger(engine::Vector3 at = {6, 0, 0}, float range = 0.0f) {
    BossStatsData& kind = Pattern({std::is_same_v<T, SamuraiBoss> ? "SamuraiBoss" : "ChargeBoss"});
    kind.moveSpeed = 1.0f;
    kind.enemyTemplate.behaviour.rangeRadius = range;
    BossStats& boss = Spawn(kind, 0, at);
    Step(1);
    return *boss.GetComponent<T>();
  }
  static float Speed(const ChargeBoss& b) { return b.rb->velocity().magnitude(); }
};

// Backing off at 0.7 of its speed for 2 s, then a dash at 6 times its speed for 1 s.
TEST_F(Enemies_BossCharges, TheChargeBacksOffThenDashes) {
  ChargeBoss& boss = Charger<ChargeBoss>({6, 0, 0}, 1.0f);
  const float speed = boss.GetSpeed();
  boss.SetInRange(true);
  EXPECT_EQ(State(*boss.stats).currentState, S::Special1);
  EXPECT_FLOAT_EQ(boss.chargeTimer, ChargeBoss::kCooldown);
  EXPECT_FALSE(boss.CanTrigger());
  EXPECT_NEAR(Speed(boss), 0.7f * speed, 1e-3f);
  EXPECT_GT(boss.rb->velocity().x, 0.0f) << "away from the player";
  Play(1.9f);
  EXPECT_LT(boss.moveSpeedMod, 0.0f);
  Play(0.2f);
  EXPECT_FLOAT_EQ(boss.moveSpeedMod, ChargeBoss::kDash);
  EXPECT_NEAR(Speed(boss), 6.0f * speed, 1e-3f);
  EXPECT_LT(boss.rb->velocity().x, 0.0f) << "at the player";
  EXPECT_FALSE(boss.rangeIndicator->activeSelf());
  Play(1.0f);
  EXPECT_FALSE(boss.inCharge);
  EXPECT_FLOAT_EQ(boss.moveSpeedMod, 1.0f);
  EXPECT_FALSE(Holds(*boss.stats, "Charge"));
  EXPECT_TRUE(boss.rangeIndicator->activeSelf());
  EXPECT_NEAR(boss.chargeTimer, 10.0f - 3.1f, 0.1f) << "the cooldown runs during a charge";
}

// A dash hurts once for 2 x its damage; a touch while backing off hurts nothing.
TEST_F(Enemies_BossCharges, OneDashHitPerChargeOnlyWhileDashing) {
  ChargeBoss& boss = Charger<ChargeBoss>();
  auto* playerCol = player->GetComponent<engine::Collider2D>();
  boss.SetInRange(true);
  boss.OnDashTouch(playerCol);
  EXPECT_EQ(hits, 0) << "backing off";
  Play(2.05f);
  const float before = Taken();
  boss.OnDashTouch(playerCol);
  boss.OnDashTouch(playerCol);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(Taken() - before, 2.0f * kDamage, 1e-4f);
}

// The dash passes through the player's body and only its trigger meets it. Its velocity is
// not scaled by the game speed, so at 1.25 it covers 6 x 0.8 units after backing off 1.4.
TEST_F(Enemies_BossCharges, TheDashRunsThroughThePlayerAndHitsIt) {
  ChargeBoss& boss = Charger<ChargeBoss>({2.5f, 0, 0});
  boss.SetInRange(true);
  Play(3.1f);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(boss.transform().position().x, 2.5f + 1.4f - 4.8f, 0.2f) << "it went through";
}

TEST_F(Enemies_BossCharges, AChargeCutsOffAStrikeAndItsAttackEntry) {
  ChargeBoss& boss = Charger<ChargeBoss>({1.2f, 0, 0});
  engine::Collision2D touch;
  touch.gameObject = player;
  boss.OnCollisionStay2D(touch);
  ASSERT_TRUE(Holds(*boss.stats, "Attack"));
  boss.SetInRange(true);
  EXPECT_FALSE(Holds(*boss.stats, "Attack"));
  EXPECT_FALSE(boss.strike.Running());
  Play(0.6f);
  EXPECT_EQ(hits, 0) << "the cut-off strike never lands";
}

// Pulls add to the chase: 0.6 x factor x speed for the charger, the bare factor for the samurai.
TEST_F(Enemies_BossCharges, PullsDrawEachChargerItsOwnWay) {
  auto& target = engine::GameObject::Create("Pull");
  target.transform().SetPosition({6, 5, 0});
  ChargeBoss& charger = Charger<ChargeBoss>();
  charger.SetExternalForce(target.transform(), 2.0f);
  EXPECT_NEAR(charger.GetExternalForce(3.0f).y, 0.6f * 2.0f * 3.0f, 1e-4f);
  SamuraiBoss& samurai = Charger<SamuraiBoss>();
  samurai.SetExternalForce(target.transform(), 2.0f);
  EXPECT_NEAR(samurai.GetExternalForce(3.0f).y, 2.0f, 1e-4f);
  samurai.RemoveExternalForce();
  EXPECT_FLOAT_EQ(samurai.GetExternalForce(3.0f).magnitude(), 0.0f);
}

// One charge-up, then five dashes of aim 0.4, dash 0.5 and recovery 0.2: 6.5 s in all.
TEST_F(Enemies_BossCharges, TheSamuraiDashesFiveTimesAndCoolsDownOutsideASeries) {
  SamuraiBoss& boss = Charger<SamuraiBoss>({10, 0, 0});
  boss.SetInRange(true);
  EXPECT_FLOAT_EQ(boss.chargeTimer, SamuraiBoss::kSeriesCooldown);
  Play(1.0f);
  int dashes = 0;
  bool dashing = false;
  for (int i = 0; i < static_cast<int>(5.6 / 0.02); ++i) {
    Play(0.02);
    const bool now = Holds(*boss.stats, "Dash");
    if (now && !dashing) ++dashes;
    dashing = now;
    if (now) {
      EXPECT_NEAR(Speed(boss), boss.GetSpeed(), 1e-2f);
      EXPECT_FLOAT_EQ(boss.moveSpeedMod, SamuraiBoss::kSeriesSpeed);
    }
  }
  EXPECT_EQ(dashes, SamuraiBoss::kDashes);
  EXPECT_FALSE(boss.inCharge);
  EXPECT_GT(boss.chargeTimer, SamuraiBoss::kSeriesCooldown - 0.4f) << "the cooldown stood still";
  Play(boss.chargeTimer - 0.1f);
  EXPECT_FALSE(boss.CanTrigger());
  Play(0.2f);
  EXPECT_TRUE(boss.CanTrigger());
}

// --- shots ------------------------------------------------------------------------------

class Enemies_BossShots : public BossPatternTest {
 protected:
  static std::vector<float> ArrowTurns() {
    std::vector<float> out;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      if (go->GetComponent<EnemyArrow>()) out.push_back(go->transform().rotation());
    }
    return out;
  }
};

// Three fans of three arrows, aim time plus 0.2 s apart, each on the line to the player.
TEST_F(Enemies_BossShots, TheArcherBossShootsThreeFansOfThree) {
  BossStatsData& kind = Pattern({"ArcherBossAttack"});
  kind.enemyTemplate.behaviour.chargeTime = 0.5f;
  kind.enemyTemplate.behaviour.attackSpeed = 30.0f;
  kind.enemyTemplate.behaviour.shootPoint = {0.0f, 0.0f};
  BossStats& boss = Spawn(kind, 0, {0, 40, 0});  // no arrow reaches the player during the test
  Step(1);
  boss.GetComponent<ArcherBossAttack>()->SetInRange(true);
  struct Case {
    float at;
    size_t arrows;
  } cases[] = {{0.45f, 0}, {0.1f, 3}, {0.6f, 3}, {0.1f, 6}, {0.6f, 6}, {0.1f, 9}, {1.0f, 9}};
  for (const Case& c : cases) {
    Play(c.at);
    EXPECT_EQ(Count<EnemyArrow>(), c.arrows);
  }
  std::vector<float> turns = ArrowTurns();
  ASSERT_EQ(turns.size(), 9u);
  std::sort(turns.begin(), turns.end());
  // Straight down is 180 (up turned half round); the fan adds 20 either way.
  for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(turns[i], 160.0f + 20.0f * static_cast<float>(i / 3), 0.5f) << i;
}

// The rectangle of corners, narrower from the third level of a zone on.
TEST_F(Enemies_BossShots, TheCannonsCornersFollowTheLevel) {
  struct Case {
    int level;
    float h;
  } cases[] = {{0, 24.0f}, {1, 24.0f}, {2, 12.0f}, {4, 12.0f}};
  for (const Case& c : cases) {
    BossSpawner::LevelIndex = c.level;
    BossStats& boss = Spawn(Pattern({"CanonBoss"}), 3, {0, 0, 0});
    const CanonBoss& cannon = *boss.GetComponent<CanonBoss>();
    EXPECT_FLOAT_EQ(cannon.position[0].x, 24.0f);
    EXPECT_FLOAT_EQ(cannon.position[0].y, c.h);
    EXPECT_FLOAT_EQ(cannon.position[2].x, -24.0f);
    EXPECT_FLOAT_EQ(cannon.position[2].y, -c.h);
    engine::DestroyImmediate(&boss.gameObject());
  }
  BossSpawner::LevelIndex = 0;
}

// At a corner: 14 fans of 9 arrows, 0.5 s apart, then on to the next corner.
TEST_F(Enemies_BossShots, TheCannonFires126ArrowsPerCorner) {
  BossSpawner::LevelIndex = 2;
  BossStats& boss = Spawn(Pattern({"CanonBoss"}), 3, {0, 0, 0});
  CanonBoss& cannon = *boss.GetComponent<CanonBoss>();
  Step(1);
  boss.transform().SetPosition({23.0f, 12.0f, 0});  // at corner 0
  Step(2);
  ASSERT_TRUE(cannon.inShoot);
  EXPECT_EQ(State(boss).currentState, S::Shoot);
  EXPECT_EQ(Count<EnemyArrow>(), 9u);
  Play(7.05f);
  EXPECT_FALSE(cannon.inShoot);
  EXPECT_EQ(cannon.index, 1);
  EXPECT_GE(Count<EnemyArrow>(), 120u) << "arrows fly 60 units at 6 per second: none is gone yet";
  EXPECT_LE(Count<EnemyArrow>(), 126u);
  BossSpawner::LevelIndex = 0;
}

// Held back from its corner (a rock in the way, here no speed at all), it fires where it stands
// after three seconds of coming no nearer, and goes on to the next corner.
TEST_F(Enemies_BossShots, ABlockedCannonFiresWhereItStandsAndWalksOn) {
  BossStats& boss = Spawn(Pattern({"CanonBoss"}), 3, {0, 30, 0});  // its arrows clear of the player
  CanonBoss& cannon = *boss.GetComponent<CanonBoss>();
  cannon.speed = 0.0f;
  Step(1);
  Play(2.8f);
  EXPECT_FALSE(cannon.inShoot) << "not yet given up";
  Play(0.4f);
  ASSERT_TRUE(cannon.inShoot);
  Step(1);
  EXPECT_EQ(Count<EnemyArrow>(), 9u) << "its first fan";
  Play(7.05f);
  EXPECT_EQ(cannon.index, 1) << "on to the next corner";
  EXPECT_FALSE(cannon.inShoot) << "a fresh leg: not blocked at once";
}

TEST_F(Enemies_BossShots, AHeldCannonNeitherWalksNorShoots) {
  BossStats& boss = Spawn(Pattern({"CanonBoss"}), 3, {0, 0, 0});
  CanonBoss& cannon = *boss.GetComponent<CanonBoss>();
  Step(1);
  State(boss).EnterState(S::Stunned, "Stun");
  boss.transform().SetPosition({23.0f, 24.0f, 0});
  Play(1.0f);
  EXPECT_FALSE(cannon.inShoot);
  EXPECT_EQ(Count<EnemyArrow>(), 0u);
  EXPECT_FLOAT_EQ(boss.rb->velocity().magnitude(), 0.0f);
  State(boss).ExitState("Stun");
  Play(0.1f);
  EXPECT_TRUE(cannon.inShoot);
}

// Two opposite arrows per volley, the pair turning 4 degrees each time.
TEST_F(Enemies_BossShots, TheSpiralShooterTurnsItsPairOfArrows) {
  BossStats& boss = Spawn(Pattern({"TpSpawnBoss"}), 3, {0, 20, 0});
  Step(1);
  std::vector<float> first = ArrowTurns();
  ASSERT_EQ(first.size(), 2u) << "the first volley comes at once";
  // Each arrow within its random turn of -30 to 29 around 0 and 180.
  auto near = [](float turn, float arm) {
    const float off = std::fmod(turn - arm + 540.0f, 360.0f) - 180.0f;
    return off >= -30.0f - 1e-3f && off <= 29.0f + 1e-3f;
  };
  EXPECT_NE(near(first[0], 0.0f), near(first[1], 0.0f)) << first[0] << " " << first[1];
  EXPECT_NE(near(first[0], 180.0f), near(first[1], 180.0f)) << first[0] << " " << first[1];
  Play(4.0f);
  const size_t n = Count<EnemyArrow>();
  EXPECT_GE(n, 2u * 11u) << "a volley every 0.2 to 0.4 s";
  EXPECT_LE(n, 2u * 21u);
  (void)boss;
}

}  // namespace
