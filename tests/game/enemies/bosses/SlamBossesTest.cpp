/*
 * Plays the slams of the area, frontal and executioner bosses and the giant's swing frame by
 * frame, and checks when each one hurts the player, how much and in which state the boss is. Most
 * tests spawn a boss through Boss, start its slam through InRange and then let Play run in-game
 * time to just before or after an expected moment. Damage and hits add up on one player through a
 * whole test, so checks compare with a value taken before the slam. Tests that loop over cases
 * destroy each boss before the next one is spawned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BossPatternFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/bosses/small/AoEBossAttack.h"
#include "game/enemies/bosses/small/FrontalBoss.h"
#include "game/enemies/bosses/zone/BodelBoss.h"
#include "game/enemies/bosses/zone/GiantBoss.h"
#include "game/enemies/movement/BasicEnemyMovement.h"

namespace {

using boss_testing::BossPatternTest;
using S = EnemyState::State;

class Enemies_BossSlams : public BossPatternTest {
 protected:
  // The slam a boss's pattern starts when the player comes in range, with its parts.
  struct Slammer {
    const char* component;
    std::function<BossParts::Slam&(BossStats&)> slam;
    std::function<bool&(BossStats&)> inSlam;
  };
  static Slammer Area() {
    // The return types are spelled out because a lambda otherwise returns by value, and the tests
    // would then look at a copy instead of the boss's own slam.
    return {"AoEBossAttack", [](BossStats& b) -> BossParts::Slam& { return b.GetComponent<AoEBossAttack>()->aoeSlam; },
            [](BossStats& b) -> bool& { return b.GetComponent<AoEBossAttack>()->inSlam; }};
  }
  static Slammer Frontal() {
    return {"FrontalBoss", [](BossStats& b) -> BossParts::Slam& { return b.GetComponent<FrontalBoss>()->slam; },
            [](BossStats& b) -> bool& { return b.GetComponent<FrontalBoss>()->inSlam; }};
  }
  static Slammer Circle() {
    return {"BodelBoss", [](BossStats& b) -> BossParts::Slam& { return b.GetComponent<BodelBoss>()->aoeSlam; },
            [](BossStats& b) -> bool& { return b.GetComponent<BodelBoss>()->inSlam; }};
  }

  // The walker is there so that its state and speed factor can be checked, but Pattern sets the
  // speed to 0, so the boss stays at the given distance. The sizes have to be in the kind before
  // Spawn builds the boss from it.
  BossStats& Boss(const char* component, engine::Vector3 at = {0, 3, 0}) {
    BossStatsData& kind = Pattern({"BasicEnemyMovement", component});
    kind.pattern.slamRadius = 2.0f;
    kind.pattern.slashLength = 4.0f;
    kind.pattern.slashWidth = 1.2f;
    return Spawn(kind, 0, at);
  }
  // Goes through the range interface, so one call starts the slam of whichever boss component is
  // fitted.
  static void InRange(BossStats& b) { b.GetComponentInChildren<IEnemyRange>()->SetInRange(true); }
};

// Wind-up, damage factor and whole length of each slam, the player standing inside its area.
TEST_F(Enemies_BossSlams, WindUpDamageAndLengthOfEachSlam) {
  struct Case {
    Slammer slammer;
    float windUp;    // until the hit, burst delays included
    float factor;    // of the boss's damage
    float length;    // until the slam is over
  } cases[] = {
      {Area(), 4.1f, 3.0f, 4.4f},
      {Frontal(), 1.6f, 1.0f, 1.95f},
      {Circle(), 2.35f, 2.0f, 2.7f},
  };
  // The stops lie 0.05 s either side of each moment. For the area slam they are 4.05 (no damage
  // yet), 4.15 (2 x 3 = 6 taken), 4.35 (still fading) and 4.45 (over).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slammer.component);
    // At 1.5 units the player is inside both the circle's radius of 2 and the slash's length of 4.
    BossStats& boss = Boss(c.slammer.component, {0, 1.5f, 0});
    Step(1);
    const float before = Taken();
    InRange(boss);
    EXPECT_TRUE(c.slammer.inSlam(boss));
    EXPECT_TRUE(c.slammer.slam(boss).telegraph->activeSelf());
    EXPECT_EQ(State(boss).currentState, S::Special1);
    Play(c.windUp - 0.05f);
    EXPECT_FLOAT_EQ(Taken(), before) << "nothing lands during the wind-up";
    // The state changes before the damage lands: Special1 covers the telegraph, and Attacking has
    // already begun 0.05 s ahead of the hit.
    EXPECT_EQ(State(boss).currentState, S::Attacking) << "the wind-up is over";
    Play(0.1f);
    EXPECT_NEAR(Taken() - before, kDamage * c.factor, 1e-3f);
    Play(c.length - c.windUp - 0.1f);
    EXPECT_TRUE(c.slammer.inSlam(boss)) << "the telegraph is still fading";
    Play(0.1f);
    EXPECT_FALSE(c.slammer.inSlam(boss));
    EXPECT_FALSE(c.slammer.slam(boss).telegraph->activeSelf());
    EXPECT_EQ(State(boss).currentState, S::Moving);
    engine::DestroyImmediate(&boss.gameObject());
  }
}

// The circle reaches its radius around the boss (here 2, the boss at scale 1).
TEST_F(Enemies_BossSlams, TheCircleHitsOnlyInsideItsRadius) {
  struct Case {
    float distance;
    bool hit;
  } cases[] = {{1.5f, true}, {2.2f, true}, {3.2f, false}};  // the player's own radius counts
  // At 2.2 the centre of the player is outside the radius of 2 but its collider still overlaps the
  // circle; at 3.2 it no longer does.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    BossStats& boss = Boss("AoEBossAttack", {c.distance, 0, 0});
    Step(1);
    const int before = hits;
    InRange(boss);
    Play(4.2f);
    EXPECT_EQ(hits > before, c.hit);
    engine::DestroyImmediate(&boss.gameObject());
  }
}

// The frontal slam turns to where the player stood when it began.
TEST_F(Enemies_BossSlams, TheFrontalSlamAimsAtThePlayer) {
  struct Case {
    engine::Vector3 boss;
    // From {0, 3, 0} the player lies at -90 degrees, and -90 - 90 = -180 is the same turn as 180.
    float z;  // rotator turn: the angle from the boss to the player - 90
  } cases[] = {{{0, 3, 0}, 180.0f}, {{-3, 0, 0}, -90.0f}, {{3, 0, 0}, 90.0f}};
  for (const Case& c : cases) {
    BossStats& boss = Boss("FrontalBoss", c.boss);
    Step(1);
    InRange(boss);
    const BossParts::Slam& slam = boss.GetComponent<FrontalBoss>()->slam;
    // Comparing the up vector avoids the wrap of angles, where 180 and -180 would differ. Adding
    // the 90 back gives the direction itself: 180 + 90 = 270 points straight down.
    const engine::Vector3 up = slam.rotator->up();
    const float expected = (c.z + 90.0f) * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(up.x, std::cos(expected), 1e-3f) << c.z;
    EXPECT_NEAR(up.y, std::sin(expected), 1e-3f) << c.z;
    Play(1.7f);
    engine::DestroyImmediate(&boss.gameObject());
  }
}

TEST_F(Enemies_BossSlams, TheExecutionerAlternatesCircleAndSlash) {
  BossStats& boss = Boss("BodelBoss");
  BodelBoss& b = *boss.GetComponent<BodelBoss>();
  Step(1);
  for (int i = 0; i < 4; ++i) {
    // Each round starts right after the previous slam has ended, so this also shows that no
    // further cooldown follows a slam.
    ASSERT_TRUE(b.CanTrigger());
    InRange(boss);
    EXPECT_FALSE(b.CanTrigger()) << "one slam at a time";
    const bool circle = i % 2 == 0;
    EXPECT_EQ(b.aoeSlam.telegraph->activeSelf(), circle) << i;
    EXPECT_EQ(b.slam.telegraph->activeSelf(), !circle) << i;
    // The waits differ because the slash is over sooner; the circle takes 2.7 s, so 2.75 just
    // clears it.
    Play(circle ? 2.75f : 2.25f);
  }
}

TEST_F(Enemies_BossSlams, TheAreaBossRushesWhileReadyAndCoolsDownTwelveSeconds) {
  BossStats& boss = Boss("AoEBossAttack");
  auto& attack = *boss.GetComponent<AoEBossAttack>();
  auto& walker = *boss.GetComponent<BasicEnemyMovement>();
  Step(1);
  EXPECT_TRUE(attack.CanTrigger()) << "the first slam is ready at once";
  // The factor is checked rather than the velocity, as the kind's own speed is 0 here.
  EXPECT_FLOAT_EQ(walker.moveSpeedMod, AoEBossAttack::kRushFactor);
  InRange(boss);
  EXPECT_FLOAT_EQ(walker.moveSpeedMod, 1.0f);
  // The cooldown runs during the 4.4 s slam as well, so 11.8 s is still short of ready and 12.1 s
  // is past it.
  Play(11.8f);
  EXPECT_FALSE(attack.CanTrigger());
  EXPECT_FLOAT_EQ(walker.moveSpeedMod, 1.0f);
  Play(0.3f);
  EXPECT_TRUE(attack.CanTrigger()) << "12 s from the slam's start";
  EXPECT_FLOAT_EQ(walker.moveSpeedMod, AoEBossAttack::kRushFactor);
}

// A strike on touch that a slam overtakes deals nothing and leaves "Attack" to the slam.
TEST_F(Enemies_BossSlams, AStrikeOvertakenByASlamDoesNoDamage) {
  BossStats& boss = Boss("AoEBossAttack", {1.2f, 0, 0});
  auto& attack = *boss.GetComponent<AoEBossAttack>();
  Step(1);
  // A contact made by hand, holding just the object touched, starts the strike without waiting for
  // the physics to report one.
  engine::Collision2D touch;
  touch.gameObject = player;
  attack.OnCollisionStay2D(touch);
  ASSERT_TRUE(attack.strike.Running());
  // A timer at zero makes the slam ready, so that SetInRange starts it while the strike is still
  // pending.
  attack.timer = 0.0f;
  attack.SetInRange(true);
  const int before = hits;
  Play(0.3f);
  EXPECT_EQ(hits, before);
  EXPECT_FALSE(attack.strike.Running());
  EXPECT_TRUE(attack.inSlam);
  // Now 4.6 s after the slam began: past its hit at 4.1 and its end at 4.4.
  Play(4.3f);
  EXPECT_EQ(hits, before + 1) << "only the slam lands";
  EXPECT_EQ(State(boss).currentState, S::Moving);
}

TEST_F(Enemies_BossSlams, ABossThatDiesMidSlamLandsNothingAndLeavesNothing) {
  BossStats& boss = Boss("AoEBossAttack");
  Step(1);
  InRange(boss);
  // One second is well inside the 4.1 s wind-up, and the 5 s after the death run past the moment
  // the hit was due.
  Play(1.0f);
  boss.health = 1.0f;
  boss.Die();
  const int before = hits;
  Play(5.0f);
  EXPECT_EQ(hits, before);
  EXPECT_EQ(Count<AoEBossAttack>(), 0u);
}

// Taken again after an earlier life (as a pool hands it out), the boss starts clean.
TEST_F(Enemies_BossSlams, ABossEnabledAgainStartsFresh) {
  BossStats& boss = Boss("BodelBoss");
  auto& b = *boss.GetComponent<BodelBoss>();
  Step(1);
  InRange(boss);
  // Stops in the middle of the circle's wind-up, with the telegraph showing and the turn order
  // already in use, so there is state left over to reset.
  Play(0.5f);
  boss.gameObject().SetActive(false);
  boss.gameObject().SetActive(true);
  EXPECT_FALSE(b.inSlam);
  EXPECT_EQ(b.attackIndex, 0) << "the circle comes first again";
  EXPECT_FALSE(b.aoeSlam.telegraph->activeSelf());
  EXPECT_FLOAT_EQ(b.aoeSlam.scaler->localScale().x, 0.0f);
  EXPECT_TRUE(b.CanTrigger());
}

}  // namespace

namespace {

class Enemies_BossSwings : public boss_testing::BossPatternTest {};

// The giant keeps the ordinary swing (hit after hitTime / 2) and sounds it after its delay.
TEST_F(Enemies_BossSwings, TheGiantSwingsAndSoundsAfterItsDelay) {
  // The times set here place the hit at 0.6 / 2 = 0.3 s, the sound at 0.5 s and the end at 1.0 s.
  // The test stops at 0.25, 0.35, 0.55 and 1.15 s, so each event falls between two stops.
  BossStatsData& kind = Pattern({"GiantBoss", "EnemyCollider"});
  kind.range = 4.0f;
  kind.hitTime = 0.6f;
  kind.totalAttackTime = 1.0f;
  kind.pattern.audioDelay = 0.5f;
  BossStats& boss = Spawn(kind, 3, {1.5f, 0, 0});
  auto& giant = *boss.GetComponent<GiantBoss>();
  Step(1);
  engine::Collision2D touch;
  touch.gameObject = player;
  giant.StartAttack(touch);
  ASSERT_TRUE(giant.Swinging());
  Play(0.25f);
  EXPECT_EQ(hits, 0);
  EXPECT_FALSE(giant.slå->isPlaying());
  Play(0.1f);
  EXPECT_EQ(hits, 1) << "0.3 s: the swing lands";
  Play(0.2f);
  EXPECT_TRUE(giant.slå->isPlaying()) << "0.5 s: the swing sounds";
  Play(0.6f);
  EXPECT_FALSE(giant.Swinging());
  EXPECT_EQ(State(boss).currentState, EnemyState::State::Moving);
}

}  // namespace
