#include <gtest/gtest.h>

#include <vector>

#include "EnemyAiFixture.h"
#include "platform/Services.h"
#include "platform/fakes/FakeDevice.h"
#include "support/AllocationCount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Scene.h"
#include "game/enemies/attacks/ArcherAttack.h"
#include "game/enemies/attacks/BasicEnemyAttack.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/EnemyProjectilePool.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/attacks/Goo.h"
#include "game/enemies/attacks/MimiJrMarker.h"
#include "game/enemies/movement/BasicEnemyMovement.h"

namespace {

using enemy_testing::Decoy;
using enemy_testing::EnemyAiTest;
using S = EnemyState::State;

class Enemies_Attacks : public EnemyAiTest {
 protected:
  void SetUp() override {
    EnemyAiTest::SetUp();
    health->AddOnChangeHealthListener([this](float, bool healed) {
      if (!healed) ++hits;
    });
    hits = 0;  // the listener is told once at once
  }

  // A melee enemy that stands still, with `range` and a swing of 0.2 + 0.2 in-game seconds.
  EnemyStats& Swinger(engine::Vector3 at, float range) {
    EnemyStatsData& kind = Kind("Grunt");
    kind.moveSpeed = 0.0f;
    kind.range = range;
    kind.hitTime = 0.4f;  // 0.2 s at the swing's double speed
    kind.totalAttackTime = 0.8f;
    kind.canTargetSummons = true;
    return Spawn(kind, at);
  }
  static void Touch(EnemyStats& e, engine::GameObject& touched) {
    engine::Collision2D contact;
    contact.gameObject = &touched;
    e.GetComponent<BasicEnemyAttack>()->StartAttack(contact);
  }
  engine::GameObject& Fired(const EnemyProjectileData& look, engine::Prefab (*make)(const EnemyProjectileData&),
                            engine::Vector3 at, float rotation = 0.0f) {
    prefabs_.push_back(make(look));
    return engine::Instantiate(prefabs_.back(), at, rotation);
  }
  EnemyProjectileData Look(float radius, float length = 0.0f) {
    EnemyProjectileData look;
    look.sprite = "Enemies/Projectiles/Goo";
    look.colliderRadius = radius;
    look.length = length;
    return look;
  }

  // Puddles on the field now (pooled ones wait inactive).
  size_t Puddles() const {
    size_t n = 0;
    for (engine::GameObject* go : player->scene()->GetRootGameObjects()) n += go->GetComponentsInChildren<Goo>(false).size();
    return n;
  }

  int hits = 0;

 private:
  std::vector<engine::Prefab> prefabs_;
};

// `range` is compared with the squared distance: range 4 reaches 1.9 units, not 2.1.
TEST_F(Enemies_Attacks, TheSwingReachesTheSquareRootOfItsRange) {
  struct Case {
    float distance;
    bool hurts;
  };
  for (const Case c : {Case{1.9f, true}, Case{2.1f, false}}) {
    SCOPED_TRACE(c.distance);
    EnemyStats& e = Swinger({c.distance, 0, 0}, 4.0f);
    const float before = health->health;
    Touch(e, *player);
    EXPECT_EQ(State(e).currentState, S::Attacking);
    StepInGame(0.15);
    EXPECT_EQ(health->health, before) << "not before the hit time";
    StepInGame(0.1);
    EXPECT_EQ(health->health < before, c.hurts);
    StepInGame(0.3);
    EXPECT_EQ(State(e).currentState, S::Moving) << "the swing is over";
    engine::Destroy(e.gameObject());
    StepInGame(0.5);
  }
}

// A swing starts only when the state allows attacks and the touched object is the target's or
// the player's; a swing in progress starts no second one.
TEST_F(Enemies_Attacks, TheStateAndTheTouchedObjectGateTheSwing) {
  EnemyStats& e = Swinger({1, 0, 0}, 4.0f);
  auto& swing = *e.GetComponent<BasicEnemyAttack>();
  auto& stranger = engine::GameObject::Create("Stranger");
  Touch(e, stranger);
  EXPECT_FALSE(swing.Swinging());
  for (S held : {S::Frozen, S::Stunned, S::InAir, S::Shoot}) {
    State(e).EnterState(held, "Test");
    Touch(e, *player);
    EXPECT_FALSE(swing.Swinging()) << static_cast<int>(held);
    State(e).ExitState("Test");
  }
  State(e).EnterState(S::Snared, "Snare");
  Touch(e, *player);
  EXPECT_TRUE(swing.Swinging()) << "a snared enemy still strikes";
  StepInGame(0.25);
  const float afterOne = health->health;
  Touch(e, *player);
  StepInGame(0.8);
  EXPECT_EQ(health->health, afterOne) << "contacts during a swing start nothing";
}

// Touching the player while a decoy is the target strikes the decoy when it is in reach, else
// nothing; a decoy listed twice counts once and removing it brings the player back.
TEST_F(Enemies_Attacks, ASwingGoesToTheDecoyThatIsTheTarget) {
  EnemyStats& e = Swinger({1, 0, 0}, 4.0f);
  auto& decoyObject = engine::GameObject::Create("Decoy");
  auto& decoy = decoyObject.AddComponent<Decoy>();
  EnemyTargetSelector& targets = *e.components->targetSelector;
  targets.AddTaget(decoyObject.transform());
  targets.AddTaget(decoyObject.transform());
  EXPECT_EQ(targets.targets.size(), 1u);

  decoyObject.transform().SetPosition({1, 1.5f, 0});
  Touch(e, *player);
  StepInGame(0.5);
  EXPECT_EQ(decoy.taken, e.GetDamage());
  EXPECT_EQ(hits, 0);

  decoyObject.transform().SetPosition({1, 5, 0});
  Touch(e, *player);
  StepInGame(0.5);
  EXPECT_EQ(decoy.taken, e.GetDamage()) << "out of reach: nothing";
  EXPECT_EQ(hits, 0);

  targets.RemoveTarget(decoyObject.transform());
  EXPECT_EQ(targets.GetTarget(), &player->transform());
}

// Through the physics world: a body pressed against the player swings, one pressed only
// against other enemies does not (its body reports the player's and decoys' contacts only).
TEST_F(Enemies_Attacks, ABodyContactWithThePlayerSwingsAndOneWithTheCrowdDoesNot) {
  const engine::Vector3 at = player->transform().position();
  EnemyStats& near = Swinger(at + engine::Vector3{0.3f, 0, 0}, 4.0f);
  EnemyStats& crowdA = Swinger(at + engine::Vector3{20, 0, 0}, 4.0f);
  EnemyStats& crowdB = Swinger(at + engine::Vector3{20.3f, 0, 0}, 4.0f);
  StepInGame(0.05);
  EXPECT_TRUE(near.GetComponent<BasicEnemyAttack>()->Swinging());
  EXPECT_FALSE(crowdA.GetComponent<BasicEnemyAttack>()->Swinging());
  EXPECT_FALSE(crowdB.GetComponent<BasicEnemyAttack>()->Swinging());
  StepInGame(0.3);
  EXPECT_EQ(hits, 1);
}

// An arrow flies 60 units at 4 units per in-game second, then is gone; one touching the player
// hurts it once and is gone too.
TEST_F(Enemies_Attacks, ArrowsFlySixtyUnitsOrUntilTheyHitThePlayer) {
  engine::GameObject& far = Fired(Look(0.15f), EnemyProjectiles::Arrow, {40, 0, 0});
  far.GetComponent<EnemyArrow>()->Init(5.0f, 4.0f);
  engine::Ref<engine::GameObject> farRef(&far);
  EXPECT_EQ(GlobalEntitiesManager::ProjectileCount(), 1u);
  StepInGame(14.8);
  EXPECT_TRUE(farRef);
  EXPECT_NEAR(far.transform().position().y, 59.2f, 0.2f);
  StepInGame(0.4);
  EXPECT_FALSE(farRef);
  EXPECT_EQ(GlobalEntitiesManager::ProjectileCount(), 0u);

  // From below, turned to fly up into the player.
  engine::GameObject& aimed = Fired(Look(0.15f), EnemyProjectiles::Arrow, {0, -2, 0});
  aimed.GetComponent<EnemyArrow>()->Init(5.0f, 4.0f);
  engine::Ref<engine::GameObject> aimedRef(&aimed);
  StepInGame(1.0);
  EXPECT_FALSE(aimedRef);
  EXPECT_EQ(hits, 1);
  EXPECT_FLOAT_EQ(health->health, 95.0f);
}

// The archer's timer runs while the player is away: it shoots at once when the player comes
// into range, then every attackSpeed + chargeTime + 0.2 in-game seconds.
TEST_F(Enemies_Attacks, TheArcherShootsAtOnceThenOnItsRhythm) {
  EnemyStatsData& kind = Kind("Bowman");
  kind.moveSpeed = 0.0f;
  kind.enemyTemplate.behaviour.attackSpeed = 3.0f;
  kind.enemyTemplate.behaviour.chargeTime = 0.5f;
  EnemyStats& archerEnemy = Spawn(kind, {30, 0, 0});  // out of range
  auto& archer = *archerEnemy.GetComponent<ArcherAttack>();
  StepInGame(10.0);
  EXPECT_EQ(GlobalEntitiesManager::ProjectileCount(), 0u);
  archerEnemy.transform().SetPosition({0, 5, 0});  // the player walks into range

  std::vector<double> shots;
  bool was = false;
  const double frame = kFrame * TimeManager::IN_GAME_SPEED_MOD();
  for (int i = 0; i < 600; ++i) {
    Step(1);
    if (archer.inShot && !was) shots.push_back(i * frame);
    was = archer.inShot;
  }
  ASSERT_GE(shots.size(), 3u);
  EXPECT_LT(shots[0], 0.1);
  EXPECT_NEAR(shots[1] - shots[0], 3.7, 0.05);
  EXPECT_NEAR(shots[2] - shots[1], 3.7, 0.05);
  EXPECT_EQ(State(archerEnemy).identifierList.back(), "Idle") << "it stands while the player is in range";
  EXPECT_GE(hits, 1) << "the arrows fly at the player";
}

// Spent arrows go back to their look's pool: an archer hitting a player who stands still
// shoots every time from the one arrow, and its later shots allocate nothing. Arrows cleared
// at once (as at a level-up) go back too, and the next shot takes one of them.
TEST_F(Enemies_Attacks, AnArchersSpentArrowsComeBackForItsNextShots) {
  EnemyStatsData& kind = Kind("Bowman");
  kind.moveSpeed = 0.0f;
  kind.enemyTemplate.behaviour.attackSpeed = 1.0f;  // a shot every 1.7 s, each flight under 1.3 s
  kind.enemyTemplate.behaviour.chargeTime = 0.5f;
  const EnemyProjectileData& look = kind.enemyTemplate.behaviour.projectile;
  Spawn(kind, {0, 5, 0});
  StepInGame(3.7);
  ASSERT_EQ(hits, 2);
  EXPECT_EQ(EnemyProjectilePool::CountAll(look), 1);

  // (The fake haptics keep a record of every pulse a hit gives.)
  if (auto* fake = dynamic_cast<platform::FakeHaptics*>(platform::Services::Get().haptics.get())) fake->pulses.reserve(64);
  engine::testing::AllocationCount::Start();
  StepInGame(5.1);
  const long allocated = engine::testing::AllocationCount::Stop();
  EXPECT_EQ(hits, 5);
  EXPECT_EQ(EnemyProjectilePool::CountAll(look), 1);
  EXPECT_EQ(allocated, 0);

  for (int i = 0; i < 300 && GlobalEntitiesManager::ProjectileCount() == 0; ++i) Step(1);
  ASSERT_EQ(GlobalEntitiesManager::ProjectileCount(), 1u) << "an arrow in flight";
  GlobalEntitiesManager::RemoveAllProjectiles();
  EXPECT_EQ(GlobalEntitiesManager::ProjectileCount(), 0u);
  StepInGame(3.2);
  EXPECT_EQ(hits, 6) << "the cleared arrow hurt nobody; the next one did";
  EXPECT_EQ(EnemyProjectilePool::CountAll(look), 1);
}

TEST_F(Enemies_Attacks, AFrozenArcherLoosesNothing) {
  EnemyStatsData& kind = Kind("Bowman");
  kind.moveSpeed = 0.0f;
  EnemyStats& archerEnemy = Spawn(kind, {0, 5, 0});
  auto& archer = *archerEnemy.GetComponent<ArcherAttack>();
  archer.SetInRange(true);
  State(archerEnemy).EnterState(S::Frozen, "Frozen");
  StepInGame(0.5);
  EXPECT_FALSE(archer.inShot) << "the freeze stays on top, so the range trigger is not asked again";
}

// A puddle bites a player standing in it at once and then once per in-game second, and has
// faded away after 5 in-game seconds.
TEST_F(Enemies_Attacks, GooBitesOncePerSecondUntilItHasFaded) {
  engine::GameObject& puddle = Fired(Look(0.8f), EnemyProjectiles::Goo, {0, 0, 0});
  puddle.GetComponent<Goo>()->Init(4.0f);
  engine::Ref<engine::GameObject> ref(&puddle);
  StepInGame(0.1);
  EXPECT_EQ(hits, 1);
  StepInGame(1.0);
  EXPECT_EQ(hits, 2);
  StepInGame(3.2);
  EXPECT_EQ(hits, 5);
  EXPECT_FLOAT_EQ(health->health, 80.0f);
  StepInGame(0.8);
  EXPECT_FALSE(ref);
  EXPECT_EQ(hits, 5);
}

TEST_F(Enemies_Attacks, AKilledSlimeLeavesGooAndARemovedOneLeavesNone) {
  EnemyStats& removed = Spawn(Kind("Slime"), {5, 5, 0});
  removed.HardDelete(false);
  Step(1);
  EXPECT_EQ(Puddles(), 0u);
  EnemyStats& killed = Spawn(Kind("Slime"), {5, -5, 0});
  killed.Die();
  Step(1);
  EXPECT_EQ(Puddles(), 1u);
}

// A faded puddle goes back to the pool and the next slime's death takes it again, armed afresh:
// full colour, an early bite and the whole fade ahead.
TEST_F(Enemies_Attacks, AFadedPuddleServesTheNextSlimeAsIfNew) {
  EnemyStatsData& kind = Kind("Slime");
  kind.moveSpeed = 0.0f;
  const EnemyProjectileData& look = kind.enemyTemplate.behaviour.projectile;
  // Each slime dies on the player and leaves the field, so only its puddle bites.
  auto dieHere = [&] {
    EnemyStats& slime = Spawn(kind, {0, 0, 0});
    slime.Die();
    slime.gameObject().SetActive(false);
  };
  dieHere();
  StepInGame(0.1);
  ASSERT_EQ(Puddles(), 1u);
  EXPECT_EQ(hits, 1) << "the player stands in it";
  StepInGame(5.2);
  EXPECT_EQ(Puddles(), 0u);
  EXPECT_EQ(EnemyProjectilePool::CountAllGoo(look), 1);
  const int bitten = hits;

  dieHere();
  StepInGame(0.1);
  EXPECT_EQ(EnemyProjectilePool::CountAllGoo(look), 1) << "the faded one came back";
  ASSERT_EQ(Puddles(), 1u);
  EXPECT_EQ(hits, bitten + 1) << "it bites at once again";
  Goo* goo = nullptr;
  for (engine::GameObject* go : player->scene()->GetRootGameObjects()) {
    for (Goo* g : go->GetComponentsInChildren<Goo>(false)) goo = g;
  }
  ASSERT_NE(goo, nullptr);
  EXPECT_GT(goo->sr->color().a, 0.9f);
  StepInGame(4.5);
  EXPECT_EQ(Puddles(), 1u) << "the whole fade lies ahead of a taken puddle";
  StepInGame(0.7);
  EXPECT_EQ(Puddles(), 0u);
}

// A strike marker hurts the player in its area 1.2 in-game seconds after it appears; one the
// player has left by then is harmless.
TEST_F(Enemies_Attacks, AStrikeMarkerHitsOnlyWhoIsStillInItsArea) {
  struct Case {
    bool leaves;
    int hits;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.leaves);
    hits = 0;
    player->transform().SetPosition({0, 0, 0});
    // Thrown from 3 units right of the player, its area reaching 6 units to its left.
    engine::GameObject& marker = Fired(Look(0.5f, 6.0f), EnemyProjectiles::Marker, {3, 0, 0});
    marker.GetComponent<MimiJrMarker>()->damage = 7.0f;
    engine::Ref<engine::GameObject> ref(&marker);
    StepInGame(1.0);
    EXPECT_EQ(hits, 0);
    if (c.leaves) player->transform().SetPosition({0, 4, 0});
    StepInGame(0.4);
    EXPECT_EQ(hits, c.hits);
    StepInGame(1.2);
    EXPECT_FALSE(ref);
  }
}

}  // namespace
