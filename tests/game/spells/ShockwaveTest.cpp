/*
 * Casts shockwaves by calling Spawn on the caster, mostly without waiting for its timer, and
 * checks the cone's outline, whom it hits, the knockback factor and the mark a final wave leaves
 * on survivors. Enemies are placed first and settled, then a wave is spawned and stepped, and the
 * losses are read. The outline is taken straight from the collider path of the latest wave.
 */
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/enemies/statuses/SlowStatus.h"
#include "game/run/layers/RunLayers.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/spells/radial/Shockwave.h"
#include "game/spells/radial/ShockwaveBase.h"
#include "RadialFixture.h"

namespace {

class Spells_Shockwave : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    caster = Start<ShockwaveBase>("Shockwave");
    ASSERT_TRUE(caster);
    caster->range = 5.0f;
  }
  // Call it only after a Spawn that made a wave: back() on an empty list is undefined.
  Shockwave& Last() { return *Live<Shockwave>().back(); }
  ShockwaveBase* caster = nullptr;
};

TEST_F(Spells_Shockwave, TheConeWidensWithSizeUpTo359DegreesAndASmallOneIsTwoFifthsOfItAllRound) {
  struct Case {
    float sizeMod;
    bool ragnarok;
    float angle, reach;
  };
  // The angle is 60 degrees times sizeMod, capped at 359: 7 x 60 = 420 becomes 359. The small wave
  // takes two fifths of both values: 60 to 24 degrees, 5 to 2 in reach.
  const Case cases[] = {{1.0f, false, 60, 5}, {2.0f, false, 120, 5}, {7.0f, false, 359, 5}, {1.0f, true, 24, 2}};
  Standing({0, 6, 0});
  Settle();
  for (const Case& c : cases) {
    caster->sizeMod = c.sizeMod;
    caster->Spawn(c.ragnarok);
    const std::vector<engine::Vector2>& p = Last().col->GetPath(0);
    ASSERT_EQ(p.size(), 6u);
    const float from = std::atan2(p[0].y, p[0].x) * engine::Mathf::Rad2Deg;
    const float to = std::atan2(p[4].y, p[4].x) * engine::Mathf::Rad2Deg;
    // Angles from atan2 wrap at 180, so the difference is brought back to 0..360. For the 359
    // degree cone the arc runs from -89.5 to 269.5, which atan2 reads as -90.5: the difference is
    // -1, and adding 360 gives 359.
    float spread = std::remainder(to - from, 360.0f);
    if (spread < 0.0f) spread += 360.0f;
    EXPECT_NEAR(spread, c.angle, 1e-2f) << c.sizeMod << " " << c.ragnarok;
    EXPECT_NEAR(std::remainder(from + spread / 2.0f, 360.0f), 90.0f, 1e-2f) << "centred on the wave's up";
    // Points 0 to 4 lie along the arc, so point 2 is its middle, straight ahead at full reach;
    // point 5 closes the cone at the hero.
    EXPECT_NEAR(p[2].magnitude(), c.reach, 1e-4f);
    EXPECT_EQ(p[5], (engine::Vector2{0, 0}));
  }
}

TEST_F(Spells_Shockwave, AWideConeReachesBehindTheHeroAndEverythingInItIsHitPushedAndSlowed) {
  EnemyStats& ahead = Standing({0, 2.5f, 0});  // the closest: the cone points at it
  EnemyStats& backSide = Standing({3.0f * std::sin(2.27f), 3.0f * std::cos(2.27f), 0});  // 130 degrees off
  EnemyStats& straightBack = Standing({0, -3, 0});
  Settle();
  caster->sizeMod = 1.0f;
  caster->Spawn(false);  // 60 degrees
  Step(1);
  EXPECT_GT(Lost(ahead), 0.0f);
  EXPECT_EQ(Lost(backSide), 0.0f);

  // Refilled, so that what the first wave took does not count in the checks of the second.
  for (EnemyStats* e : {&ahead, &backSide, &straightBack}) e->health = 1000.0f;
  // Half of 300 is 150 degrees to either side: the enemy 130 degrees off is now inside, the one at
  // 180 still outside.
  caster->sizeMod = 5.0f;  // 300 degrees: all round but a gap behind
  caster->Spawn(false);
  Step(1);
  for (EnemyStats* e : {&ahead, &backSide}) {
    EXPECT_GT(Lost(*e), 0.0f);
    EXPECT_TRUE(Status(*e).slowS->isSlowed);
  }
  EXPECT_EQ(Lost(straightBack), 0.0f) << "in the 60 degrees left out";
}

TEST_F(Spells_Shockwave, WithoutATargetNothingIsCastAndTheTimerKeepsItsInterval) {
  // Zero makes the cast due in the very next step; the failed attempt still has to wind the timer
  // up again.
  caster->timer = 0.0f;
  Step(1);
  EXPECT_TRUE(Live<Shockwave>().empty());
  EXPECT_NEAR(caster->timer, caster->GetAttackSpeed(), 1e-4f);
}

TEST_F(Spells_Shockwave, TheKnockbackFollowsTheArcaneEffect) {
  const float plain = caster->GetKnockback();
  ArcaneTalent::effectMod = 1.5f;
  EXPECT_FLOAT_EQ(caster->GetKnockback(), plain * 1.5f);
}

TEST_F(Spells_Shockwave, AFinalWavesMarkHitsEachEnemyItBumpsIntoForThreeTimesItsDamageOncePerCollision) {
  caster->OnFinal();
  caster->damage = 10.0f;
  caster->knockbackForce = 0.0f;  // the test moves the marked enemy itself
  EnemyStats& frail = Standing({0, 3, 0}, 1.0f);
  EnemyStats& marked = Standing({1, 3, 0});
  Settle();
  // The wave deals 10: the frail enemy with 1 health dies of it, the other survives and carries
  // the mark.
  caster->Spawn(false);
  Step(1);
  EXPECT_EQ(frail.GetComponent<ShockwaveFinal>(), nullptr) << "killed: no mark";
  ShockwaveFinal* mark = marked.GetComponent<ShockwaveFinal>();
  ASSERT_NE(mark, nullptr);
  // The mark hears of bumps through the body's collision callbacks, so the enemy layer has to be
  // in its mask while the mark lasts.
  EXPECT_TRUE(Body(marked)->callbackLayers() & RunLayers::Bit(RunLayers::Enemy));
  const float damage = Last().damage;

  // Pushed into another enemy: one hit per new collision.
  EnemyStats& bumped = Standing({8, 3, 0});
  Settle();
  marked.transform().SetPosition({7.5f, 3, 0});
  StepSeconds(0.1);
  // Dividing by the enemy's own damage factor leaves the raw hit, which must be three times the
  // wave's damage.
  EXPECT_NEAR(Lost(bumped) / bumped.GetDamageTaken(), damage * 3.0f, 1e-2f);
  StepSeconds(0.1);
  EXPECT_NEAR(Lost(bumped) / bumped.GetDamageTaken(), damage * 3.0f, 1e-2f) << "still touching: no more";

  // The mark removes itself during the wait, so the raw pointer must not be used after it; the Ref
  // turns false instead.
  engine::Ref<ShockwaveFinal> alive(mark);
  StepSeconds(1.0);
  EXPECT_FALSE(alive) << "a second of marking";
  EXPECT_FALSE(Body(marked)->callbackLayers() & RunLayers::Bit(RunLayers::Enemy)) << "quiet again";
}

}  // namespace
