/*
 * Checks the snowflake's throw directions, its flight out and back, and the two ways it hurts: a
 * plain flake by contact, a final one only through the aura object it carries. The caster's own
 * timer is put out of reach, so flakes appear only when a test calls Shoot. Some hits are made by
 * calling the trigger methods directly, which keeps flight and physics out of the numbers; the
 * last test lets a flake really fly over an enemy.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/run/player/PlayerMovement.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/rebound/Snowflake.h"
#include "game/spells/rebound/SnowflakeBase.h"

namespace {

class Spells_Snowflake : public spell_testing::ReboundTest {
 protected:
  void SetUp() override {
    ReboundTest::SetUp();
    caster = &Take<SnowflakeBase>("Snowflake");
    // Keeps the caster from throwing by itself, so that at(0) is the flake the test asked for.
    caster->timer = 1e9f;
    movement->lastMoveDirection = {0, 1};  // walked up
  }
  void Clear() {
    for (Snowflake* f : Live<Snowflake>()) engine::DestroyImmediate(&f->gameObject());
  }
  SnowflakeBase* caster = nullptr;
};

TEST_F(Spells_Snowflake, FlakesSpreadByTheirOwnAmountAndTheExtraOnesRepeatTheFirstDirections) {
  struct Case {
    int amount, extra, electrician;
    std::vector<float> directions;  // before the jitter, in throw order
  };
  // The step is 360 / amount, whatever is thrown on top: 3 flakes stand 120 degrees apart, and the
  // extra fourth at 360 repeats the first. Spread over all four they would stand 90 apart. In the
  // second case the doubled throw goes round twice in steps of 180.
  const Case cases[] = {
      {3, 1, 1, {0, 120, 240, 360}},
      {2, 0, 2, {0, 180, 360, 540}},
  };
  engine::Random::InitState(4);
  for (const Case& c : cases) {
    Clear();
    caster->amount = c.amount;
    NeutralManager::inst->extraAmount = c.extra;
    SetBonusRebound::electrician = c.electrician == 2;
    caster->Shoot();
    const std::vector<Snowflake*> flakes = Live<Snowflake>();
    ASSERT_EQ(flakes.size(), c.directions.size());
    for (size_t i = 0; i < flakes.size(); ++i) {
      const float jitter = Turn(c.directions[i], flakes[i]->transform().rotation());
      EXPECT_GE(jitter, -10.0f) << i;
      EXPECT_LE(jitter, 9.0f) << i;
      EXPECT_EQ(jitter, std::round(jitter)) << "whole degrees";
    }
  }
}

TEST_F(Spells_Snowflake, ItShootsOutAtThreeTimesItsSpeedAndDriftsBackFasterAndFaster) {
  caster->amount = 1;
  caster->Shoot();
  engine::Ref<Snowflake> f = Live<Snowflake>().at(0);
  const float speed = f->speed;
  const engine::Vector3 a = f->transform().position();
  Step(1);
  EXPECT_NEAR((f->transform().position() - a).magnitude(), 3 * speed * kFrame, 1e-4f);
  // The range is used as a time here: the flake flies out for that many seconds and then turns.
  InGameSeconds(f->range);
  ASSERT_TRUE(f->returning);
  engine::Vector3 before = f->transform().position();
  Step(1);
  const float first = (f->transform().position() - before).magnitude();
  // The margin of one percent covers the little it may have gained since turning.
  EXPECT_NEAR(first, speed * kFrame, speed * kFrame * 0.01f) << "back at its base speed";
  InGameSeconds(0.5);
  before = f->transform().position();
  Step(1);
  // Half a second at a fifth per second makes about 1.1 times the first step; 1.08 leaves some
  // room.
  EXPECT_GT((f->transform().position() - before).magnitude(), first * 1.08f) << "a fifth faster a second";
  InGameSeconds(5.0);
  EXPECT_FALSE(f) << "gone at the player";
}

TEST_F(Spells_Snowflake, AHitChillsAndTheFinalFlakeHitsOnlyThroughItsAura) {
  caster->amount = 1;
  caster->Shoot();
  Snowflake& plain = *Live<Snowflake>().at(0);
  EnemyStats& e = Post({10, 0, 0});  // off its path: only the hits the test makes
  float before = e.health;
  plain.OnTriggerEnter2D(Col(e));
  EXPECT_NEAR(Lost(e, before), plain.damage, 1e-3f);
  EXPECT_EQ(S(e).GetChillStacks(), caster->GetChillAmount());

  // The plain flake must go first, or at(0) could still be that one. Its reference is dead from
  // here on.
  Clear();
  caster->OnFinal();
  caster->Shoot();
  Snowflake& final = *Live<Snowflake>().at(0);
  ASSERT_TRUE(final.finalGO->activeSelf());
  auto& aura = *final.finalGO->GetComponent<SnowflakeFinal>();
  before = e.health;
  final.OnTriggerEnter2D(Col(e));
  EXPECT_EQ(e.health, before) << "no contact damage";
  // Half the damage on entering, then each second while inside.
  aura.OnTriggerEnter2D(Col(e));
  EXPECT_NEAR(Lost(e, before), 0.5f * final.damage, 1e-3f);
  ASSERT_EQ(aura.enemiesInRange.size(), 1u);
  // Sets the next tick a full second ahead: nothing may happen after 0.5 s, and at 1.05 s a second
  // half hit brings the total to the flake's whole damage.
  aura.timer = 1.0f;
  InGameSeconds(0.5);
  EXPECT_NEAR(Lost(e, before), 0.5f * final.damage, 1e-3f);
  InGameSeconds(0.55);
  EXPECT_NEAR(Lost(e, before), 1.0f * final.damage, 1e-3f);
  // Killed by its entry hit: never listed.
  EnemyStats& weak = Post({-10, 0, 0}, 0.5f);
  aura.OnTriggerEnter2D(Col(weak));
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(aura.enemiesInRange.size(), 1u);
  aura.OnTriggerExit2D(Col(e));
  EXPECT_TRUE(aura.enemiesInRange.empty());
}

}  // namespace

namespace {

// The aura has a body of its own: what it meets is the aura's alone, and the flake under it
// does not strike.
TEST_F(Spells_Snowflake, AFinalFlakeFlyingOverAnEnemyHurtsItThroughTheAuraOnly) {
  caster->amount = 1;
  caster->OnFinal();
  EnemyStats& e = Post({0, 2.5f, 0});
  Step(2);
  caster->Shoot();
  const float damage = Live<Snowflake>().at(0)->damage;
  const float before = e.health;
  // Long enough to reach the enemy 2.5 above, too short for the aura's tick after a second. A
  // strike by the flake itself would bring the loss to 1.5 times the damage.
  InGameSeconds(0.3);
  EXPECT_NEAR(Lost(e, before), 0.5f * damage, 1e-3f) << "one entry hit of the aura";
}

}  // namespace
