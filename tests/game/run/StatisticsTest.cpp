/*
 * These tests feed known damage, a talent and set bonuses into the run's shared managers, then
 * open the end screen's statistics page and read back what it shows. Data goes in through
 * DPSManager, UpgradeManager or SetBonusManager, and ShowDetails turns it into rows and cards
 * under the page's grids. Input therefore has to be in place before the ShowDetails call whose
 * result is checked. Each test opens the page at least twice, so leftovers from an earlier opening
 * would show up as wrong counts or states.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/endscreen/EndscreenStats.h"
#include "game/run/meter/DPSDataText.h"
#include "game/run/meter/DPSManager.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "EnemyRunFixture.h"

namespace {

using EndscreenComponents::DpsObject;
using EndscreenComponents::Stats;
using EndscreenComponents::SynergyItem;

// The end screen's statistics page of a normal level, as the run scene builds it.
class Run_Statistics : public run_testing::EnemyRunTest {
 protected:
  void SetUp() override {
    EnemyRunTest::SetUp();
    ASSERT_TRUE(EndscreenManager::inst);
    stats = EndscreenManager::inst->GetComponent<Stats>();
    ASSERT_TRUE(stats);
  }
  // Looks only at direct children and keeps their order, so index i of the result is the i-th
  // matching row of the grid. Children without a T are skipped.
  template <typename T>
  static std::vector<T*> Made(engine::Transform& grid) {
    std::vector<T*> out;
    for (int i = 0; i < grid.childCount(); ++i) {
      if (T* t = grid.GetChild(i)->gameObject().GetComponent<T>()) out.push_back(t);
    }
    return out;
  }
  static const SkillData& Skill(const std::string& spell) {
    return engine::Resources::Load<SpellSkill>(std::string(SpellSkill::kFolder) + "/" + spell)->Data();
  }
  Stats* stats = nullptr;
};

TEST_F(Run_Statistics, OpenedTwiceEachRowOnceWithBarsRelativeToTheLargestTotal) {
  DPSManager::UpdateDps(&Skill("Meteor"), 400.0f);
  DPSManager::UpdateDps(&Skill("Icicle"), 100.0f);
  DPSManager::UpdateDps(&Skill("Meteor"), 400.0f);
  // Counted from the meter rather than written as 2, so the comparison holds even if the run has
  // rows of its own.
  const size_t rows = DPSManager::DPSData().size();
  // Open, close, open: if the second opening added to the grid instead of refilling it, there
  // would be twice as many lines as meter rows.
  stats->ShowDetails();
  stats->CloseDetails();
  EXPECT_FALSE(stats->statScreen->activeSelf());
  stats->ShowDetails();
  EXPECT_TRUE(stats->statScreen->activeSelf());
  const auto lines = Made<DpsObject>(*stats->dpsGrid);
  ASSERT_EQ(lines.size(), rows);
  float total = 0.0f;
  for (size_t i = 0; i < rows; ++i) {
    const DPSDataText& row = *DPSManager::DPSData()[i].second;
    total += row.totalAmount;
    EXPECT_EQ(lines[i]->title->text, row.skillData->name()) << "in the meter's order";
  }
  const DpsObject* meteor = nullptr;
  const DpsObject* icicle = nullptr;
  for (const DpsObject* line : lines) {
    if (line->title->text == Skill("Meteor").name()) meteor = line;
    if (line->title->text == Skill("Icicle").name()) icicle = line;
  }
  ASSERT_TRUE(meteor && icicle);
  // The two Meteor hits of 400 add up in one row, which makes 800 the largest total and the full
  // bar length. Icicle's 100 then gives a bar of 100 / 800 = 0.125.
  EXPECT_EQ(meteor->damage->text, "800");
  EXPECT_FLOAT_EQ(meteor->bar->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(icicle->bar->transform().localScale().x, 100.0f / 800.0f);
  EXPECT_EQ(icicle->icon->sprite, Skill("Icicle").icon);
  EXPECT_EQ(stats->totalDamageText->text, UIExtentions::TEMPToResourceText(total));
}

TEST_F(Run_Statistics, TalentCardsShowTheirTierCountedFromOne) {
  stats->ShowDetails();
  EXPECT_FALSE(stats->syneryTitle->activeSelf()) << "no talents, no heading";
  EXPECT_TRUE(Made<SynergyItem>(*stats->synergyGrid).empty());
  const auto* talent = engine::Resources::Load<TalentSkill>(std::string(TalentSkill::kFolder) + "/Arcane/Glass Canon");
  ASSERT_TRUE(talent);
  // The stored tier counts from zero, so this talent's 1 must appear as "Tier 2" on the card.
  ASSERT_EQ(talent->tier, 1);
  UpgradeManager::UpdateAcquiredSkills(*talent);
  stats->ShowDetails();
  const auto cards = Made<SynergyItem>(*stats->synergyGrid);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->tierText->text, "Tier 2");
  EXPECT_EQ(cards[0]->typeText->text, talent->Data().types[0]->name());
  // The title object holds its text in child components, and each of them must carry the talent's
  // name.
  for (const engine::Text* t : cards[0]->titel->GetComponentsInChildren<engine::Text>()) EXPECT_EQ(t->text, talent->skillName);
  EXPECT_TRUE(stats->syneryTitle->activeSelf());
}

TEST_F(Run_Statistics, OneCardPerActiveSetBonusAndNoGridWithoutOne) {
  stats->ShowDetails();
  EXPECT_FALSE(stats->setBonusGrid->activeSelf());
  EXPECT_FALSE(stats->setBonusTitle->activeSelf());
  const auto& all = SetBonusManager::inst->allSetBonuses;
  ASSERT_GE(all.size(), 2u);
  // Set directly, without earning the bonuses through skills; the page picks the change up at the
  // next ShowDetails.
  SetBonusManager::inst->activeSetBonuses = {all[0], all[1]};
  stats->ShowDetails();
  EXPECT_TRUE(stats->setBonusGrid->activeSelf());
  EXPECT_TRUE(stats->setBonues[0]->gameObject().activeSelf());
  EXPECT_EQ(stats->setBonues[1]->sprite, all[1]->card);
  EXPECT_FALSE(stats->setBonues[2]->gameObject().activeSelf()) << "two bonuses: the third image is hidden";
}

}  // namespace
