/*
 * Tests lightning strikes singly and as casts: their reach, spacing, choice of enemies, fade, and
 * the sparks of the final form. Row lays out enemies for whole casts, StrikeTimes records when
 * each strike appears, and Strike places one by hand so that its size and damage are known.
 * Strikes stay alive while they fade, which the counting of live strikes relies on. A test that
 * casts repeatedly must therefore let the old ones go first.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/radial/LightningBolt.h"
#include "game/spells/radial/LightningBoltBase.h"
#include "game/spells/radial/RadialTemplates.h"
#include "RadialFixture.h"

namespace {

class Spells_LightningBolt : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    caster = Start<LightningBoltBase>("Lightning Bolt");
    ASSERT_TRUE(caster);
  }
  // Enemies in a row far enough apart that one strike hits one of them.
  std::vector<EnemyStats*> Row(int n, float health = 1000.0f) {
    std::vector<EnemyStats*> out;
    // Six apart from x = -12, so a row of six runs to x = 18.
    for (int i = 0; i < n; ++i) out.push_back(&Enemy({-12.0f + 6.0f * static_cast<float>(i), 4, 0}, health));
    Settle();
    return out;
  }
  // In-game seconds from the cast to each strike.
  std::vector<double> StrikeTimes(double over) {
    std::vector<double> times;
    // The live count only grows while no strike has faded. The last of four falls at about 0.45 s
    // and the first fades at 0.75 s, so none is missed; later drops add nothing.
    size_t seen = 0;
    caster->Spawn(false);
    for (double t = 0.0; t < over; t += kFrame) {
      const size_t now = Live<LightningBolt>().size();
      for (; seen < now; ++seen) times.push_back(t);
      Step(1);
    }
    return times;
  }
  // A strike of 20 placed by hand.
  LightningBolt& Strike(engine::Vector3 at, float size) {
    engine::GameObject& go = engine::Instantiate(engine::Prefabs::Get(RadialTemplates::kLightningBolt), at);
    auto* strike = go.GetComponent<LightningBolt>();
    // Set ahead of Init because Init strikes on the spot: callers read the lost health without a
    // step in between.
    strike->skillData = caster->skillData;
    strike->Init(20.0f, size, false);
    return *strike;
  }
  LightningBoltBase* caster = nullptr;
};

// At size 1 the reach is 2.5 + 0.36 = 2.86, between the enemies at 2.7 and 3.0. At size 0.4 it is
// 1.0 + 0.36 = 1.36, between 1.2 and 1.5.
TEST_F(Spells_LightningBolt, AStrikeHitsEverythingWithinTwoAndAHalfTimesItsSize) {
  struct Case {
    float size;
    float x;  // of an enemy beside the struck spot
    bool hit;
  };
  // A grunt's body reaches 0.36 beyond its centre.
  const Case cases[] = {{1.0f, 2.7f, true}, {1.0f, 3.0f, false}, {0.4f, 1.2f, true}, {0.4f, 1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.x);
    EnemyStats& beside = Enemy({c.x, 4, 0});
    Settle();
    LightningBolt& strike = Strike({0, 4, 0}, c.size);
    EXPECT_FLOAT_EQ(Lost(beside), c.hit ? 20.0f : 0.0f);
    EXPECT_FLOAT_EQ(strike.transform().localScale().y, c.size);
    beside.gameObject().SetActive(false);
  }

  // The fire-storm factor on a burning enemy is the strike's own.
  LightningBolt& strike = Strike({0, -8, 0}, 1.0f);
  EnemyStats& burning = Enemy({20, 0, 0});
  SB_Firestorm().OnPick();
  // The bonus is already picked here, so it takes the burn as well to raise 20 to 30, a factor of
  // 1.5.
  EXPECT_FLOAT_EQ(strike.GetDamage(&burning), 20.0f) << "not burning yet";
  ExtentionMethods::ApplyBurn(&burning, 1);
  EXPECT_FLOAT_EQ(strike.GetDamage(&burning), 30.0f);
  EXPECT_FLOAT_EQ(strike.GetDamage(), 20.0f) << "without an enemy";
}

TEST_F(Spells_LightningBolt, StrikesFallOnDistinctEnemiesSpreadOverAboutSixTenthsOfASecond) {
  struct Case {
    int amount;
    bool overload;
    int strikes;
  };
  // Overload doubles 2 strikes to 4. The row of six is larger than any of these counts, so hitting
  // each enemy once is a matter of choice and not forced by the numbers.
  const Case cases[] = {{4, false, 4}, {2, true, 4}, {3, false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    StormTalent::inst->overload = c.overload;
    caster->amount = c.amount;
    std::vector<EnemyStats*> row = Row(6);
    const std::vector<double> at = StrikeTimes(1.0);
    ASSERT_EQ(at.size(), static_cast<size_t>(c.strikes));
    for (size_t i = 1; i < at.size(); ++i) {
      // Four strikes come about 0.15 s apart and three about 0.2 s. The allowance is a sixth of
      // the gap, plus a frame because times are sampled once per frame.
      EXPECT_NEAR(at[i] - at[i - 1], 0.6 / c.strikes, 0.1 / c.strikes + kFrame) << "strike " << i;
    }
    int struck = 0;
    for (EnemyStats* e : row) struck += Lost(*e) > 0.0f ? 1 : 0;
    EXPECT_EQ(struck, c.strikes) << "each enemy once";
    // Lets the last strikes fade, since StrikeTimes starts counting from zero and would take
    // leftovers for new ones.
    StepSeconds(1.0);
    for (EnemyStats* e : row) e->gameObject().SetActive(false);
    Settle();
  }
}

TEST_F(Spells_LightningBolt, OnlyACastThatFindsNobodyForItsFirstStrikeRetriesInASecond) {
  caster->amount = 4;
  caster->timer = 0.0f;
  Step(1);  // the timer ran out: the interval, then a cast into an empty field
  EXPECT_FLOAT_EQ(caster->timer, RadialBase::kRetry);
  EXPECT_TRUE(Live<LightningBolt>().empty());

  // Two enemies for an amount of 4: the first strike finds a target, so running out later does not
  // count as a failed cast.
  Row(2);
  caster->timer = 0.0f;
  Step(1);
  EXPECT_NEAR(caster->timer, caster->GetAttackSpeed(), 1e-4f) << "a cast that ran out of enemies keeps its interval";
  StepSeconds(0.5);
  // After half a second both strikes are out and neither has reached the end of its fade.
  EXPECT_EQ(Live<LightningBolt>().size(), 2u);
}

TEST_F(Spells_LightningBolt, TheStrikeFadesInThreeQuartersOfASecondAndHoldsWhilePaused) {
  caster->amount = 1;
  Row(1);
  caster->Spawn(false);
  LightningBolt* strike = Live<LightningBolt>().front();
  engine::Ref<LightningBolt> alive(strike);
  StepSeconds(0.3);
  // After 0.3 of 0.75 s the alpha should be about 0.6.
  EXPECT_NEAR(strike->sr->color().a, 1.0f - 0.3f / 0.75f, 0.03f);
  engine::Time::SetTimeScale(0.0f);
  Step(1);  // the step it was waiting for
  const float alpha = strike->sr->color().a;
  StepSeconds(2.0);
  EXPECT_TRUE(alive);
  EXPECT_FLOAT_EQ(strike->sr->color().a, alpha);
  engine::Time::SetTimeScale(1.0f);
  // With the pause left out, 0.3 + 0.5 = 0.8 s have passed, just over the fade time.
  StepSeconds(0.5);
  EXPECT_FALSE(alive);
}

TEST_F(Spells_LightningBolt, AFinalStrikesSparksBounceOnlyOffEnemiesTheyLeaveAlive) {
  caster->amount = 1;
  caster->OnFinal();
  Row(1);
  caster->Spawn(false);
  std::vector<LightningboltFinal*> sparks = Live<LightningboltFinal>();
  ASSERT_EQ(sparks.size(), 5u);
  LightningboltFinal& spark = *sparks.front();
  engine::Ref<LightningboltFinal> alive(&spark);
  // Leaves a single spark, so that the others cannot disturb the enemies or the counts.
  for (size_t i = 1; i < sparks.size(); ++i) engine::Destroy(sparks[i]->gameObject());
  const engine::Vector3 home{10, -10, 0};
  spark.transform().SetPosition(home);
  Step(1);

  // Kills leave its course and bounces as they were.
  spark.transform().SetRotation(33.0f);
  // The victims have 1 health and stand far from the spark, so these direct calls are its only
  // contacts.
  for (int i = 0; i < 3; ++i) spark.OnTriggerEnter2D(Body(Enemy({-25, 0, 0}, 1.0f)));
  EXPECT_EQ(spark.bounces, 5);
  EXPECT_FLOAT_EQ(spark.transform().rotation(), 33.0f);

  // Each hit it survives turns it up at the closest enemy it has not hit yet.
  EnemyStats& next = Enemy(home + engine::Vector3{0, 6, 0});
  Settle();
  for (int i = 1; i <= 5; ++i) {
    // A fresh enemy each time, 35 or more from home, so the unhit one 6 above the spark stays the
    // closest choice.
    EnemyStats& tough = Enemy({-25, -14.0f + 5.0f * static_cast<float>(i), 0});
    // The step at the end of each round moves the spark, so it is put back before the next hit.
    spark.transform().SetPosition(home);
    spark.OnTriggerEnter2D(Body(tough));
    EXPECT_EQ(spark.bounces, 5 - i);
    const engine::Vector3 to = next.transform().position();
    // The angle runs from the target back to the spark, and 90 more turns it into the rotation of
    // the up axis. With the target straight above it is -90 + 90 = 0.
    const float up = std::atan2(home.y - to.y, home.x - to.x) * engine::Mathf::Rad2Deg + 90.0f;
    EXPECT_NEAR(spark.transform().rotation(), up, 1e-3f) << "hit " << i;
    Step(1);
    EXPECT_EQ(static_cast<bool>(alive), i < 5) << "gone after its fifth hit that did not kill, not before: " << i;
    // The spark reference is dead once the Ref turns false, so the loop must not touch it again.
    if (!alive) break;
  }
  next.gameObject().SetActive(false);
}

}  // namespace
