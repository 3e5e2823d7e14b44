/*
 * Throws boomerangs in a stepped scene and checks the hand count, the fan, the flight, the hits
 * and the effects of upgrades, talent and set bonus. The caster counts the boomerangs it is ready
 * to throw in inHand: once the hand is full and an enemy is there to aim at, a volley empties it,
 * and a boomerang that comes back refills it. Tests either let frames run this cycle or set inHand
 * and call Shoot themselves. An enemy has to be posted first in both cases, since it gives the
 * aim.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/meter/DPSManager.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/rebound/Boomerang.h"
#include "game/spells/rebound/BoomerangBase.h"

namespace {

class Spells_Boomerang : public spell_testing::ReboundTest {
 protected:
  void SetUp() override {
    ReboundTest::SetUp();
    // The spell is taken after the base set-up and is live from then on: it throws by itself on
    // the first frame with an enemy, even in tests that later call Shoot directly.
    caster = &Take<BoomerangBase>("Boomerang");
  }
  // The turns of the boomerangs in flight from the aim at `aim`, sorted.
  std::vector<float> Fan(float aim) const {
    std::vector<float> turns;
    for (Boomerang* b : Live<Boomerang>()) turns.push_back(Turn(aim, b->transform().rotation()));
    std::sort(turns.begin(), turns.end());
    return turns;
  }
  // Removes the boomerangs directly instead of letting them be caught. Callers set inHand
  // afterwards, so the next volley does not depend on what was in flight.
  void ClearSky() {
    for (Boomerang* b : Live<Boomerang>()) engine::DestroyImmediate(&b->gameObject());
  }
  BoomerangBase* caster = nullptr;
};

TEST_F(Spells_Boomerang, TakenItReportsItsLevelsAndStandsReadyForTheElectrician) {
  EXPECT_EQ(SetBonusRebound::boomerangBase.get(), caster);
  EXPECT_EQ(SetBonusRebound::reboundLevels["Boomerang"], 1);
  const SpellStatsData& stats = *caster->spellStatsData;
  // The reach is the speed: one second out before any factor.
  EXPECT_EQ(caster->range, stats.travelSpeed);
  EXPECT_FLOAT_EQ(caster->GetRange() / caster->GetSpeed(), 1.0f);
  EXPECT_EQ(caster->inHand, stats.amount);
  // Each step feeds a different factor: step 0 the speed, step 1 range and damage, step 2 the
  // size. Applying all three also shows that none overwrites another.
  for (int step : {0, 1, 2}) caster->OnUpgrade(step);
  EXPECT_FLOAT_EQ(caster->speedMod, 1 + stats.upgradeData[0].travelSpeedMod);
  EXPECT_FLOAT_EQ(caster->rangeMod, 1 + stats.upgradeData[1].rangeMod);
  EXPECT_FLOAT_EQ(caster->damageMod, 1 + stats.upgradeData[1].damageMod);
  EXPECT_FLOAT_EQ(caster->sizeMod, 1 + stats.upgradeData[2].sizeMod);
  EXPECT_EQ(SetBonusRebound::reboundLevels["Boomerang"], 4) << "one level per step";
}

TEST_F(Spells_Boomerang, AVolleyFansOutInThirtyDegreeStepsFromTheClosestEnemy) {
  Post({6, 0, 0});  // to the right: the aim is -90 degrees
  Step(2);
  struct Case {
    int amount, extra;
    std::vector<float> turns;
  };
  // Boomerang i of n turns by (i - (n - 1) / 2) * 30 degrees. For 3 + 1 = 4 the whole-number half
  // is 1, so the fan runs from -30 to 60 and leans to one side.
  const Case cases[] = {
      {1, 0, {0}},
      {2, 0, {0, 30}},  // (n - 1) / 2 in whole numbers: not -15 and +15
      {3, 0, {-30, 0, 30}},
      {3, 1, {-30, 0, 30, 60}},
  };
  for (const Case& c : cases) {
    ClearSky();
    caster->amount = c.amount;
    NeutralManager::inst->extraAmount = c.extra;
    // The last volley left the hand at zero, and the size of the volley has changed since, so the
    // hand is filled to the new amount.
    caster->inHand = caster->GetAmount();
    caster->Shoot();
    EXPECT_EQ(caster->inHand, 0);
    const std::vector<float> turns = Fan(-90.0f);
    ASSERT_EQ(turns.size(), c.turns.size()) << c.amount << "+" << c.extra;
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], c.turns[i], 1e-3f) << c.amount << "+" << c.extra;
  }
}

TEST_F(Spells_Boomerang, WithoutAnEnemyTheFullHandWaitsQuietly) {
  Step(30);
  EXPECT_TRUE(Live<Boomerang>().empty());
  EXPECT_EQ(caster->inHand, caster->GetAmount());
  // The empty check comes first so that index 0 is valid, and it also makes the test fail if the
  // caster has no audio source at all.
  EXPECT_FALSE(caster->audioSource.empty() || caster->audioSource[0]->isPlaying()) << "no sound without a throw";
  Post({0, 5, 0});
  Step(2);
  EXPECT_EQ(Live<Boomerang>().size(), 1u) << "the first frame that finds an enemy throws";
}

TEST_F(Spells_Boomerang, ItFliesOutItsReachTurnsAndComesBackToBeCaughtAndThrownAgain) {
  EnemyStats& far = Post({0, 15, 0});  // out of reach: only the aim
  Step(2);
  ASSERT_EQ(Live<Boomerang>().size(), 1u);
  // Held as a Ref because the boomerang is destroyed when it is caught, and the test asks about it
  // after that.
  engine::Ref<Boomerang> b = Live<Boomerang>()[0];
  const float reach = caster->GetRange();
  // Stops just short of the one-second flight. The next three frames carry it over the turn, so
  // the change is pinned to a narrow window.
  InGameSeconds(1.0 - 2 * kFrame);
  EXPECT_FALSE(b->returning);
  InGameSeconds(3 * kFrame);
  EXPECT_TRUE(b->returning) << "after range / speed = 1 s";
  EXPECT_NEAR(b->transform().position().y, reach, caster->GetSpeed() * 3 * kFrame);
  // The player walks off: it homes on where the player is now.
  player->transform().SetPosition({-3, 0, 0});
  InGameSeconds(0.5);
  const engine::Vector3 to = player->transform().position() - b->transform().position();
  EXPECT_LT(to.x, 0.0f);
  EXPECT_EQ(caster->inHand, 0);
  InGameSeconds(2.0);
  EXPECT_FALSE(b) << "caught";
  EXPECT_EQ(Live<Boomerang>().size(), 1u) << "and thrown again at once";
  // The enemy stands beyond the reach, so untouched health shows that the boomerang turned by
  // distance and did not fly on to its target.
  EXPECT_EQ(far.health, 1e4f);
}

TEST_F(Spells_Boomerang, AnEnemyWhereItTurnsIsHitOnTheWayOutAndAgainRightAfterTheTurn) {
  const float reach = caster->GetRange();  // the turning point, straight up
  // Standing on the turning point, the enemy is still inside the boomerang when it turns. The turn
  // has to make it hittable again, or the second hit would be missing.
  EnemyStats& e = Post({0, reach, 0});
  Step(2);
  ASSERT_EQ(Live<Boomerang>().size(), 1u);
  engine::Ref<Boomerang> b = Live<Boomerang>()[0];
  // The in-game time of each hit, and whether the boomerang had turned.
  std::vector<std::pair<double, bool>> hits;
  const int before = DPSManager::HitCount();
  for (int frame = 0; frame < 90 && b; ++frame) {
    // Read before the step, so a hit is filed under the direction the boomerang had when that
    // frame began.
    const bool back = b->returning;
    Step(1);
    // The hit counter is shared, so only its growth since `before` counts. An entry is added when
    // that growth exceeds the hits noted so far.
    if (DPSManager::HitCount() - before > static_cast<int>(hits.size())) hits.emplace_back(frame * kFrame, back);
  }
  ASSERT_EQ(hits.size(), 2u) << "no more on the way back: it left the enemy behind";
  EXPECT_FALSE(hits[0].second) << "the first on the way out";
  EXPECT_TRUE(hits[1].second) << "the second after the turn";
  EXPECT_LT(hits[1].first - hits[0].first, 0.25) << "right after it, still inside";
  EXPECT_LT(e.health, 1e4f);
}

TEST_F(Spells_Boomerang, TheElectricianThrowsTheDoubledVolleyAtOnceAndTheHandNeverHoldsMore) {
  Post({0, 15, 0});
  Step(2);
  ASSERT_EQ(Live<Boomerang>().size(), 1u);
  SetBonusRebound::electrician = true;
  // The bonus doubles the amount from one to two and gives the caster a fresh hand of two at once,
  // without waiting for the boomerang in flight: 1 + 2 = 3 are out.
  SetBonusRebound::boomerangBase->OnGettingElectrician();
  Step(1);
  EXPECT_EQ(Live<Boomerang>().size(), 3u) << "two more while the first is still out";
  EXPECT_EQ(caster->inHand, 0);
  // Three come back to a hand of two: it throws at two, and never holds three.
  for (Boomerang* b : Live<Boomerang>()) {
    // Ends the flight as a catch would, putting one back into the hand. The third return meets a
    // hand already at two and has to be dropped.
    b->Destroy();
    EXPECT_LE(caster->inHand, 2);
  }
  Step(1);
  EXPECT_EQ(Live<Boomerang>().size(), 2u);
}

TEST_F(Spells_Boomerang, TheFinalFormMidFlightThrowsALargerVolleyAtOnce) {
  Post({0, 15, 0});
  Step(2);
  ASSERT_EQ(Live<Boomerang>().size(), 1u);
  // Read before the final form, since the new boomerangs are expected to deal 0.75 of the earlier
  // damage.
  const float damage = caster->GetDamage();
  caster->OnFinal();
  Step(1);
  const std::vector<Boomerang*> out = Live<Boomerang>();
  ASSERT_EQ(out.size(), 4u) << "three new ones beside the first";
  int finals = 0;
  for (Boomerang* b : out) {
    // The boomerang thrown before the change keeps its old form, so it is left out of the checks.
    if (!b->final) continue;
    ++finals;
    EXPECT_FLOAT_EQ(b->damage, damage * 0.75f);
    EXPECT_FALSE(b->ps->gameObject().activeSelf());
    EXPECT_TRUE(b->psFinal->gameObject().activeSelf());
    EXPECT_EQ(b->sr->spriteName(), "Spells/BoomerangFinal");
  }
  EXPECT_EQ(finals, 3);
}

TEST_F(Spells_Boomerang, DualWieldMakesEveryOtherThrowReachHalfAsFarAgain) {
  ReboundTalent::inst->OnPick("dual wield");
  Post({0, 15, 0});
  Step(2);
  std::vector<float> flights;
  for (int i = 0; i < 4; ++i) {
    ClearSky();
    caster->inHand = caster->GetAmount();
    caster->Shoot();
    // The boomerang's own range is a flight time in seconds, which is why it is compared with
    // range / speed below. With the sky cleared first, index 0 is the new throw.
    flights.push_back(Live<Boomerang>()[0]->range);
  }
  // The first throw (at the enemy's arrival) was long: from here short, long, short, long.
  const float normal = caster->GetRange() / caster->GetSpeed();
  EXPECT_FLOAT_EQ(flights[0], normal);
  EXPECT_FLOAT_EQ(flights[1], normal * 1.5f);
  EXPECT_FLOAT_EQ(flights[2], normal);
  EXPECT_FLOAT_EQ(flights[3], normal * 1.5f);
}

}  // namespace
