/*
 * Checks the beams of ice that turn around the hero: their spacing and speed, and how a beam's
 * damage falls off along its length. The tests wait until the beams exist and then place enemies
 * along beam 0, measured from its position in the direction it points. As the beams turn with each
 * frame, an enemy is placed and its damage asked for without stepping in between.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/mods/Mod.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/WallOfIce.h"
#include "game/spells/orbital/WallOfIceBase.h"

namespace {

using engine::Vector3;

class Spells_WallOfIce : public spell_testing::OrbitalTest<WallOfIceBase> {
 protected:
  void SetUp() override {
    OrbitalTest::SetUp();
    Pick("Wall of Ice");
  }
  // Degrees of beam i, in [0, 360).
  float Heading(size_t i) const {
    // fmod keeps the sign of its first operand, so a rotation of -30 stays -30 and needs the full
    // turn added to read 330.
    const float r = std::fmod(caster->orbitals[i]->transform().rotation(), 360.0f);
    return r < 0.0f ? r + 360.0f : r;
  }
  // An enemy `distance` along beam 0.
  EnemyStats& Along(float distance) {
    WallOfIce& beam = At<WallOfIce>(0);
    const engine::Vector2 up = beam.transform().up();
    return Enemy(beam.transform().position() + Vector3{up.x * distance, up.y * distance, 0.0f});
  }
};

TEST_F(Spells_WallOfIce, BeamsAreSpacedByWholeDegreesSoSevenLeaveAWiderGap) {
  caster->amount = 7;
  StepUntilCount(7);
  std::vector<float> gaps;
  // The modulo closes the circle, so the last gap runs from beam 6 back to beam 0.
  for (size_t i = 0; i < 7; ++i) gaps.push_back(Gap(Heading(i), Heading((i + 1) % 7)));
  // 360 / 7 is 51.4 and is cut to 51. Six such gaps take 306 degrees, which leaves 54 for the
  // last.
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(gaps[i], 51.0f, 1e-3f) << i;
  EXPECT_NEAR(gaps[6], 54.0f, 1e-3f) << "from the last back to the first";
  const float before = Heading(0);
  Step(1);
  EXPECT_NEAR(Gap(before, Heading(0)), caster->GetSpeed() / 60.0f, 1e-3f) << "counter-clockwise, degrees a second";
  const float speed = caster->speedMod;
  caster->OnFinal();
  EXPECT_FLOAT_EQ(caster->speedMod, 2.0f * speed);
}

TEST_F(Spells_WallOfIce, ABeamHurtsMostNearTheHeroAndAThirdOfThatAtItsTip) {
  caster->amount = 1;
  StepUntilCount(1);
  WallOfIce& beam = At<WallOfIce>(0);
  const float reach = beam.transform().localScale().y * WallOfIce::kLengthPerScale;
  // Makes sure that there is a stretch beyond kNear for the damage to fall off over, so the middle
  // point below lies outside the near part.
  ASSERT_GT(reach, 2.0f * WallOfIce::kNear);
  const float d = caster->Damage(nullptr);
  EnemyStats& near = Along(1.0f);
  EnemyStats& middle = Along((WallOfIce::kNear + reach) / 2);
  EnemyStats& tip = Along(reach);
  EXPECT_FLOAT_EQ(beam.GetDamage(near), 1.5f * d);
  // Halfway between kNear and the tip the factor is also halfway between 1.5 and 0.5, as the fall
  // is linear.
  EXPECT_FLOAT_EQ(beam.GetDamage(middle), 1.0f * d);
  EXPECT_FLOAT_EQ(beam.GetDamage(tip), 0.5f * d);
  EXPECT_FLOAT_EQ(beam.GetDamage(tip) * 3.0f, beam.GetDamage(near));

  beam.OnTriggerEnter2D(near.GetComponent<engine::Collider2D>());
  EXPECT_EQ(near.components->status->GetChillStacks(), caster->chillAmount + caster->extraChill);
}

TEST_F(Spells_WallOfIce, ABeamNoLongerThanItsNearReachHurtsFullyAllAlong) {
  // A tiny spell size makes a short beam: its falloff would divide by 0 or turn round.
  caster->amount = 1;
  StepUntilCount(1);
  WallOfIce& beam = At<WallOfIce>(0);
  const float d = caster->Damage(nullptr);
  // The first size cancels the beam's other length factors, so its reach comes out at 1.5. The
  // second is simply very small.
  for (float size : {1.5f / (beam.baseSize.y * caster->Range() * WallOfIce::kLengthPerScale), 0.1f}) {
    SCOPED_TRACE(size);
    beam.UpdateSize(size);
    const float reach = beam.transform().localScale().y * WallOfIce::kLengthPerScale;
    ASSERT_LE(reach, WallOfIce::kNear + 1e-4f);
    // The hero's end, the tip and a point past the tip. All three must give the full 1.5 times,
    // with no infinity or NaN from a falloff of no length.
    for (float at : {0.0f, reach, 3.0f}) {
      EnemyStats& e = Along(at);
      const float dealt = beam.GetDamage(e);
      EXPECT_TRUE(std::isfinite(dealt));
      EXPECT_FLOAT_EQ(dealt, 1.5f * d) << at;
      // Removed at once, so enemies from earlier rounds do not pile up along the beam.
      engine::DestroyImmediate(&e.gameObject());
    }
  }
}

}  // namespace
