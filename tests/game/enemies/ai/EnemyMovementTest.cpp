#include <gtest/gtest.h>

#include <cmath>

#include "EnemyAiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/attacks/ArcherAttack.h"
#include "game/enemies/attacks/BasicEnemyAttack.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/enemies/movement/EnemyHomingMovement.h"
#include "game/enemies/movement/EnemyHorizontalMovement.h"
#include "game/shell/debug/DEBUGGER.h"

namespace {

using enemy_testing::EnemyAiTest;
using S = EnemyState::State;

class Enemies_Movement : public EnemyAiTest {
 protected:
  // A grunt far enough right of the player not to touch it.
  BasicEnemyMovement& Walker(engine::Vector3 at = {6, 0, 0}) {
    EnemyStatsData& kind = Kind("Grunt");
    kind.moveSpeed = 2.0f;
    enemy = &Spawn(kind, at);
    return *enemy->GetComponent<BasicEnemyMovement>();
  }
  engine::Vector2 Velocity() const { return enemy->rb->velocity(); }

  EnemyStats* enemy = nullptr;
};

// The rush after appearing: 3x, 2x and 1x the walker's speed at 0, 1.25 and 2.5 in-game s.
TEST_F(Enemies_Movement, TheSpawnRushFallsFromThreeTimesToTheWalkersSpeed) {
  BasicEnemyMovement& walker = Walker({40, 0, 0});
  const float base = walker.GetSpeed() / 3.0f;
  EXPECT_FLOAT_EQ(walker.GetSpeed(), 3.0f * walker.moveSpeed * enemy->GetSpeed());
  StepInGame(1.25);
  EXPECT_NEAR(walker.GetSpeed(), 2.0f * base, 0.05f * base);
  StepInGame(1.3);
  EXPECT_FLOAT_EQ(walker.GetSpeed(), base);
  // Straight at the player, at that speed per in-game second (less the body's drag of one step).
  const engine::Vector2 v = Velocity();
  EXPECT_NEAR(v.magnitude(), base * TimeManager::IN_GAME_TIME_SCALE(), 0.1f * base);
  EXPECT_LT(v.x, 0.0f);
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
}

// Pushes of one life: each earlier one shortens the next; the sixth unforced one is ignored,
// a forced one always applies in full, and a push shorter than what is left changes nothing.
TEST_F(Enemies_Movement, PushesHaveDiminishingReturnsWithinOneLife) {
  BasicEnemyMovement& walker = Walker();
  const float expected[] = {0.1f, 0.1f / 1.5f, 0.05f, 0.04f, 0.1f / 3.0f};
  for (float length : expected) {
    walker.Knockback({0, 0, 0}, 7.0f, 0.1f, false);
    EXPECT_NEAR(walker.knockbackStartTime, length, 1e-5f);
    EXPECT_EQ(State(*enemy).currentState, S::InAir);
    StepInGame(0.2);
    EXPECT_EQ(State(*enemy).currentState, S::Moving) << "the push ends on its own";
  }
  walker.Knockback({0, 0, 0}, 7.0f, 0.1f, false);
  EXPECT_EQ(walker.knockbackAmount, 5) << "the sixth is ignored";
  EXPECT_LE(walker.knockBackTimer, 0.0f);

  walker.Knockback({0, 0, 0}, 15.0f, 0.75f, true);
  EXPECT_FLOAT_EQ(walker.knockbackStartTime, 0.75f);
  EXPECT_FLOAT_EQ(walker.knockBackTimer, 0.75f);
  walker.Knockback({3, 3, 0}, 50.0f, 0.75f, true);  // longer than what is left: the newer wins
  walker.Knockback({0, 9, 0}, 99.0f, 0.1f, true);   // shorter: ignored
  EXPECT_FLOAT_EQ(walker.knockbackStrength, 50.0f);
  EXPECT_EQ(walker.knockbackPosition, (engine::Vector3{3, 3, 0}));
  Step(1);
  // Pushed away from the point, the walk does not touch the velocity meanwhile.
  EXPECT_GT(Velocity().x, 0.0f);
  EXPECT_LT(Velocity().y, 0.0f);
}

TEST_F(Enemies_Movement, AKindThatResistsPushesOrAStoppedMovementIgnoresThem) {
  EnemyStatsData& kind = Kind("Grunt");
  kind.canBeKnockedBack = false;
  auto& resists = *Spawn(kind, {6, 0, 0}).GetComponent<BasicEnemyMovement>();
  resists.Knockback({0, 0, 0}, 7.0f, 0.1f, true);
  EXPECT_EQ(resists.knockbackAmount, 0);

  BasicEnemyMovement& stopped = Walker({-6, 0, 0});
  stopped.SetEnabled(false);
  stopped.Knockback({0, 0, 0}, 7.0f, 0.1f, true);
  EXPECT_EQ(stopped.knockbackAmount, 0);
}

// What each state lets the walker do, with and without a pull toward a point above it.
TEST_F(Enemies_Movement, TheStateStackGatesTheWalk) {
  struct Case {
    S state;
    bool pull;
    int expectX;  // sign of the velocity: toward the player is -1
    int expectY;  // toward the pull is +1
  };
  const Case cases[] = {
      {S::Moving, false, -1, 0}, {S::Moving, true, -1, 1},  {S::Stunned, false, 0, 0}, {S::Frozen, false, 0, 0},
      {S::Frozen, true, 0, 1},   {S::Attacking, true, 0, 1}, {S::Snared, false, 0, 0},  {S::Shoot, false, 0, 0},
  };
  auto& pullPoint = engine::GameObject::Create("Pull");
  pullPoint.transform().SetPosition({6, 10, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    BasicEnemyMovement& walker = Walker();
    if (c.pull) walker.SetExternalForce(pullPoint.transform(), 2.0f);
    if (c.state != S::Moving) State(*enemy).EnterState(c.state, "Test");
    StepInGame(0.1);
    const engine::Vector2 v = Velocity();
    auto sign = [](float f) { return std::fabs(f) < 1e-3f ? 0 : (f > 0 ? 1 : -1); };
    EXPECT_EQ(sign(v.x), c.expectX);
    EXPECT_EQ(sign(v.y), c.expectY);
    if (c.pull && c.expectX == 0) {
      EXPECT_NEAR(v.magnitude(), 2.0f, 0.2f) << "the pull alone";
    }
    engine::Destroy(enemy->gameObject());
    Step(1);
  }
}

TEST_F(Enemies_Movement, APullTowardAVanishedPointYieldsNothingAndIsLoggedOnce) {
  engine::GameObject::Create("Debug").AddComponent<DEBUGGER>();
  BasicEnemyMovement& walker = Walker();
  auto& pullPoint = engine::GameObject::Create("Pull");
  walker.SetExternalForce(pullPoint.transform(), 2.0f);
  engine::Destroy(pullPoint);
  Step(1);
  EXPECT_EQ(walker.GetExternalForce(0.0f), engine::Vector2::zero());
  EXPECT_FALSE(walker.externalForce);
  StepInGame(0.2);
  int logged = 0;
  for (const auto& e : log().entries()) logged += e.message.find("EFT not found on") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

// Turning from right to left mirrors the walker once; walking straight up keeps its facing.
TEST_F(Enemies_Movement, TheWalkerFacesTheWayItWalks) {
  BasicEnemyMovement& walker = Walker({30, 0, 0});
  StepInGame(0.1);
  EXPECT_EQ(walker.Dir(), -1);
  EXPECT_FLOAT_EQ(enemy->transform().localScale().x, -enemy->startScale);
  enemy->transform().SetPosition({0, -30, 0});
  // No drift sideways out of the last walk (the direction is refreshed only each frame).
  enemy->rb->SetVelocity(engine::Vector2::zero());
  walker.moveDirection = {0, 30};
  StepInGame(0.3);
  EXPECT_EQ(walker.Dir(), -1) << "straight up keeps the facing";
  enemy->transform().SetPosition({-30, 0, 0});
  StepInGame(0.1);
  EXPECT_EQ(walker.Dir(), 1);
  EXPECT_FLOAT_EQ(enemy->transform().localScale().x, enemy->startScale);
}

TEST_F(Enemies_Movement, AHomingFlyerTurnsTowardItsTargetAndResumesAfterAPush) {
  EnemyStatsData& kind = Kind("Bird");
  EnemyStats& bird = Spawn(kind, {0, -8, 0});  // heading up, the player straight ahead
  auto& homing = *bird.GetComponent<EnemyHomingMovement>();
  homing.rotator->SetLocalRotation(-90.0f);  // now heading right, the player on its left
  StepInGame(0.5);
  EXPECT_GT(homing.rotator->up().y, 0.3f) << "it turned toward the player";
  homing.Knockback({0, 0, 0}, 7.0f, 0.5f, true);
  Step(1);
  EXPECT_LT(bird.rb->velocity().y, 0.0f) << "pushed away from the player";
  StepInGame(1.0);
  EXPECT_GT(engine::Vector2::Dot(bird.rb->velocity(), homing.rotator->up()), 0.0f) << "flies its heading again";
}

TEST_F(Enemies_Movement, AStampedeRunnerCrossesAwayFromThePlayerAndLeavesAfterTwentySeconds) {
  EnemyStats& rider = Spawn(Kind("Rider"), {-10, 2, 0});
  auto& run = *rider.GetComponent<EnemyHorizontalMovement>();
  StepInGame(0.2);
  EXPECT_EQ(run.moveDirection, (engine::Vector3{1, 0, 0}));
  EXPECT_GT(rider.rb->velocity().x, 0.0f);
  EXPECT_NEAR(rider.rb->velocity().y, 0.0f, 1e-3f);
  StepInGame(19.7);
  EXPECT_EQ(removals, 0);
  StepInGame(0.4);
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(kills, 0);
}

// A pooled enemy taken again: nothing of its last life's pushes, pull, rush, swing, shot or
// states is left, and it behaves as a fresh one.
TEST_F(Enemies_Movement, AReusedEnemyStartsItsLifeFresh) {
  EnemyStatsData& kind = Kind("Grunt");
  kind.enemyTemplate.components.push_back("ArcherAttack");
  kind.enemyTemplate.behaviour.projectile.sprite = "Enemies/Projectiles/Arrow";
  EnemyStats& e = Spawn(kind, {0.6f, 0, 0});  // touching the player: it swings
  auto& walker = *e.GetComponent<BasicEnemyMovement>();
  auto& swing = *e.GetComponent<BasicEnemyAttack>();
  auto& archer = *e.GetComponent<ArcherAttack>();
  auto& pullPoint = engine::GameObject::Create("Pull");
  for (int i = 0; i < 5; ++i) {
    walker.Knockback({0, 0, 0}, 1.0f, 0.05f, false);
    StepInGame(0.1);
  }
  engine::Collision2D contact;
  contact.gameObject = player;
  swing.StartAttack(contact);
  walker.SetExternalForce(pullPoint.transform(), 1.0f);
  walker.Knockback({0, 0, 0}, 1.0f, 5.0f, true);
  archer.SetInRange(true);
  StepInGame(0.1);  // an arrow is being aimed
  ASSERT_TRUE(archer.inShot);
  ASSERT_TRUE(swing.Swinging());
  ASSERT_GT(walker.knockBackTimer, 0.0f);

  e.gameObject().SetActive(false);  // back to the pool mid-push, mid-aim
  e.gameObject().SetActive(true);
  e.OnSetActive({});
  EXPECT_EQ(walker.knockbackAmount, 0);
  EXPECT_LE(walker.knockBackTimer, 0.0f);
  EXPECT_FALSE(walker.externalForce);
  EXPECT_FLOAT_EQ(walker.initialMoveSpeedTimer, 2.5f);  // a fresh spawn rush
  EXPECT_FLOAT_EQ(walker.initialMoveSpeedMod, 3.0f);
  EXPECT_FALSE(swing.Swinging());
  EXPECT_FALSE(archer.inShot);
  EXPECT_FALSE(archer.inRange);
  EXPECT_EQ(archer.timer, 0.0f);
  EXPECT_EQ(State(e).stateList.size(), 1u);
  EXPECT_FLOAT_EQ(e.animator->speed(), 1.0f);

  walker.Knockback({0, 0, 0}, 7.0f, 0.1f, false);
  EXPECT_FLOAT_EQ(walker.knockbackStartTime, 0.1f) << "a fresh life's first push counts fully";
}

}  // namespace
