/*
 * Checks two missile spells: a ring of burning bolts sent out over time by a coroutine, and a fan
 * of icicles fired at once along the hero's walk. Both read their missiles from the caster's
 * container and compare rotations in degrees, where 0 is up and clockwise is negative. Hits are
 * made by passing enemy bodies to the missile's trigger method, so the order of the calls is the
 * order of the hits. Set bonuses are static values that the tests set before firing.
 */
#include <algorithm>
#include <vector>

#include "engine/random/Random.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/run/player/PlayerMovement.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/missile/BlazingVolley.h"
#include "game/spells/missile/BlazingVolleyBase.h"
#include "game/spells/missile/Icicle.h"
#include "game/spells/missile/IcicleBase.h"
#include "MissileFixture.h"

namespace {

// Seeds the shared generator so that its next draw of whole degrees is `degrees`.
void NextDegreesAre(int degrees) {
  // Tries seeds from 1 upwards until the first draw matches, then seeds again, because the trial
  // has used up that draw. It ends only for a value that the draw can give, so `degrees` must lie
  // from 0 to 359.
  for (uint64_t seed = 1;; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::Range(0, 360) == degrees) {
      engine::Random::InitState(seed);
      return;
    }
  }
}

class Spells_BlazingVolley : public missile_testing::MissileTest {
 protected:
  void SetUp() override {
    MissileTest::SetUp();
    caster = Start<BlazingVolleyBase>("Blazing Volley");
    ASSERT_TRUE(caster);
  }
  std::vector<BlazingVolley*> Bolts() const { return Live<BlazingVolley>(*caster->container); }
  BlazingVolleyBase* caster = nullptr;
};

TEST_F(Spells_BlazingVolley, ARingGoesOutClockwiseFromARandomStartOverHalfASecond) {
  caster->projectiles = 4;
  NextDegreesAre(10);
  caster->StartCoroutine(caster->SpawnWave());  // no enemy on the field: it fires all the same
  // The coroutine runs up to its first wait as soon as it is started, so the first bolt is out
  // before any frame.
  ASSERT_EQ(Bolts().size(), 1u);
  Step(5);  // 0.104 in-game s
  EXPECT_EQ(Bolts().size(), 1u);
  Step(3);  // 0.15
  EXPECT_EQ(Bolts().size(), 2u) << "0.125 in-game seconds apart";
  // Half a second over 4 bolts puts them at 0, 0.125, 0.25 and 0.375 s. This wait carries the time
  // past the last one.
  StepInGame(0.3);
  const std::vector<BlazingVolley*> ring = Bolts();
  ASSERT_EQ(ring.size(), 4u);
  // The start drawn as 10 counts clockwise, so it becomes -10, and each bolt follows 360 / 4 = 90
  // degrees further on.
  const float expected[] = {-10, -100, -190, -280};
  for (size_t i = 0; i < ring.size(); ++i) EXPECT_NEAR(Turn(expected[i], ring[i]->transform().rotation()), 0.0f, 1e-3f);
}

TEST_F(Spells_BlazingVolley, TheFinalSetsPiercingToFourDoubledByTheAstronomer) {
  caster->piercing = 1;
  caster->projectiles = 1;
  caster->OnFinal();
  for (bool astronomer : {false, true}) {
    SetBonusMissile::astronomerSetBonus = astronomer;
    caster->StartCoroutine(caster->SpawnWave());
    // Each pass adds one bolt, so the last in the list is the one just fired. The final replaces
    // the piercing of 1 set above and does not add to it, or this would be 5.
    EXPECT_EQ(Bolts().back()->pierceAmount, astronomer ? 8 : 4);
  }
}

TEST_F(Spells_BlazingVolley, BoltsBurnWhatOutlivesTheirHitAndStopAtTheirPiercing) {
  int burns = 0;
  FireStatus::OnApply += [&](FireStatus&, bool) { ++burns; };
  caster->projectiles = 1;
  caster->piercing = 2;
  caster->burnApplied = 2;
  caster->extraBurnApplied = 1;
  caster->StartCoroutine(caster->SpawnWave());
  BlazingVolley* bolt = Bolts().front();
  EnemyStats& frail = Enemy({20, 0, 0}, 1.0f);
  EnemyStats& tough = Enemy({20, 2, 0});
  bolt->OnTriggerEnter2D(Body(frail));
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(burns, 0) << "a kill burns nothing";
  bolt->OnTriggerEnter2D(Body(tough));
  EXPECT_EQ(burns, 1);
  // The stacks are burnApplied plus extraBurnApplied: 2 + 1 = 3.
  EXPECT_EQ(Status(tough).fireS->fireStacks, 3);
  // The killing hit on the frail enemy counted as well, so the piercing of 2 is spent here.
  EXPECT_TRUE(bolt->isDestroyed) << "used up at its second hit";
}

class Spells_Icicle : public missile_testing::MissileTest {
 protected:
  void SetUp() override {
    MissileTest::SetUp();
    caster = Start<IcicleBase>("Icicle");
    ASSERT_TRUE(caster);
    movement->lastMoveDirection = {0.0f, 1.0f};  // walking up: the fan's centre is 0 degrees
  }
  std::vector<float> FanTurns() const {
    std::vector<float> turns;
    for (Icicle* i : Live<Icicle>(*caster->container)) turns.push_back(Turn(0.0f, i->transform().rotation()));
    // Sorted, so the tests compare the shape of the fan and do not depend on the order in which
    // the icicles were made.
    std::sort(turns.begin(), turns.end());
    return turns;
  }
  IcicleBase* caster = nullptr;
};

TEST_F(Spells_Icicle, FansAlongTheWalkTwiceAsWideWithTheIceSlinger) {
  caster->projectiles = 3;
  SetBonusFrost::iceSlingerMod = 2;
  caster->Fire();
  const std::vector<float> turns = FanTurns();
  // The bonus doubles 3 icicles to 6 and keeps them 15 degrees apart, so the fan runs from -37.5
  // to 37.5, centred on the walk.
  const std::vector<float> expected = {-37.5f, -22.5f, -7.5f, 7.5f, 22.5f, 37.5f};
  ASSERT_EQ(turns.size(), expected.size());
  for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], expected[i], 1e-3f);
}

TEST_F(Spells_Icicle, TheFinalAimsASecondFanAtTheClosestEnemyWhenThereIsOne) {
  caster->projectiles = 2;
  caster->OnFinal();
  caster->Fire();
  EXPECT_EQ(FanTurns().size(), 2u) << "no enemy: only the walking fan";
  // Clears the first fan, so that only icicles of the next shot are counted. The frame stepped
  // below lets the removal take effect.
  for (Icicle* i : Live<Icicle>(*caster->container)) i->Destroy();
  Enemy({6, 0, 0});  // to the right: an aim of -90 degrees
  Step(1);
  caster->timer = kHold;
  caster->Fire();
  const std::vector<float> turns = FanTurns();
  // Each fan has two icicles 7.5 degrees either side of its centre, one pair around -90 and the
  // other around 0.
  const std::vector<float> expected = {-97.5f, -82.5f, -7.5f, 7.5f};
  ASSERT_EQ(turns.size(), expected.size());
  for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], expected[i], 1e-3f);
}

TEST_F(Spells_Icicle, ShattersFrozenEnemiesAndChillsTheRestPassingThroughAll) {
  caster->projectiles = 1;
  caster->chillAmount = 4;
  caster->Fire();
  Icicle* icicle = Live<Icicle>(*caster->container).front();
  EnemyStats& frozen = Enemy({20, 0, 0});
  EnemyStats& warm = Enemy({20, 2, 0});
  Status(frozen).BecomeFrozen(false);
  ASSERT_TRUE(Status(frozen).IsFrozen());
  icicle->OnTriggerEnter2D(Body(frozen));
  icicle->OnTriggerEnter2D(Body(warm));
  const float hit = icicle->damage;
  // A frozen enemy takes ten times the icicle's damage, a warm one the plain amount.
  EXPECT_FLOAT_EQ(1000.0f - frozen.health, 10.0f * hit);
  EXPECT_FLOAT_EQ(1000.0f - warm.health, hit);
  EXPECT_FALSE(Status(frozen).IsFrozen()) << "the freeze breaks";
  EXPECT_EQ(Status(frozen).chillS->GetChillStacks(), 0) << "instead of a chill";
  EXPECT_EQ(Status(warm).chillS->GetChillStacks(), 4);
  EXPECT_FALSE(icicle->isDestroyed) << "never used up by hits";
}

TEST_F(Spells_Icicle, StepZeroTakesItsAttackSpeedOffTheIntervalsFactor) {
  const float interval = caster->GetAttackSpeed();
  const SpellUpgradeData& step = caster->spellStatsData->upgradeData[0];
  caster->OnUpgrade(0);
  caster->OnUpgrade(0);
  // The steps subtract from 1 and do not compound: with a step of 0.1, two of them give 0.8 and
  // not 0.81.
  EXPECT_FLOAT_EQ(caster->negativeAttackSpeedMod, 1.0f - 2.0f * step.attackSpeedMod);
  EXPECT_FLOAT_EQ(caster->GetAttackSpeed(), interval * caster->negativeAttackSpeedMod);
}

}  // namespace
