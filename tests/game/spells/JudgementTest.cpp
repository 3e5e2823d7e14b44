/*
 * Checks the blades a caster throws: how they fan out, and the course of one blade through
 * out-flight, turn, homing and fade. The caster's own timer is pushed far ahead, so blades come
 * only from the explicit Shoot calls. Single-blade tests keep a Ref, because the blade ends its
 * own life and must be tested before each read. Their waits are built from the blade's range,
 * which counts in-game seconds of out-flight.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/player/PlayerMovement.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/rebound/Judgement.h"
#include "game/spells/rebound/JudgementBase.h"

namespace {

class Spells_Judgement : public spell_testing::ReboundTest {
 protected:
  void SetUp() override {
    ReboundTest::SetUp();
    caster = &Take<JudgementBase>("Judgement");
    caster->timer = 1e9f;
    movement->lastMoveDirection = {0, 1};  // walked up: the walking angle is 0
  }
  std::vector<float> Fan() const {
    std::vector<float> turns;
    for (Judgement* j : Live<Judgement>()) turns.push_back(Turn(0.0f, j->transform().rotation()));
    // Sorting makes the comparison independent of the order in which the blades were created.
    std::sort(turns.begin(), turns.end());
    return turns;
  }
  JudgementBase* caster = nullptr;
};

TEST_F(Spells_Judgement, BladesFanFifteenDegreesApartAndTheFinalSpreadsTwiceAsManyRoundTheCircle) {
  struct Case {
    int amount;
    bool final;
    std::vector<float> turns;
  };
  // Three blades sit at -15, 0 and 15, and two straddle the middle at 7.5 either way. The final
  // doubles 3 to 6, which puts them 360 / 6 = 60 degrees apart. It comes last because OnFinal is
  // not undone between cases.
  const Case cases[] = {
      {3, false, {-15, 0, 15}},
      {2, false, {-7.5f, 7.5f}},
      {3, true, {-120, -60, 0, 60, 120, 180}},
  };
  for (const Case& c : cases) {
    for (Judgement* j : Live<Judgement>()) engine::DestroyImmediate(&j->gameObject());
    caster->amount = c.amount;
    if (c.final) caster->OnFinal();
    // Read after OnFinal, so the factor of 0.75 is applied by the shot and is not part of
    // GetDamage.
    const float damage = caster->GetDamage();
    caster->Shoot();
    const std::vector<float> turns = Fan();
    ASSERT_EQ(turns.size(), c.turns.size()) << c.amount;
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], c.turns[i], 1e-3f) << c.amount << c.final;
    EXPECT_FLOAT_EQ(Live<Judgement>()[0]->damage, damage * (c.final ? 0.75f : 1.0f));
  }
}

TEST_F(Spells_Judgement, ABladeTurnsHomesThroughThePlayerFliesOnAndFades) {
  caster->amount = 1;
  caster->Shoot();
  engine::Ref<Judgement> j = Live<Judgement>().at(0);
  const float out = j->range;
  ASSERT_EQ(j->maxAmount, 1);
  // Two frames short of the range, then four more, brackets the moment of braking without relying
  // on the exact frame.
  InGameSeconds(out - 2 * kFrame);
  EXPECT_FALSE(j->inTurn);
  InGameSeconds(4 * kFrame);
  EXPECT_TRUE(j->inTurn) << "brakes at the end of its out-flight";
  InGameSeconds(0.34);
  EXPECT_TRUE(j->goingBack);
  EXPECT_TRUE(j->returning);
  EXPECT_EQ(j->currentAmount, 1);
  // Homing: its up axis points at the player, and it comes within a unit, then flies on.
  float closest = 1e9f;
  // The loop ends either when homing stops or when the blade is gone; the assertion after it tells
  // the two apart.
  while (j && j->goingBack) {
    Step(1);
    // The step may have removed the blade, so it is checked again before its position is read.
    if (j) closest = std::min(closest, (j->transform().position() - player->transform().position()).magnitude());
  }
  ASSERT_TRUE(j);
  EXPECT_LT(closest, 1.0f);
  const engine::Vector3 passing = j->transform().position();
  InGameSeconds(0.2);
  EXPECT_GT(passing.y - j->transform().position().y, 0.0f) << "on past the player, downwards";
  // 2 x range of straight flight from the turn's end, then a tenth of a second of fading.
  InGameSeconds(2 * out + 0.2);
  EXPECT_FALSE(j) << "faded";
}

TEST_F(Spells_Judgement, WithoutATurnABladeFadesAtTheEndOfItsOutFlight) {
  caster->maxBounces = 0;
  caster->amount = 1;
  caster->Shoot();
  engine::Ref<Judgement> j = Live<Judgement>().at(0);
  engine::SpriteRenderer* image = j->sr.get();
  // The fade takes a tenth of a second, so 0.05 s past the range is about halfway through it and
  // another 0.1 s is beyond its end.
  InGameSeconds(j->range + 0.05);
  ASSERT_TRUE(j);
  EXPECT_FALSE(j->inTurn);
  EXPECT_LT(image->color().a, 1.0f) << "fading";
  InGameSeconds(0.1);
  EXPECT_FALSE(j);
}

TEST_F(Spells_Judgement, ABladeThatCannotReachThePlayerKeepsHoming) {
  caster->amount = 1;
  caster->Shoot();
  engine::Ref<Judgement> j = Live<Judgement>().at(0);
  InGameSeconds(j->range + 0.7);
  ASSERT_TRUE(j->goingBack);
  for (int i = 0; i < 600; ++i) {
    // The player retreats 0.3 a step, 180 units in all, so the blade never arrives and has no time
    // limit to end its homing.
    player->transform().SetPosition(player->transform().position() + engine::Vector3{0, -0.3f, 0});
    Step(1);
  }
  ASSERT_TRUE(j);
  EXPECT_TRUE(j->goingBack);
}

TEST_F(Spells_Judgement, EveryHitBlessesItsEnemy) {
  caster->Shoot();
  Judgement& j = *Live<Judgement>().at(0);
  EnemyStats& e = Post({0, 3, 0});
  const int before = S(e).BlessedStacks();
  j.OnTriggerEnter2D(Col(e));
  // The same enemy is touched twice in a row, and the second contact must bless it again.
  j.OnTriggerEnter2D(Col(e));
  EXPECT_EQ(S(e).BlessedStacks(), before + 2);
}

}  // namespace
