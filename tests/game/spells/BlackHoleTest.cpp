#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/ui/TextRenderer.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/run/effects/DamageText.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/BlackHole.h"
#include "game/spells/orbital/BlackHoleBase.h"

namespace {

using engine::Vector3;

// A hole of the caster held still at `at` (the caster itself makes none), so that enemies can
// be put where the rule needs them.
class Spells_BlackHole : public spell_testing::OrbitalTest<BlackHoleBase> {
 protected:
  static constexpr Vector3 at{10.0f, 0.0f, 0.0f};
  void SetUp() override {
    OrbitalTest::SetUp();
    Pick("Black Hole");
    caster->amount = 0;
    caster->executeChance = 0.0f;
  }
  BlackHole& Hole() {
    auto& go = engine::Instantiate(caster->spellTemplate, at);
    auto* hole = go.GetComponent<BlackHole>();
    hole->skillData = caster->skillData;
    return *hole;
  }
  static engine::Collider2D* Body(EnemyStats& e) { return e.GetComponent<engine::Collider2D>(); }
  static bool Pulled(EnemyStats& e) { return e.GetComponent<EnemyMovement>()->externalForce; }
  float Hit() { return caster->GetDamage(); }
};

TEST_F(Spells_BlackHole, ItHurtsEveryoneInsideAtOnceWhenMadeAndThenOncePerInterval) {
  EnemyStats& early = Enemy(at + Vector3{0.5f, 0, 0});
  EnemyStats& late = Enemy(at + Vector3{0, -0.8f, 0});
  BlackHole& hole = Hole();
  hole.OnTriggerEnter2D(Body(early));  // inside before the hole starts
  hole.Init(*caster, false);
  EXPECT_FLOAT_EQ(early.health, 1000.0f - Hit()) << "the first tick comes at creation";
  EXPECT_FLOAT_EQ(late.health, 1000.0f);
  const double interval = caster->AttackSpeed();
  ASSERT_GT(interval, 0.1);
  StepSeconds(interval - 0.05);
  EXPECT_FLOAT_EQ(early.health, 1000.0f - Hit());
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(early.health, 1000.0f - 2 * Hit());
  EXPECT_FLOAT_EQ(late.health, 1000.0f - Hit()) << "everyone inside, on the same tick";
}

TEST_F(Spells_BlackHole, OnlyAnEnemyWithinOneOfTheCentreIsSwallowed) {
  EnemyStats& centre = Enemy(at + Vector3{0.6f, 0.6f, 0});  // 0.85 away
  EnemyStats& edge = Enemy(at + Vector3{1.1f, 0, 0});
  BlackHole& hole = Hole();
  caster->executeChance = 1.0f;  // every draw succeeds
  hole.Init(*caster, false);
  Step(2);
  ASSERT_EQ(hole.inRange.size(), 2u);
  FreshTexts();
  hole.DealDamage();
  EXPECT_TRUE(centre.dead);
  EXPECT_FALSE(edge.dead);
  EXPECT_FLOAT_EQ(edge.health, 1000.0f - Hit()) << "farther out the draw does nothing";
  bool poof = false;
  for (DamageText* t : FreshTexts()) {
    if (t->text->text == "POOF") {
      poof = true;
      EXPECT_EQ(t->color, engine::Color32(255, 0, 222, 255));
    }
  }
  EXPECT_TRUE(poof);

  // Upgrade step 2 shortens the tick and raises the chance together.
  caster->executeChance = BlackHoleBase::kExecuteChance;
  const float before = caster->AttackSpeed();
  caster->OnUpgrade(2);
  EXPECT_LT(caster->AttackSpeed(), before);
  EXPECT_GT(caster->executeChance, BlackHoleBase::kExecuteChance);
}

TEST_F(Spells_BlackHole, ThePullEndsWhenTheEnemyLeavesAndWhenTheHoleGoes) {
  EnemyStats& leaving = Enemy(at + Vector3{0.5f, 0, 0});
  EnemyStats& staying = Enemy(at + Vector3{-0.5f, 0, 0});
  BlackHole& hole = Hole();
  hole.Init(*caster, false);
  Step(2);
  EXPECT_TRUE(Pulled(leaving));
  EXPECT_TRUE(Pulled(staying));
  leaving.transform().SetPosition(at + Vector3{8, 0, 0});
  Step(2);
  EXPECT_FALSE(Pulled(leaving));
  EXPECT_TRUE(Pulled(staying));
  engine::Destroy(hole.gameObject());
  Step(1);
  EXPECT_FALSE(Pulled(staying)) << "let go when the hole is gone";
}

TEST_F(Spells_BlackHole, TheFinalRingHitsForThreeTimesAndTheQuasarMultipliesEveryHit) {
  EnemyStats& e = Enemy(at + Vector3{20, 0, 0});
  BlackHole& hole = Hole();
  hole.Init(*caster, false);
  EXPECT_FALSE(hole.final->gameObject().activeSelf());
  caster->amount = 1;
  caster->OnFinal();
  StepUntilCount(1);
  auto* made = dynamic_cast<BlackHole*>(caster->orbitals[0].get());
  EXPECT_TRUE(made->final->gameObject().activeSelf()) << "a hole made in the final form has its ring";
  EXPECT_FALSE(hole.final->gameObject().activeSelf()) << "one outside the caster's list is not its";
  BlackHoleFinal& ring = *made->final;
  const float base = Hit();
  ring.OnTriggerEnter2D(Body(e));
  EXPECT_FLOAT_EQ(e.health, 1000.0f - 3 * base);
  SB_Quasar().OnPick();  // the quasar set bonus
  EXPECT_FLOAT_EQ(Hit(), 5 * base);
  ring.OnTriggerEnter2D(Body(e));
  EXPECT_FLOAT_EQ(e.health, 1000.0f - 3 * base - 15 * base) << "the ring's hits too";
  // The ring turns clockwise, faster the faster the hole ticks.
  const float z = ring.z;
  Step(1);
  EXPECT_LT(ring.z, z);
  EXPECT_NEAR(z - ring.z, 130.0f * 0.7f / caster->AttackSpeed() / 60.0f, 1e-3f);
}

TEST_F(Spells_BlackHole, TheRingStrikesWithItsBladesAsTheySweepRound) {
  BlackHole& hole = Hole();
  hole.Init(*caster, false);
  hole.final->Active(1.0f);
  // An enemy at the blades' radius, halfway between two blades: nothing touches it yet.
  engine::Transform& blade = *hole.final->transform().GetChild(0);
  const Vector3 b = blade.position() - at;
  const float r = std::sqrt(b.x * b.x + b.y * b.y);
  const float a = std::atan2(b.y, b.x) - 60.0f * 0.017453292f;  // clockwise from a blade
  EnemyStats& e = Enemy(at + Vector3{std::cos(a) * r, std::sin(a) * r, 0.0f});
  e.GetComponent<EnemyMovement>()->SetEnabled(false);  // it stays where it is put
  e.transform().SetPosition(at + Vector3{std::cos(a) * r, std::sin(a) * r, 0.0f});
  const float base = Hit();
  Step(2);
  const float afterTick = e.health;  // the hole's own tick may reach it, but no blade has
  EXPECT_GE(afterTick, 1000.0f - base);
  // A third of a turn clockwise brings the next blade over it: 120 degrees at the ring's spin.
  const double third = 120.0 / (130.0 * 0.7 / caster->AttackSpeed());
  StepSeconds(third);
  // One blade's strike; its knock may push the enemy into the hole for one tick, no more.
  const float taken = afterTick - e.health;
  EXPECT_GE(taken, 3.0f * base - 1e-3f) << "a blade swept into it";
  EXPECT_LE(taken, 4.0f * base + 1e-3f) << "once";
}

}  // namespace
