/*
 * Takes the mage tower's research tree from opening to leaving. A talent record and a gem count go
 * into BaseMageTowerTransfer, the layout is built, and the MageTowerManager picks them up from
 * there. The tests then change the tree through the manager or the MageTowerTalentInfo sheet and
 * compare button states, points, gems and labels. Transfer, manager and sheet are reached through
 * static members, so the hand-over must be filled before the tree is built, and a test that opens
 * the tree twice restarts the engine in between. The last fixture takes the same path through a
 * scene load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/MageTowerTalentData.h"
#include "game/base/research/BaseMageTowerTransfer.h"
#include "game/base/research/tree/MageTowerButton.h"
#include "game/base/research/tree/MageTowerLayout.h"
#include "game/base/research/tree/MageTowerManager.h"
#include "game/base/research/tree/MageTowerScene.h"
#include "game/base/research/tree/MageTowerTalentInfo.h"
#include "engine/ui/Image.h"
#include "game/run/scenes/SceneLoader.h"
#include "support/EngineTest.h"

namespace {

using Base::BaseMageTowerTransfer;
using Base::MageTowerButton;
using Base::MageTowerManager;
using Base::MageTowerTalentInfo;

// Builds the tree straight from the layout, with no scene load. Rows, columns and levels count
// from 0, while a record stores how many levels of a node are researched: a stored 2 means that
// levels 0 and 1 are done.
class Base_ResearchTree : public engine::testing::EngineTest {
 protected:
  // The tree opened from the base with `record` and `gems`, after its first frame.
  MageTowerManager& Open(const MageTowerTalentData& record, int gems) {
    // The hand-over has to exist before the build: the manager reads it once at its start, and
    // without one it falls back to the demonstration record.
    BaseMageTowerTransfer::Create().SetData(record, gems);
    return OpenAlone();
  }
  MageTowerManager& OpenAlone() {
    MageTowerManager& m = Base::MageTowerLayout::Build();
    Step();
    return m;
  }
  static MageTowerButton& At(MageTowerManager& m, int row, int col, int level) {
    // An empty slot becomes an exception, so a wrong address fails the test with a message instead
    // of dereferencing null.
    MageTowerButton* b = m.buttonsSorted[row][col][level].get();
    if (!b) throw std::out_of_range("no button");
    return *b;
  }
  // `points` is the total, spent ones included. What is left to spend is this number minus the sum
  // of the researched levels.
  static MageTowerTalentData Record(int points) {
    MageTowerTalentData r;
    r.talentPoints = points;
    return r;
  }
};

TEST_F(Base_ResearchTree, PickedLevelsShowResearchedAndOpenTheirSuccessors) {
  MageTowerTalentData r = Record(5);
  r.talentLevels.Set(1, 1, 2);  // Market
  r.talentLevels.Set(0, 1, 1);  // Dojo
  MageTowerManager& m = Open(r, 40);
  // 5 points less 2 for the Market and 1 for the Dojo leave 2.
  EXPECT_EQ(m.availableTalentPoints, 2);
  EXPECT_EQ(MageTowerManager::TalentPoints(), 2);
  EXPECT_EQ(m.currentTalentPoints->text, "Research Points Available: 2");
  // The Market, stored as 2, has indices 0 and 1 researched and index 2 open, while column 2 of
  // its row is still hidden. Row 4 has nothing researched: its first node is open and its last one
  // hidden.
  const struct {
    int row, col, level, state;
  } cases[] = {
      {1, 1, 0, MageTowerButton::Researched}, {1, 1, 1, MageTowerButton::Researched},
      {1, 1, 2, MageTowerButton::Available},  {1, 2, 0, MageTowerButton::Hidden},
      {0, 1, 0, MageTowerButton::Researched}, {0, 1, 1, MageTowerButton::Available},
      {0, 0, 0, MageTowerButton::Available},  {0, 0, 1, MageTowerButton::Hidden},
      {4, 0, 0, MageTowerButton::Available},  {4, 2, 0, MageTowerButton::Hidden},
  };
  for (const auto& c : cases) {
    const MageTowerButton& b = At(m, c.row, c.col, c.level);
    EXPECT_EQ(b.activeState, c.state) << b.gameObject().name();
    EXPECT_EQ(b.gameObject().activeSelf(), c.state != MageTowerButton::Hidden) << b.gameObject().name();
  }
  // Each level up to its column's maximum has a button from the start, hidden ones included, so a
  // later pick finds it there.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 3; ++col) {
      for (int level = 0; level < MageTowerTalentData::MaxNodeLevel(col); ++level) EXPECT_TRUE(m.buttonsSorted[row][col][level]);
    }
  }
}

TEST_F(Base_ResearchTree, APickSpendsAPointAndOpensTheNextLevelAndWithoutPointsIsRefused) {
  MageTowerTalentData r = Record(2);
  MageTowerManager& m = Open(r, 0);
  MageTowerButton& seer = At(m, 0, 0, 0);
  MageTowerTalentInfo::Show(seer);
  MageTowerTalentInfo& sheet = *MageTowerTalentInfo::inst;
  EXPECT_TRUE(sheet.button->activeSelf()) << "available: the research button shows";
  EXPECT_TRUE(sheet.actualButton->interactable());
  sheet.PickTalent();
  EXPECT_EQ(m.data.talentLevels.Get(0, 0), 1);
  EXPECT_EQ(seer.activeState, MageTowerButton::Researched);
  // One level of the first node opens two things: that node's own second level and the first level
  // of the next column.
  EXPECT_EQ(At(m, 0, 0, 1).activeState, MageTowerButton::Available);
  EXPECT_EQ(At(m, 0, 1, 0).activeState, MageTowerButton::Available);
  EXPECT_FALSE(sheet.all->activeSelf()) << "the sheet closes";

  MageTowerTalentInfo::Show(seer);
  EXPECT_FALSE(sheet.button->activeSelf()) << "a researched level offers nothing";
  MageTowerButton& dojo = At(m, 0, 1, 0);
  // This spends the second and last point without the sheet. Activate may follow only once
  // TryToActivateTalent has accepted the pick.
  ASSERT_TRUE(MageTowerManager::TryToActivateTalent(dojo));
  dojo.Activate();
  EXPECT_EQ(m.availableTalentPoints, 0);
  MageTowerTalentInfo::Show(At(m, 0, 1, 1));
  EXPECT_TRUE(sheet.button->activeSelf());
  EXPECT_FALSE(sheet.actualButton->interactable()) << "no points to spend";
  // Called directly, past the disabled button, to show that the refusal does not rest on the
  // button alone.
  sheet.PickTalent();
  EXPECT_EQ(m.data.talentLevels.Get(0, 1), 1) << "refused at 0 points";
  EXPECT_EQ(m.currentTalentPoints->text, "Research Points Available: 0");
}

TEST_F(Base_ResearchTree, AResetCostsAHundredGemsAndKeepsThePoints) {
  // 3 + 3 + 1 levels are researched out of 9 points, so 2 are free before a reset and 9 after it.
  MageTowerTalentData r = Record(9);
  r.talentLevels.Set(2, 0, 3);
  r.talentLevels.Set(2, 1, 3);
  r.talentLevels.Set(2, 2, 1);
  // 99 is one gem short of the price; 130 pays it and leaves 30.
  for (const int gems : {99, 130}) {
    // Each gem count gets a fresh engine, so that no tree or static instance from the pass before
    // is still around.
    engine::testing::EngineTest::TearDown();
    engine::testing::EngineTest::SetUp();
    MageTowerManager& m = Open(r, gems);
    m.ShowInfo();
    EXPECT_EQ(m.gemAmount->text, std::to_string(gems));
    m.ShowResetConfirmation();
    m.Reset();
    if (gems < 100) {
      EXPECT_EQ(m.gems, 99);
      EXPECT_EQ(m.data.talentLevels.Get(2, 2), 1) << "too few gems: nothing happens";
      continue;
    }
    EXPECT_EQ(m.gems, 30);
    EXPECT_EQ(m.data.talentLevels, engine::Grid2D<int>(5, 3, 0));
    EXPECT_EQ(m.data.talentPoints, 9);
    EXPECT_EQ(m.availableTalentPoints, 9);
    EXPECT_FALSE(m.all->activeSelf());
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(At(m, row, 0, 0).activeState, MageTowerButton::Available) << row;
      EXPECT_EQ(At(m, row, 1, 0).activeState, MageTowerButton::Hidden) << row;
      EXPECT_FALSE(At(m, row, 2, 0).gameObject().activeSelf()) << row;
    }
  }
}

TEST_F(Base_ResearchTree, TitlesCountTheLevelsOfThreeLevelNodesOnly) {
  MageTowerManager& m = Open(Record(1), 0);
  // The numeral is the level index plus one, so index 2 reads III.
  EXPECT_EQ(MageTowerTalentInfo::Title(At(m, 2, 1, 2)), "Church III");
  EXPECT_EQ(MageTowerTalentInfo::Title(At(m, 2, 1, 0)), "Church I");
  EXPECT_EQ(MageTowerTalentInfo::Title(At(m, 2, 2, 0)), "Temple");
  MageTowerTalentInfo::Show(At(m, 2, 1, 2));
  EXPECT_EQ(MageTowerTalentInfo::inst->nameText->text, "Church III");
  EXPECT_FALSE(MageTowerTalentInfo::inst->descriptionText->text.empty());
}

TEST_F(Base_ResearchTree, LeavingHandsTheChangedRecordBackOnlyToTheBaseItCameFrom) {
  const std::string base(engine::EnumName(SceneLoader::Scenes::Base));
  // Going back loads the Base scene, so one must be registered; an empty one will do. The check
  // keeps the name from being registered twice.
  if (!engine::SceneManager::IsRegistered(base)) engine::SceneManager::RegisterScene(base, [](engine::Scene&) {});
  MageTowerManager& m = Open(Record(4), 130);
  EXPECT_FALSE(BaseMageTowerTransfer::inst) << "read once at the start";
  ASSERT_TRUE(MageTowerManager::TryToActivateTalent(At(m, 3, 0, 0)));
  m.GoBackToBase();
  ASSERT_TRUE(BaseMageTowerTransfer::inst);
  auto back = BaseMageTowerTransfer::TakeHandOff();
  ASSERT_TRUE(back);
  // A pick costs points, not gems, so the gems return unchanged beside the new level.
  EXPECT_EQ(back->gems, 130);
  EXPECT_EQ(back->data.talentLevels.Get(3, 0), 1);
  EXPECT_EQ(SceneLoader::sceneName, base);

  engine::testing::EngineTest::TearDown();
  engine::testing::EngineTest::SetUp();
  // No hand-over is filled this time, so the manager starts from its demonstration values and must
  // leave nothing for the base to take.
  MageTowerManager& alone = OpenAlone();
  EXPECT_EQ(alone.data.talentPoints, MageTowerManager::kDemoPoints);
  EXPECT_EQ(alone.gems, MageTowerManager::kDemoGems);
  alone.GoBackToBase();
  EXPECT_FALSE(BaseMageTowerTransfer::inst) << "a demonstration record never reaches the player's save";
  EXPECT_FALSE(BaseMageTowerTransfer::TakeHandOff());
}

}  // namespace

namespace {

// The tree as the game opens it, through its scene: what a scene build holds back until the
// build ends must still wake the sheet and keep the lit lines.
class Base_ResearchTreeScene : public engine::testing::EngineTest {};

// Goes through presses on the buttons themselves, so the wiring from node to sheet and from sheet
// to pick is covered as well.
TEST_F(Base_ResearchTreeScene, TappedNodesOpenTheirSheetAndResearchedLinesLightUp) {
  MageTowerScene::Register();
  MageTowerTalentData record;
  record.talentPoints = 2;
  BaseMageTowerTransfer::Create().SetData(record, 0);
  SceneLoader::LoadScene(SceneLoader::Scenes::MageTower);
  // Manager and sheet are looked up only after these frames, when the scene has been built and its
  // objects have woken.
  Step(2);
  MageTowerManager* m = MageTowerManager::inst.get();
  ASSERT_TRUE(m && m->HasCarrier());
  MageTowerTalentInfo* sheet = MageTowerTalentInfo::inst.get();
  ASSERT_TRUE(sheet) << "the sheet woke";
  EXPECT_FALSE(sheet->all->activeSelf()) << "closed until a node is tapped";

  for (int level = 0; level < 2; ++level) {
    MageTowerButton* node = m->buttonsSorted[0][0][static_cast<size_t>(level)].get();
    ASSERT_TRUE(node);
    node->gameObject().GetComponentInChildren<engine::Button>()->Press();
    ASSERT_TRUE(sheet->all->activeSelf()) << level;
    EXPECT_EQ(sheet->nameText->text, "Seer's Lodge " + std::string(static_cast<size_t>(level + 1), 'I'));
    sheet->actualButton->Press();
    EXPECT_EQ(node->activeState, MageTowerButton::Researched) << level;
    // 2 points less one for each pick: 1 is left after level 0, and 0 after level 1.
    EXPECT_EQ(MageTowerManager::TalentPoints(), 1 - level);
  }
  // The second level's line runs back to the first.
  EXPECT_EQ(m->buttonsSorted[0][0][1]->line->sprite, "Research/LineLit");
  // The third level is not researched, so the line belonging to it stays gray.
  EXPECT_EQ(m->buttonsSorted[0][0][2]->line->sprite, "Research/LineGray");
}

}  // namespace
