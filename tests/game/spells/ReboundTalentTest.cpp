/*
 * Checks the rebound talents and the electrician set bonus on live boomerangs, chakrams and the
 * extra BoomeBang projectile. Casters are taken through their skill's pick, and an enemy posted up
 * the y axis gives the boomerang something to be thrown at. Some tests then hit a second enemy
 * directly from the projectile, so damage can be read without waiting for contact, while others
 * step frames to follow the flight. An arrow, which is no rebound spell, shows that a change stays
 * within the family.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerMovement.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/missile/ArrowBase.h"
#include "game/spells/rebound/BoomeBang.h"
#include "game/spells/rebound/Boomerang.h"
#include "game/spells/rebound/BoomerangBase.h"
#include "game/spells/rebound/Chakram.h"
#include "game/spells/rebound/ChakramBase.h"

namespace {

class Spells_ReboundTalent : public spell_testing::ReboundTest {
 protected:
  ReboundTalent& Talent() { return *ReboundTalent::inst; }
  // Hits `e` once from `spell` as its contact does; the damage the enemy lost.
  float HitFrom(Rebound& spell, EnemyStats& e, float damage) {
    const float before = e.health;
    SpellHitData hit(damage, e.gameObject(), spell.skillData, false, false);
    spell.DealDamage(&hit);
    // The raw loss, with the enemy's damage-taken factor still in it, so a caller that expects an
    // exact amount has to multiply by that factor.
    return before - e.health;
  }
};

TEST_F(Spells_ReboundTalent, SnowballGrowsAProjectileAHitAtATimeAndStopsAtTwiceItsSizeAfterTwenty) {
  Talent().OnPick("Snowball");
  BoomerangBase& caster = Take<BoomerangBase>("Boomerang");
  Post({0, 15, 0});
  Step(2);
  // Two steps after the enemy was posted the boomerang is in flight. If none had been thrown,
  // at(0) would throw instead of reading past the end.
  Boomerang& b = *Live<Boomerang>().at(0);
  const float scale = b.transform().localScale().x;
  // On the far side of the player from the enemy aimed at, and no frames are stepped from here on,
  // so it takes damage from HitFrom alone.
  EnemyStats& e = Post({0, -5, 0});
  for (int hits = 1; hits <= 25; ++hits) {
    HitFrom(b, e, 1.0f);
    // 5% a hit: 1.05 after the first, 2.0 after the twentieth, and still 2.0 for the last five,
    // which test the cap.
    const float want = std::min(1.0f + 0.05f * static_cast<float>(hits), 2.0f);
    EXPECT_NEAR(b.sizeMod, want, 1e-5f) << hits;
  }
  EXPECT_NEAR(b.transform().localScale().x, scale * 2.0f, 1e-4f) << "rescaled at once";
  EXPECT_TRUE(caster.final == false);
}

TEST_F(Spells_ReboundTalent, WhiplashDoublesABoomerangsHitsAfterItsTurnOnly) {
  BoomerangBase& caster = Take<BoomerangBase>("Boomerang");
  Post({0, 15, 0});
  Step(2);
  Boomerang& b = *Live<Boomerang>().at(0);
  EnemyStats& e = Post({0, -5, 0});
  const float damageTaken = e.GetDamageTaken();
  for (bool whiplash : {false, true}) {
    // Written in lower case here, with a capital in the next test and all in capitals for
    // Flexible: a pick finds its talent whatever the case.
    if (whiplash) Talent().OnPick("whiplash");
    // Both rounds use the same boomerang, so the turn and the factor left by the first must be
    // undone, or the second would not start on its way out.
    b.returning = false;
    b.damageMod = 1.0f;
    EXPECT_NEAR(HitFrom(b, e, 10.0f), 10.0f * damageTaken, 1e-3f) << "out";
    b.SetReturning();
    EXPECT_NEAR(HitFrom(b, e, 10.0f), (whiplash ? 20.0f : 10.0f) * damageTaken, 1e-3f) << "back " << whiplash;
  }
  EXPECT_GT(caster.GetDamage(), 0.0f);
}

// The loops mark their way back at every step of their second half, and whiplash counts each
// one: at a fixed step the factor is one more than the steps past half way.
TEST_F(Spells_ReboundTalent, WhiplashAddsOneAtEveryStepOfAChakramsSecondHalf) {
  Talent().OnPick("Whiplash");
  ChakramBase& caster = Take<ChakramBase>("Chakram");
  caster.amount = 1;
  // Keeps the caster from throwing by itself, so the chakram read below is the one from the Shoot
  // started here.
  caster.timer = 100.0f;
  Step(1);
  caster.StartCoroutine(caster.Shoot());
  Chakram& c = *Live<Chakram>().at(0);
  int past = 0;
  float t = 0.0f;
  // t repeats the chakram's own progress, growing by frame time times speed. The factor is
  // compared before each step, so t and the chakram stand at the same point: three checks past
  // half way it must be 1 + 3 = 4.
  while (t < 1.0f) {
    if (t > 0.5f) ++past;
    EXPECT_FLOAT_EQ(c.damageMod, 1.0f + static_cast<float>(past)) << t;
    t += static_cast<float>(kFrame) * c.speed;
    Step(1);
  }
  // Makes sure the second half was really sampled. A very fast chakram could end the loop with
  // hardly a step counted.
  EXPECT_GT(past, 10);
}

TEST_F(Spells_ReboundTalent, FlexibleSpeedsReboundSpellsAndThePlayerOnly) {
  BoomerangBase& boomerang = Take<BoomerangBase>("Boomerang");
  ArrowBase& arrow = Take<ArrowBase>("Arrow");
  Step(1);  // the talents are collected
  // The baselines are taken once the talents are collected but before the pick, so any difference
  // later comes from Flexible.
  const float speed = boomerang.GetSpeed(), interval = boomerang.GetAttackSpeed();
  const float arrowSpeed = arrow.GetSpeed(), arrowInterval = arrow.GetAttackSpeed();
  const float walk = movement->GetMovespeed();
  Talent().OnPick("FLEXIBLE");
  EXPECT_FLOAT_EQ(boomerang.GetSpeed(), speed * 1.2f);
  // GetAttackSpeed is an interval, so being faster divides it: 1.2 s would become 1 s.
  EXPECT_FLOAT_EQ(boomerang.GetAttackSpeed(), interval / 1.2f);
  EXPECT_FLOAT_EQ(arrow.GetSpeed(), arrowSpeed);
  EXPECT_FLOAT_EQ(arrow.GetAttackSpeed(), arrowInterval);
  EXPECT_FLOAT_EQ(mods->GetMod(ModManager::ModType::MoveSpeed), 1.25f) << "0.25 on the in-game sum";
  EXPECT_FLOAT_EQ(movement->GetMovespeed(), walk * 1.25f);
}

TEST_F(Spells_ReboundTalent, TheElectricianCutsReboundDamageToFourFifths) {
  BoomerangBase& boomerang = Take<BoomerangBase>("Boomerang");
  ArrowBase& arrow = Take<ArrowBase>("Arrow");
  Step(1);  // the talents are collected
  // Read while the bonus is still off. The flag applies at the next GetDamage, with no step or new
  // cast: 10 would become 8.
  const float damage = boomerang.GetDamage(), arrowDamage = arrow.GetDamage();
  SetBonusRebound::electrician = true;
  EXPECT_FLOAT_EQ(boomerang.GetDamage(), damage * 0.8f);
  EXPECT_FLOAT_EQ(arrow.GetDamage(), arrowDamage);
}

TEST_F(Spells_ReboundTalent, ABoomeBangFollowsEveryReboundCastAndHomesUntilItMeetsThePlayer) {
  BoomerangBase& caster = Take<BoomerangBase>("Boomerang");
  EnemyStats& e = Post({0, 15, 0});
  Step(2);
  EXPECT_TRUE(Live<BoomeBang>().empty()) << "not without the talent";
  Talent().OnPick("Boomebang");
  engine::Random::InitState(3);
  // The hand is filled again before each Shoot called by hand, as the boomerang thrown earlier may
  // not be back yet.
  caster.inHand = caster.GetAmount();
  caster.Shoot();
  ASSERT_EQ(Live<BoomeBang>().size(), 1u);
  // A Ref turns false once its object is destroyed, which lets the checks below ask whether the
  // projectile still exists after many frames.
  engine::Ref<BoomeBang> bang = Live<BoomeBang>()[0];
  const float turn = bang->transform().rotation();
  EXPECT_EQ(turn, std::floor(turn)) << "a whole number of degrees";
  Step(1);
  EXPECT_FLOAT_EQ(bang->range, 14.4f / 14.0f);
  EXPECT_FLOAT_EQ(bang->damage, 10.0f);
  // Out, turned, and the player keeps running: it keeps homing.
  InGameSeconds(1.1);
  ASSERT_TRUE(bang->returning);
  // 0.3 units a frame for 120 frames carries the player 36 units to the right. The projectile must
  // still exist and still be behind, hence the positive x.
  for (int i = 0; i < 120; ++i) {
    player->transform().SetPosition(player->transform().position() + engine::Vector3{0.3f, 0, 0});
    Step(1);
  }
  ASSERT_TRUE(bang) << "the player outran it";
  const engine::Vector3 to = player->transform().position() - bang->transform().position();
  EXPECT_GT(to.x, 0.0f);
  InGameSeconds(6.0);
  EXPECT_FALSE(bang) << "met the standing player";
  // Its hits carry its own skill, by the name the damage meter shows.
  EnemyStats& near = Post({3, 3, 0});
  Step(1);
  // Hits during the long flight may already have been metered, so the check is for growth and not
  // for a fixed value.
  const float metered = run_testing::MeterDamage("BoomeBang");
  // Destroyed at once and not at the end of the frame, so that the first live one after the next
  // Shoot is the new one.
  for (BoomeBang* b : Live<BoomeBang>()) engine::DestroyImmediate(&b->gameObject());
  caster.inHand = caster.GetAmount();
  caster.Shoot();
  BoomeBang& next = *Live<BoomeBang>().at(0);
  Step(1);  // armed when it starts
  // The contact is reported by hand, so the hit doesn't depend on the path the projectile flies.
  next.OnTriggerEnter2D(Col(near));
  EXPECT_GT(run_testing::MeterDamage("BoomeBang"), metered);
  EXPECT_EQ(e.health, 1e4f);
}

}  // namespace
