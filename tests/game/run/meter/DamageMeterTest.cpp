/*
 * Tests a damage meter that keeps one row per skill, with a total, the time since its first hit
 * and the damage per second over the last five seconds. Damage goes in through UpdateDps, time
 * passes with StepSeconds, and ShowData writes the texts the tests read, so it has to be called
 * again before each new look. The fixture builds the rows and text objects by hand in place of the
 * game's interface.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/meter/DPSDataText.h"
#include "game/run/meter/DPSManager.h"
#include "engine/assets/Resources.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "../RunFixture.h"

namespace {

using engine::GameObject;
using engine::Text;

// The meter with rows that carry their four texts, and the totals' texts.
class Run_DamageMeter : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& managers = GameObject::Create("Managers");
    managers.AddComponent<TimeScaleManager>();
    meter = &managers.AddComponent<DPSManager>();
    // The meter calls this for a row when it needs one. All four texts have to be set before the
    // row is returned, since the tests read each of them after ShowData fills them.
    meter->rowTemplate = [](engine::Transform& parent) -> DPSDataText& {
      auto& row = GameObject::Create("Row", &parent).AddComponent<DPSDataText>();
      row.titel = &GameObject::Create("Title", &row.transform()).AddComponent<Text>();
      row.dps = &GameObject::Create("Dps", &row.transform()).AddComponent<Text>();
      row.total = &GameObject::Create("Total", &row.transform()).AddComponent<Text>();
      row.timeActive = &GameObject::Create("Time", &row.transform()).AddComponent<Text>();
      return row;
    };
    meter->totalDamage = &GameObject::Create("Total Damage").AddComponent<Text>();
    meter->totalDps = &GameObject::Create("Total Dps").AddComponent<Text>();
    fire = &Spell("Meteor");
    frost = &Spell("Icicle");
  }
  // Returns the data held by the skill asset itself. The meter tells rows apart by that address,
  // so the pointers kept in fire and frost can be compared with a row's skillData.
  static const SkillData& Spell(const std::string& name) {
    const auto* spell = engine::Resources::Load<SpellSkill>(std::string(SpellSkill::kFolder) + "/" + name);
    EXPECT_TRUE(spell) << name;
    return spell->Data();
  }
  // Goes by position in the meter's list, which is the order of first damage; at() throws if there
  // is no such row.
  DPSDataText& Row(size_t i) const { return *DPSManager::DPSData().at(i).second; }

  DPSManager* meter = nullptr;
  const SkillData* fire = nullptr;
  const SkillData* frost = nullptr;
};

TEST_F(Run_DamageMeter, AHitCountsFiveSecondsTowardsTheDpsAndForeverTowardsTheTotal) {
  DPSManager::UpdateDps(fire, 100.0f);
  StepSeconds(2.0);
  // The sum is divided by the whole five-second window, not by the two seconds that have passed:
  // 100 / 5 = 20.
  DPSManager::ShowData();
  EXPECT_EQ(Row(0).titel->text, fire->name());
  EXPECT_EQ(Row(0).dps->text, "DPS: 20");
  EXPECT_EQ(Row(0).total->text, "Damage: 100");
  StepSeconds(6.0);
  DPSManager::ShowData();
  EXPECT_EQ(Row(0).dps->text, "DPS: 0");
  EXPECT_EQ(Row(0).total->text, "Damage: 100");
  EXPECT_TRUE(Row(0).amounts.empty()) << "the spent hit is gone";
}

TEST_F(Run_DamageMeter, RowsKeepTheOrderOfFirstDamageAndTheTotalsSumThem) {
  DPSManager::UpdateDps(frost, 40.0f);
  DPSManager::UpdateDps(fire, 1500.0f);
  DPSManager::UpdateDps(frost, 60.0f);
  // This wait does two jobs: it pushes the first hits out of the window and gives the time text
  // something to round, 12.27 to 12.3. The later 500 then stands alone for 500 / 5 = 100 a second,
  // while the totals add up to 2000 and 2100, shown as 2k and 2.1k.
  StepSeconds(12.27);
  DPSManager::UpdateDps(fire, 500.0f);
  DPSManager::ShowData();
  ASSERT_EQ(DPSManager::DPSData().size(), 2u);
  EXPECT_EQ(Row(0).skillData, frost);
  EXPECT_EQ(Row(0).total->text, "Damage: 100");
  EXPECT_EQ(Row(0).timeActive->text, "Time: 12.3s");
  EXPECT_EQ(Row(1).total->text, "Damage: 2k");
  EXPECT_EQ(Row(1).dps->text, "DPS: 100") << "only the recent hit";
  EXPECT_EQ(meter->totalDamage->text, "Damage: 2.1k");
  EXPECT_EQ(meter->totalDps->text, "DPS: 100");
}

TEST_F(Run_DamageMeter, APausedRunFreezesIt) {
  DPSManager::UpdateDps(fire, 100.0f);
  StepSeconds(1.0);
  TimeScaleManager::SetTimeScale(0.0f, "Pause Menu");
  // Thirty seconds would empty the window many times over if the meter counted them. Both the rate
  // and the active time must read as they did at one second.
  StepSeconds(30.0);
  DPSManager::ShowData();
  EXPECT_EQ(Row(0).dps->text, "DPS: 20");
  EXPECT_EQ(Row(0).timeActive->text, "Time: 1s");
  TimeScaleManager::SetTimeScale(1.0f, "Pause Menu");
  // 1 + 4.5 seconds of running time is just past the window, so the hit expires now and the pause
  // has merely delayed it.
  StepSeconds(4.5);
  DPSManager::ShowData();
  EXPECT_EQ(Row(0).dps->text, "DPS: 0");
}

}  // namespace
