/*
 * Drives one fireball of the ring by hand: the set-up holds it still, and the tests call Explode
 * themselves, then read the charge left, the picture and the health of enemies put beside it. The
 * first follows a full cycle, from three blasts to the dark and back after kRecharge seconds. The
 * second covers reach, burning, the final upgrade and how the charge adds up.
 */
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/RingOfFire.h"
#include "game/spells/orbital/RingOfFireBase.h"

namespace {

using engine::Vector3;

class Spells_RingOfFire : public spell_testing::OrbitalTest<RingOfFireBase> {
 protected:
  void SetUp() override {
    OrbitalTest::SetUp();
    Pick("Ring of Fire");
    caster->speedMod = 0.0f;  // the ring holds still, so enemies can be put by the fireballs
    caster->amount = 1;
    caster->durability = 3;
    StepUntilCount(1);
  }
  RingOfFire& Ball() { return At<RingOfFire>(0); }
  float PictureScale() { return Ball().sr->transform().localScale().x; }
  // Needs picture, shadow and trail all on, so a false result only says that at least one of them
  // is off.
  bool Lit() { return Ball().sr->enabled() && Ball().shadow->activeSelf() && Ball().trail->activeSelf(); }
};

TEST_F(Spells_RingOfFire, EachBlastShrinksTheFireballAndTheLastPutsItOutForThreeSeconds) {
  ASSERT_EQ(Ball().durability, 3);
  EXPECT_NEAR(PictureScale(), 0.8f, 1e-5f);
  EXPECT_NEAR(Ball().transform().localScale().x, Ball().baseSize.x, 1e-5f) << "the spell's size leaves the body as it is";
  for (float scale : {0.7f, 0.6f}) {
    Ball().Explode();
    EXPECT_NEAR(PictureScale(), scale, 1e-5f);
    EXPECT_TRUE(Lit());
  }
  Ball().Explode();
  EXPECT_EQ(Ball().durability, 0);
  EXPECT_FALSE(Lit());
  EnemyStats& touching = Enemy(Ball().transform().position());
  Ball().OnTriggerEnter2D(touching.GetComponent<engine::Collider2D>());
  EXPECT_FLOAT_EQ(touching.health, 1000.0f) << "a spent fireball sets nothing off";
  // The enemy sits right on the fireball: left there, it could set off the relit ball and spoil
  // the full charge expected below.
  engine::DestroyImmediate(&touching.gameObject());

  StepSeconds(RingOfFire::kRecharge - 0.1);
  EXPECT_FALSE(Lit());
  StepSeconds(0.2);
  EXPECT_TRUE(Lit());
  EXPECT_EQ(Ball().durability, 3);
  EXPECT_NEAR(PictureScale(), 0.8f, 1e-5f);
}

TEST_F(Spells_RingOfFire, ABlastHurtsAndBurnsEveryoneWithinTwiceTheSizeAndTheChargeFollowsTheTalent) {
  const Vector3 at = Ball().transform().position();
  EnemyStats& near = Enemy(at + Vector3{0, 1.6f, 0});
  EnemyStats& far = Enemy(at + Vector3{0, 2.6f, 0});
  Step(1);
  Ball().Explode();
  EXPECT_FLOAT_EQ(near.health, 1000.0f - caster->GetDamage()) << "it never touched the fireball";
  EXPECT_TRUE(near.components->status->IsBurning());
  EXPECT_FLOAT_EQ(far.health, 1000.0f);

  caster->OnFinal();
  EXPECT_FLOAT_EQ(caster->sizeMod, 1.5f);
  EXPECT_FLOAT_EQ(caster->speedMod, 2.0f) << "set, not added";
  // At 2.6 the far enemy was out of the plain blast's reach; only the wider one gets to it.
  Ball().Explode();
  EXPECT_LT(far.health, 1000.0f) << "the final blast reaches 1.5 times as far";

  caster->durability = 2;
  OrbitalTalent::inst->OnPick("Mass");
  SetBonusOrbital::voltarch = true;
  // The one is added after the doubling: the other order would give (1 + 2) x 2 = 6.
  EXPECT_EQ(caster->Charge(), 5) << "1 + 2 x 2";
}

}  // namespace
