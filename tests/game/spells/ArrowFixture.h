#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/skills/SpellFixture.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/missile/ArrowBase.h"

namespace spell_testing {

// The Arrow as the run's start spell, on the player at the origin.
class ArrowTest : public SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    UpgradeManager::OnGameStart("Skills/Spells/Arrow", {});
    caster = player->GetComponent<ArrowBase>();
    ASSERT_TRUE(caster);
    Step(1);  // the caster starts and makes its pool
  }
  // The arrows in flight.
  std::vector<Arrow*> Live() const {
    std::vector<Arrow*> out;
    for (Arrow* a : caster->container->gameObject().GetComponentsInChildren<Arrow>(false)) out.push_back(a);
    return out;
  }
  ArrowBase* caster = nullptr;
};

}  // namespace spell_testing
