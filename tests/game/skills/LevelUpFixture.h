/*
 * Sets up what the level-up tests share: the run's UpgradeManager, its screen and an empty
 * research record, along with helpers that load skills and count them in a list.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/skills/levelup/NewTalentAdder.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "game/skills/levelup/Weights.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/SpellFixture.h"

namespace levelup_testing {

// The player with the run's level-up manager (its screen built) and a research record without
// bonuses, which tests may fill.
class LevelUpTest : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    // Has to run first, since the singletons read below exist only once the base has built the
    // run.
    SpellTest::SetUp();
    manager = UpgradeManager::inst.get();
    ASSERT_TRUE(manager);
    ui = UpgradeManagerUI::inst.get();
    ASSERT_TRUE(ui);
    research = std::make_shared<MageTowerInGameData>();
    // The record is shared and not copied, so a test can change `research` later and the game sees
    // it.
    InGameMageTowerManager::SetData(research);
  }
  static const TalentSkill* Talent(const std::string& type, const std::string& name) {
    const auto* t = engine::Resources::Load<TalentSkill>("Skills/Talents/" + type + "/" + name);
    // Records a failure and goes on, so a wrong name still returns null to the caller.
    EXPECT_TRUE(t) << type << "/" << name;
    return t;
  }
  static const SpellSkill* Arrow() { return engine::Resources::Load<SpellSkill>("Skills/Spells/Arrow"); }
  static int Count(const SkillList& list, const BaseSkill* skill) {
    // Compares addresses: two spells with the same data count as different.
    return static_cast<int>(std::count(list.begin(), list.end(), skill));
  }

  UpgradeManager* manager = nullptr;
  std::shared_ptr<MageTowerInGameData> research;
  UpgradeManagerUI* ui = nullptr;
};

}  // namespace levelup_testing
