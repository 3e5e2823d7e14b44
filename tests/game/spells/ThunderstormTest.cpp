/*
 * Drives the thunderstorm caster frame by frame and checks its pulsing range, the strikes of a
 * single cloud and the turning of its two rings. The fixture picks the spell, and the tests then
 * set the caster's fields, wait until the wanted number of clouds is out, and hand contacts to a
 * cloud directly. Strikes are read back from the holder under StormTalent::inst, the same shared
 * object whose overload flag the ring test switches on.
 */
#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/skills/talents/StormTalent.h"
#include "game/skills/talents/StormStrike.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/ThunderStormBase.h"
#include "game/spells/orbital/Thunderstorm.h"

namespace {

using engine::Vector3;

class Spells_Thunderstorm : public spell_testing::OrbitalTest<ThunderStormBase> {
 protected:
  void SetUp() override {
    OrbitalTest::SetUp();
    Pick("Thunderstorm");
  }
  // The lightning looks showing now, oldest first.
  static std::vector<StormStrike*> Strikes() {
    // Gives an empty list while the talent or its holder does not exist, so a test can ask before
    // the first strike.
    if (!StormTalent::inst || !StormTalent::inst->strikeHolder) return {};
    return StormTalent::inst->strikeHolder->gameObject().GetComponentsInChildren<StormStrike>(false);
  }
};

TEST_F(Spells_Thunderstorm, TheRadiusBreathesBetweenOfTheRangeAndHoldsWhilePaused) {
  const float range = caster->range;
  float low = 1e9f, high = 0.0f;
  const double breath = 2.0 / caster->GetSpeed();
  // One breath lasts 2 / GetSpeed() seconds, so at 60 frames a second this covers two whole
  // breaths and meets both extremes wherever the pulse began.
  for (int i = 0; i < static_cast<int>(breath * 60.0 * 2.0); ++i) {
    Step(1);
    low = std::min(low, caster->GetRange());
    high = std::max(high, caster->GetRange());
  }
  EXPECT_NEAR(low, 0.81f * range, 0.01f * range);
  EXPECT_NEAR(high, 1.21f * range, 0.01f * range);

  StepSeconds(breath / 4);  // halfway up or down, where it moves fastest
  const float held = caster->rangeMod;
  TimeScaleManager::SetTimeScale(0.0f, "Test");
  StepSeconds(1.0);
  // Compared exactly, since at a time scale of 0 not even a rounding step may be added.
  EXPECT_EQ(caster->rangeMod, held);
  TimeScaleManager::SetTimeScale(1.0f, "Test");
  StepSeconds(0.1);
  EXPECT_NE(caster->rangeMod, held);
}

TEST_F(Spells_Thunderstorm, ACloudStrikesItsChargeThenHidesAndIgnoresContactsWhileRecharging) {
  caster->amount = 1;
  caster->numberOfStrikes = 3;
  StepUntilCount(1);
  auto& cloud = At<Thunderstorm>(0);
  ASSERT_EQ(cloud.numberOfStrikes, 3);
  for (int i = 0; i < 3; ++i) {
    EnemyStats& e = Enemy({30.0f + 3.0f * static_cast<float>(i), 30, 0});
    cloud.OnTriggerEnter2D(e.GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(e.health, 1000.0f - caster->GetDamage()) << i;
    const std::vector<StormStrike*> strikes = Strikes();
    // No frame passes between the hits, so each earlier strike is still showing and the count
    // equals the hits so far. It must hold before back() is read.
    ASSERT_EQ(strikes.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(strikes.back()->transform().position(), e.transform().position()) << "at the enemy";
    EXPECT_FLOAT_EQ(strikes.back()->speed, 1.0f) << "a small strike";
  }
  EXPECT_TRUE(cloud.recharging);
  EXPECT_FALSE(cloud.sprite->activeSelf());
  EnemyStats& late = Enemy({50, 30, 0});
  cloud.OnTriggerEnter2D(late.GetComponent<engine::Collider2D>());
  EXPECT_FLOAT_EQ(late.health, 1000.0f);
  // The caster's attack speed serves as the recharge time here. The extra 0.1 s steps past its
  // end.
  StepSeconds(caster->AttackSpeed() + 0.1);
  EXPECT_FALSE(cloud.recharging);
  EXPECT_TRUE(cloud.sprite->activeSelf());
  EXPECT_EQ(cloud.numberOfStrikes, 3);
}

TEST_F(Spells_Thunderstorm, OverloadDoublesBothRingsAndTheOuterTurnsTheOtherWayFarther) {
  caster->amount = 2;
  caster->OnFinal();
  StepUntilCount(2);
  for (int i = 0; i < 10; ++i) Step(1);
  ASSERT_EQ(caster->outerStorms.size(), 2u);
  StormTalent::inst->overload = true;
  for (int i = 0; i < 10; ++i) Step(1);
  EXPECT_EQ(caster->orbitals.size(), 4u);
  EXPECT_EQ(caster->outerStorms.size(), 4u);
  const Vector3 c = caster->transform().position();
  const Vector3 inner = caster->orbitals[0]->transform().position() - c;
  const Vector3 outer = caster->outerStorms[0]->transform().position() - c;
  EXPECT_NEAR(outer.magnitude(), 1.5f * inner.magnitude(), 1e-3f);
  const float a0 = std::atan2(outer.y, outer.x);
  const float i0 = std::atan2(inner.y, inner.x);
  Step(1);
  const Vector3 inner1 = caster->orbitals[0]->transform().position() - c;
  const Vector3 outer1 = caster->outerStorms[0]->transform().position() - c;
  // The remainder folds the difference into half a turn either way, so a step across the seam of
  // atan2 keeps its sign: from 3.13 to -3.13 the plain difference is -6.26, the folded one about
  // +0.02.
  EXPECT_GT(std::remainder(std::atan2(inner1.y, inner1.x) - i0, 6.2831853f), 0.0f) << "inner: counter-clockwise";
  EXPECT_LT(std::remainder(std::atan2(outer1.y, outer1.x) - a0, 6.2831853f), 0.0f) << "outer: clockwise";
}

}  // namespace
