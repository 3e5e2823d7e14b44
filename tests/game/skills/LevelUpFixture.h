#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "game/run/standins/ResearchStandIns.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/skills/levelup/NewTalentAdder.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "game/skills/levelup/Weights.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/standins/TalentStandIns.h"
#include "game/skills/SpellFixture.h"

namespace levelup_testing {

// The player with the run's level-up manager (its screen built) and no research bonuses.
class LevelUpTest : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    manager = UpgradeManager::inst.get();
    ASSERT_TRUE(manager);
    ui = UpgradeManagerUI::inst.get();
    ASSERT_TRUE(ui);
  }
  static const TalentSkill* Talent(const std::string& type, const std::string& name) {
    const auto* t = engine::Resources::Load<TalentSkill>("Skills/Talents/" + type + "/" + name);
    EXPECT_TRUE(t) << type << "/" << name;
    return t;
  }
  static const SpellSkill* Arrow() { return engine::Resources::Load<SpellSkill>("Skills/Spells/Arrow"); }
  static int Count(const SkillList& list, const BaseSkill* skill) {
    return static_cast<int>(std::count(list.begin(), list.end(), skill));
  }

  UpgradeManager* manager = nullptr;
  UpgradeManagerUI* ui = nullptr;
};

}  // namespace levelup_testing
