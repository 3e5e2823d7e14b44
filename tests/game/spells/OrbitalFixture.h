#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/Orbital.h"
#include "game/skills/SpellFixture.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/spells/orbital/OrbitalTalent.h"

namespace spell_testing {

// An orbital spell taken through its pick on the player at the origin, with in-game time
// equal to engine time (the normal-speed setting) so that seconds read as the rule's.
template <typename Caster>
class OrbitalTest : public SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
  }

  Caster& Pick(const std::string& spell) {
    skill = engine::Resources::Load<SpellSkill>("Skills/Spells/" + spell);
    EXPECT_TRUE(skill) << spell;
    skill->PickSkill(true);
    caster = player->GetComponent<Caster>();
    EXPECT_TRUE(caster) << spell;
    return *caster;
  }
  // Frames of 1/60 s until the caster holds `n` bodies (at most `limit` frames).
  void StepUntilCount(size_t n, int limit = 60) {
    for (int i = 0; i < limit && caster->orbitals.size() != n; ++i) Step(1);
    ASSERT_EQ(caster->orbitals.size(), n);
  }
  template <typename Body>
  Body& At(size_t i) {
    auto* b = dynamic_cast<Body*>(caster->orbitals.at(i).get());
    EXPECT_TRUE(b);
    return *b;
  }
  // Degrees of body i around `centre`, in [0, 360).
  float AngleOf(size_t i, engine::Vector3 centre) const {
    const engine::Vector3 p = caster->orbitals.at(i)->transform().position();
    const float a = std::atan2(p.y - centre.y, p.x - centre.x) * 57.29578f;
    return a < 0.0f ? a + 360.0f : a;
  }
  // Degrees from `a` to `b`, in [0, 360).
  static float Gap(float a, float b) {
    const float d = std::fmod(b - a, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
  }

  const SpellSkill* skill = nullptr;
  Caster* caster = nullptr;
};

}  // namespace spell_testing
