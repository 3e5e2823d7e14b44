/*
 * Tests the lights a Denounce caster sends out: the star they draw, the damage and blessings of a
 * touch, the final light and the burning of enemy projectiles. The fixture picks the spell first;
 * a test then sets the amount and steps until the light exists. Touches on enemies are direct
 * OnTriggerEnter2D calls, so no test waits for the light to reach an enemy.
 */
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyBehaviourData.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/Denounce.h"
#include "game/spells/orbital/DenounceBase.h"

namespace {

using engine::Vector3;

class Spells_Denounce : public spell_testing::OrbitalTest<DenounceBase> {
 protected:
  void SetUp() override {
    OrbitalTest::SetUp();
    Pick("Denounce");
  }
  static void Bless(EnemyStats& e, int times) {
    for (int i = 0; i < times; ++i) e.components->status->ApplyBlessing();
  }
  float Hit() { return caster->GetDamage(); }
};

TEST_F(Spells_Denounce, ALightDrawsTheStarCornerByCorner) {
  caster->amount = 1;
  StepUntilCount(1);
  // Each edge takes 1 / GetSpeed() in-game seconds; watch where each one starts.
  std::vector<int> corners{caster->currentPoint};
  const double edge = 1.0 / caster->GetSpeed();
  for (int i = 0; i < 5; ++i) {
    const int from = caster->currentPoint;
    // The limit of 1000 frames keeps a light that never turns from hanging the test; the corner
    // list then holds a repeat and fails.
    for (int f = 0; f < 1000 && caster->currentPoint == from; ++f) Step(1);
    corners.push_back(caster->currentPoint);
  }
  EXPECT_EQ(corners, (std::vector<int>{0, 2, 4, 1, 3, 0}));
  // Halfway along an edge the light is halfway between its two corners.
  StepSeconds(edge / 2);
  const Vector3 c = caster->transform().position();
  // The fifth change of corner leaves the light at corner 0 heading for 2, so half an edge later
  // it is at the mean of those two points, scaled by the range.
  const engine::Vector2 mid = (caster->points[0] + caster->points[2]) * (0.5f * caster->GetRange());
  const Vector3 p = caster->orbitals[0]->transform().position();
  EXPECT_NEAR(p.x - c.x, mid.x, 0.1f);
  EXPECT_NEAR(p.y - c.y, mid.y, 0.1f);
}

TEST_F(Spells_Denounce, ATouchHurtsByTheBlessingsItFindsAndBlessesAgain) {
  caster->amount = 1;
  StepUntilCount(1);
  auto& light = At<Denounce>(0);
  struct Case {
    int blessings;
    float share;
  };
  // Damage is a tenth of a full hit per blessing, up to one full hit: 4 blessings give 0.4, but 12
  // give 1.0 and not 1.2.
  for (const Case c : {Case{0, 0.0f}, Case{4, 0.4f}, Case{12, 1.0f}}) {
    SCOPED_TRACE(c.blessings);
    EnemyStats& e = Enemy({40, 40, 0});
    Bless(e, c.blessings);
    const int stacks = e.components->status->BlessedStacks();
    light.OnTriggerEnter2D(e.GetComponent<engine::Collider2D>());
    EXPECT_NEAR(1000.0f - e.health, c.share * Hit(), 1e-3f);
    // From ten blessings up the stacks need only not drop; below ten the touch must raise them.
    EXPECT_GT(e.components->status->BlessedStacks(), c.blessings >= 10 ? stacks - 1 : stacks) << "the touch blesses";
  }

  caster->OnFinal();
  ASSERT_TRUE(caster->finalDenounce);
  EXPECT_FLOAT_EQ(caster->finalDenounce->finalMod, 1.5f);
  EnemyStats& e = Enemy({50, 40, 0});
  Bless(e, 10);
  caster->finalDenounce->OnTriggerEnter2D(e.GetComponent<engine::Collider2D>());
  EXPECT_NEAR(1000.0f - e.health, 1.5f * Hit(), 1e-3f);
  StepSeconds(0.5);
  const Vector3 d = caster->finalDenounce->transform().position() - caster->transform().position();
  EXPECT_NEAR(d.magnitude(), DenounceBase::kFinalRadius, 1e-3f) << "it circles at 8, whatever the range";
  EXPECT_EQ(caster->orbitals.size(), 1u) << "the final light is not one of the counted";
}

TEST_F(Spells_Denounce, ALightBurnsAwayTheEnemyProjectilesItMeets) {
  caster->amount = 1;
  StepUntilCount(1);
  EnemyProjectileData look;
  engine::Prefab arrow = EnemyProjectiles::Arrow(look);
  // The Ref reads false once its object is destroyed, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> shot(&engine::Instantiate(arrow, caster->orbitals[0]->transform().position()));
  Step(3);
  EXPECT_FALSE(shot) << "it touched the light and is gone";
}

}  // namespace
