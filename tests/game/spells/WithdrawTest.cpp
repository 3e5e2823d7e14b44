/*
 * Checks the blades that fly out to an enemy each, land, and are called back to the player by a
 * routine that starts with the caster. The fixture holds the caster's timer far off, so blades
 * appear only when a test calls Shoot. A landed blade waits in the caster's withdraws list until
 * the next recall empties it. Enemies that survive a hit share one modifier object, so a change to
 * its amount reaches them all at once.
 */
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyModManager.h"
#include "game/run/mods/Mod.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/spells/rebound/BoomeBang.h"
#include "game/spells/rebound/Withdraw.h"
#include "game/spells/rebound/WithdrawBase.h"

namespace {

class Spells_Withdraw : public spell_testing::ReboundTest {
 protected:
  void SetUp() override {
    ReboundTest::SetUp();
    caster = &Take<WithdrawBase>("Withdraw");
    caster->timer = 1e9f;
    Step(1);  // it starts: the modifier's amount and the recall routine
  }
  void Clear() {
    // Destroys the blades and then empties the caster's list, so that it keeps no entry for a
    // blade that is gone.
    for (Withdraw* w : Live<Withdraw>()) engine::DestroyImmediate(&w->gameObject());
    caster->withdraws.clear();
  }
  WithdrawBase* caster = nullptr;
};

TEST_F(Spells_Withdraw, EachBladeTakesAnEnemyOfItsOwnAndNoneIsThrownWithoutOne) {
  caster->amount = 3;
  caster->Shoot();
  EXPECT_TRUE(Live<Withdraw>().empty());
  EXPECT_FALSE(caster->audioSource[0]->isPlaying()) << "no sound without a throw";
  Post({0, 4, 0});
  Post({5, 0, 0});
  Step(2);
  caster->Shoot();
  const std::vector<Withdraw*> blades = Live<Withdraw>();
  ASSERT_EQ(blades.size(), 2u) << "two enemies, two blades";
  std::set<int> aims;
  // Rounded to whole degrees and kept in a set, so two blades aimed at the same enemy would leave
  // only one entry. Straight up is 0 and to the right is -90.
  for (Withdraw* w : blades) aims.insert(static_cast<int>(std::lround(Turn(0.0f, w->transform().rotation()))));
  EXPECT_EQ(aims, (std::set<int>{0, -90}));
}

TEST_F(Spells_Withdraw, GroundedBladesAreRecalledEveryThreeSecondsForTripleDamage) {
  Post({0, 4, 0});
  Step(2);
  caster->amount = 1;
  // The recall routine started with the caster: its recalls fall at 3 s, 6 s, ... from then.
  const double started = kFrame;  // it started in the set-up's frame
  InGameSeconds(2.0);
  caster->Shoot();
  engine::Ref<Withdraw> w = Live<Withdraw>().at(0);
  const float damage = w->damage, speed = w->speed;
  // The clock counts from the fixture's set-up: one frame there, two for the enemy to settle and
  // the 2 s wait. All later times are compared on this scale.
  double now = 3 * kFrame + 2.0, landed = -1, recalled = -1;
  // The Ref is tested first, so the loop also ends, without reading the blade, if it disappears
  // before a recall is seen.
  while (w && recalled < 0) {
    Step(1);
    now += kFrame;
    if (landed < 0 && w->inGround) landed = now;
    // Leaving the ground after having landed is what marks the recall. The check on `landed` keeps
    // the flight out, when inGround is false as well.
    if (landed >= 0 && !w->inGround) recalled = now;
  }
  ASSERT_GE(recalled, 0.0);
  // The blade's range is used as its flight time in seconds, not as a distance.
  EXPECT_NEAR(landed - (3 * kFrame + 2.0), w->range, 2 * kFrame);
  EXPECT_NEAR(recalled, 3.0 + started, 2 * kFrame) << "waits only for the next recall, not 3 s";
  EXPECT_TRUE(w->returning);
  EXPECT_FLOAT_EQ(w->damage, damage * 3.0f);
  EXPECT_FLOAT_EQ(w->speed, speed * 2.5f);
  EXPECT_TRUE(caster->withdraws.empty());
  InGameSeconds(0.5);
  EXPECT_FALSE(w) << "gone at the player";
}

TEST_F(Spells_Withdraw, AnEnemyLivingThroughAHitCarriesTheOneSharedModifier) {
  caster->Shoot();
  ASSERT_TRUE(Live<Withdraw>().empty());
  EnemyStats& a = Post({0, 4, 0});
  EnemyStats& b = Post({4, 0, 0});
  Step(2);
  caster->Shoot();
  Withdraw& blade = *Live<Withdraw>().at(0);
  const float before = a.GetDamageTaken();
  blade.OnTriggerEnter2D(Col(a));
  blade.OnTriggerEnter2D(Col(a));
  blade.OnTriggerEnter2D(Col(b));
  const float strength = caster->spellStatsData->strength;
  // A second copy of the modifier would multiply again: with a strength of 1.2 the factor would be
  // 1.44.
  EXPECT_FLOAT_EQ(a.GetDamageTaken(), before * strength) << "held once, however often hit";
  EXPECT_FLOAT_EQ(b.GetDamageTaken(), before * strength);
  // A later step changes the amount on every enemy that carries it, with the arcane effect.
  ArcaneTalent::effectMod = 1.5f;
  caster->OnUpgrade(2);
  // The step raises the base strength and the arcane effect multiplies the result: 1.2 with a step
  // of 0.1 and the effect of 1.5 gives 1.2 * 1.1 * 1.5 = 1.98.
  const float amount = strength * (1 + caster->spellStatsData->upgradeData[2].strengthMod) * 1.5f;
  EXPECT_FLOAT_EQ(caster->ampMod->amount(), amount);
  // Neither enemy was hit again, so the new factor can only have come through the shared modifier.
  EXPECT_FLOAT_EQ(a.GetDamageTaken(), before * amount);
  EXPECT_FLOAT_EQ(b.GetDamageTaken(), before * amount);
  // A killing hit marks nothing.
  EnemyStats& weak = Post({-4, 0, 0}, 1.0f);
  const float fresh = weak.GetDamageTaken();
  blade.OnTriggerEnter2D(Col(weak));
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(weak.GetDamageTaken(), fresh);
}

TEST_F(Spells_Withdraw, TheFinalFormDropsAGroundedCompanionBesideEveryLandingBlade) {
  Post({0, 4, 0});
  Step(2);
  caster->amount = 1;
  caster->OnFinal();
  // Held off again after OnFinal, so that no throw of the caster's own adds to the two blades
  // counted below.
  caster->timer = 1e9f;
  caster->Shoot();
  engine::Ref<Withdraw> first = Live<Withdraw>().at(0);
  InGameSeconds(first->range + 0.05);
  const std::vector<Withdraw*> blades = Live<Withdraw>();
  ASSERT_EQ(blades.size(), 2u);
  for (Withdraw* w : blades) {
    EXPECT_TRUE(w->inGround);
    // The thrown blade is compared with itself and gives 0. Its companion must lie one unit away
    // from it.
    EXPECT_NEAR((w->transform().position() - first->transform().position()).magnitude(), w == first.get() ? 0.0f : 1.0f,
                1e-4f);
  }
  EXPECT_EQ(caster->withdraws.size(), 2u) << "recalled with the others";
}

TEST_F(Spells_Withdraw, HalfOfTheCastsThrowABoomeBangBeforeTheFirstBlade) {
  ReboundTalent::inst->OnPick("Boomebang");
  Post({0, 4, 0});
  Step(2);
  caster->amount = 1;
  // A reference to the running counts, taken before the casts so that each throw is counted by its
  // name.
  std::map<std::string, int>& throws = CountThrows();
  engine::Random::InitState(8);
  constexpr int kCasts = 600;
  for (int i = 0; i < kCasts; ++i) caster->Shoot();
  EXPECT_EQ(throws["Withdraw"], kCasts);
  // Over 600 casts the share of a fair coin strays by about 0.02, so 0.06 allows three times that.
  // The seed makes the result the same on each run.
  EXPECT_NEAR(throws["BoomeBang"] / double(kCasts), 0.5, 0.06);
  Clear();
}

}  // namespace
