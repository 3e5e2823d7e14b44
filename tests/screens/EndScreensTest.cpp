/*
 * Brings a started run to its won end screen and on into the chest step, then checks what shows
 * there by sampling pixels of a screenshot and by comparing the screen rectangles of UI objects.
 * SetUp starts the run and gives two chests. OpenEndScreen must come before OpenChests, which
 * continues from the end screen the first one raised. Waiting is done by stepping frames until a
 * manager's flag turns true. The last test leaves both helpers aside and lets Autoplay press on by
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/ItemChest.h"
#include "game/heroes/ItemData.h"
#include "game/run/RunFixture.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/run/chests/ChestViews.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "screens/ScreenShots.h"

// The end of a won run as a player sees it: the end screen, then, after continue, the chest
// step that follows it, drawn to pixels by the software renderer and read where the player
// looks.
namespace {

using backend::sdl::Image;
using engine::Color;
using engine::Rect;
using screen_testing::At;
using screen_testing::Shoot;

// Alpha is ignored. The tolerance on 8-bit channels is five levels: 5/255 is about 0.0196 and
// still the same, 6/255 is about 0.0235 and differs.
bool Same(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class Run_EndScreens : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    backend_ = screen_testing::HeadlessScreen(1920, 1080);
    DefaultRun::Start(RecordWithoutStartChoices());
    // The player is tested before the clock, so the wait holds until both are there. A fatal
    // failure here makes gtest skip the test body.
    ASSERT_TRUE(StepUntil([] { return PlayerStaticData::Player() && TimeManager::GetGameTime() > 1.0; }, 10.0));
    // Two chests: the many-chest entry, the third view hidden.
    InGameChestManager::GainChest(ItemChest(ItemChest::ChestType::GameSuperior, 0.0f));
    InGameChestManager::GainChest(ItemChest(ItemChest::ChestType::GameMinior, 0.0f));
  }
  void TearDown() override {
    // The backend was made after the base SetUp, so it goes before the base TearDown.
    backend_.reset();
    RunTest::TearDown();
  }
  // Tests the condition before each frame, so one that already holds costs no step, and once more
  // after the last frame. The limit counts kFrame per step, not wall-clock time.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  // The won run's end screen, its entry done.
  void OpenEndScreen() {
    EndscreenManager::OnGameEnd(true);
    ASSERT_TRUE(StepUntil([] { return EndscreenManager::inst->canClickButton; }, 10.0));
  }
  // Continue pressed and the chests landed, waiting for the opening tap.
  void OpenChests() {
    EndscreenManager::inst->ContinueToChest();
    ASSERT_TRUE(StepUntil([] { return InGameChestManager::inst->canClick; }, 10.0));
    Step(1);
  }
  static Rect ScreenRect(const engine::RectTransform& rt) { return screen_testing::ScreenRect(rt); }
  static Rect ScreenRect(engine::GameObject& go) { return ScreenRect(engine::RectTransform::Of(go)); }
  // Edges count as inside, and the margin widens the rectangle on all four sides: with x from 100
  // to 200 and a margin of 40, x from 60 to 240 is accepted.
  static bool Inside(const Rect& r, float x, float y, float margin = 0.0f) {
    return x >= r.x - margin && x <= r.x + r.width + margin && y >= r.y - margin && y <= r.y + r.height + margin;
  }
  // The comparisons are strict, so rectangles that merely touch do not overlap: one spanning x 0
  // to 10 is clear of one starting at x 10.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  // Needs a live EndscreenManager whose base_ui is a UIBaseGame, since the result of the cast is
  // dereferenced.
  static const EndscreenComponents::UIBaseGame& Ui() {
    return *dynamic_cast<const EndscreenComponents::UIBaseGame*>(EndscreenManager::inst->base_ui.get());
  }

  std::unique_ptr<backend::headless::Backend> backend_;
};

TEST_F(Run_EndScreens, TheChestStepCoversTheEndScreenItFollows) {
  OpenEndScreen();
  const Image end = Shoot();
  const auto& ui = Ui();
  // The rectangles are copied while the end screen is up, so the probes later look where the
  // pieces stood, whatever continue does to them.
  const std::pair<const char*, Rect> pieces[] = {
      {"banner", ScreenRect(ui.victory_defeatImage->gameObject())},
      {"body", ScreenRect(*ui.animations.body)},
      {"continue", ScreenRect(*ui.animations.button)},
  };
  OpenChests();
  const Image chests = Shoot();
  // A corner pixel of the chest step stands for its plain backdrop, and samples of both
  // screenshots are compared with it.
  const Color backdrop = At(chests, 8, 8);
  std::vector<Rect> shown;
  for (const auto& view : InGameChestManager::inst->chests) {
    if (view->gameObject().activeInHierarchy()) shown.push_back(ScreenRect(view->gameObject()));
  }
  ASSERT_EQ(shown.size(), 3u) << "the two chests given and the first win's";
  for (const auto& [what, r] : pieces) {
    SCOPED_TRACE(what);
    int probes = 0, showing = 0, through = 0;
    // The grid starts 6 pixels inside the piece and steps by 11, which keeps it off the edges. A
    // piece 100 wide at x 0 is probed at 6, 17 and so on to 83, eight columns.
    for (float y = r.y + 6; y < r.y + r.height - 6; y += 11) {
      for (float x = r.x + 6; x < r.x + r.width - 6; x += 11) {
        bool onChest = false;
        // Chests differ from the backdrop too, so points on them or within 40 pixels would be
        // miscounted as the end screen showing through.
        for (const Rect& c : shown) onChest = onChest || Inside(c, x, y, 40.0f);
        if (onChest) continue;
        ++probes;
        showing += !Same(At(end, x, y), backdrop);
        through += !Same(At(chests, x, y), backdrop);
      }
    }
    // Guards the zero below: with too few probes, or a piece that never stood out from the
    // backdrop, finding nothing showing through would prove nothing.
    ASSERT_GT(probes, 20);
    EXPECT_GT(showing, probes / 4) << "the end screen shows this piece first";
    EXPECT_EQ(through, 0) << "the end screen shows through the chest step at " << through << " of " << probes;
  }
}

TEST_F(Run_EndScreens, OpenedChestsKeepTheirShapeAndTheirRingsShowAsFramedIcons) {
  OpenEndScreen();
  OpenChests();
  InGameChestManager& m = *InGameChestManager::inst;
  // The scales are stored before the opening click, as the values to compare with afterwards. The
  // view pointers are borrowed from the manager's chests.
  std::vector<std::pair<EndscreenComponents::ChestItem*, engine::Vector3>> rest;
  for (const auto& view : m.chests) {
    if (view->gameObject().activeInHierarchy()) rest.emplace_back(view.get(), view->chestRt->transform().localScale());
  }
  m.ClickToOpen();
  ASSERT_TRUE(StepUntil([&] { return m.allItemsAreShown; }, 10.0));
  Step(2);
  const Image img = Shoot();
  const Color backdrop = At(img, 8, 8);
  for (const auto& [view, scale] : rest) {
    const engine::Vector3 now = view->chestRt->transform().localScale();
    EXPECT_NEAR(now.x, scale.x, 1e-3f) << "an opened chest keeps its width";
    EXPECT_NEAR(now.y, scale.y, 1e-3f) << "and its height";
  }

  const auto* look = engine::Resources::Load<ItemData>("Items/ItemData");
  ASSERT_TRUE(look);
  ASSERT_FALSE(m.allItems.empty());
  std::vector<Rect> tiles;
  const engine::Transform& parent = *m.itemParent;
  // One tile per item, in the same order: the loop pairs child i with allItems[i].
  ASSERT_EQ(parent.childCount(), static_cast<int>(m.allItems.size()));
  for (int i = 0; i < parent.childCount(); ++i) {
    SCOPED_TRACE("ring " + std::to_string(i));
    const auto* tile = parent.GetChild(i)->gameObject().GetComponent<EndScreenChestItem>();
    ASSERT_TRUE(tile && tile->icon && tile->border && tile->itemName);
    const Item& ring = m.allItems[static_cast<size_t>(i)];
    EXPECT_EQ(tile->icon->sprite, ring.GetSprite(0));
    EXPECT_EQ(tile->border->color, look->colors[static_cast<size_t>(ring.tier)]) << "framed in its tier's colour";
    // The icon's picture on its well: the well's colour shows between the border and the icon.
    const Rect icon = ScreenRect(tile->icon->gameObject());
    // Sampled two pixels outside the icon's corner. It is the reference for the icon's own pixels,
    // so it must itself differ from the backdrop.
    const Color well = At(img, icon.x - 2, icon.y - 2);
    EXPECT_FALSE(Same(well, backdrop));
    int probes = 0, drawn = 0;
    for (float y = icon.y + 4; y < icon.y + icon.height - 4; y += 5) {
      // An icon 50 pixels square gets 9 by 9 probes, 81 in all, and 81 / 5 is 16, so at least 17
      // must differ from the well.
      for (float x = icon.x + 4; x < icon.x + icon.width - 4; x += 5) {
        ++probes;
        drawn += !Same(At(img, x, y), well);
      }
    }
    EXPECT_GT(drawn, probes / 5) << "the icon shows";
    tiles.push_back(ScreenRect(tile->gameObject()));
  }
  // Every tile on screen, clear of the others and of the chests.
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_GE(tiles[i].x, 0.0f);
    EXPECT_LE(tiles[i].x + tiles[i].width, 1920.0f);
    EXPECT_GE(tiles[i].y, 0.0f);
    for (size_t j = i + 1; j < tiles.size(); ++j) EXPECT_FALSE(Overlap(tiles[i], tiles[j])) << i << " and " << j;
    for (const auto& [view, scale] : rest) EXPECT_FALSE(Overlap(tiles[i], ScreenRect(view->gameObject()))) << i;
  }
}

TEST_F(Run_EndScreens, EveryLineFitsItsBoxAndTheHeroStandsOnThePanel) {
  OpenEndScreen();
  const auto& ui = Ui();
  // Every factor line written out, the longest form each can take.
  for (int i = 0; i < static_cast<int>(ui.modTexts.size()); ++i) {
    const_cast<EndscreenComponents::UIBaseGame&>(ui).SetModText(2.0f, i, "Win Streak", true, " (max)");
  }
  Step(1);
  const Rect body = ScreenRect(*ui.animations.body);
  const Rect hero = ScreenRect(ui.characterImage->gameObject());
  EXPECT_TRUE(ui.characterImage->gameObject().activeInHierarchy());
  // Both rectangles are axis-aligned, so two opposite corners inside put the whole picture inside.
  EXPECT_TRUE(Inside(body, hero.x, hero.y) && Inside(body, hero.x + hero.width, hero.y + hero.height))
      << "the hero's picture lies on the panel";
  int lines = 0;
  for (const auto& ref : ui.modTexts) {
    const engine::Text& line = *ref;
    EXPECT_EQ(line.lineCount(), 1) << "'" << line.text << "' shows whole";
    EXPECT_FALSE(Overlap(ScreenRect(line.rectTransform()), hero)) << "'" << line.text << "' is clear of the hero";
    lines += line.lineCount();
  }
  // With each line counted as one, the sum also proves that there are nine of them, so an empty
  // list cannot pass.
  EXPECT_EQ(lines, 9);
  // And every other label of the end screen and of the chest step's list.
  OpenChests();
  InGameChestManager& m = *InGameChestManager::inst;
  m.ClickToOpen();
  ASSERT_TRUE(StepUntil([&] { return m.allItemsAreShown; }, 10.0));
  // This second click comes after the items have all shown and moves on to the list, which gets
  // 1.2 seconds to appear.
  m.ClickToOpen();
  StepSeconds(1.2);
  int checked = 0;
  for (const engine::GameObject* root : {ui.animations.screen.get(), &m.all->gameObject(), &m.slotGroup->gameObject()}) {
    ASSERT_TRUE(root);
    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
      if (t->text.empty() || !t->gameObject().activeInHierarchy()) continue;
      ++checked;
      EXPECT_GT(t->lineCount(), 0) << "'" << t->text << "' (" << t->gameObject().name() << ") shows";
      // Half a unit of slack absorbs rounding: a box 40 high accepts text up to 40.5.
      EXPECT_LE(t->preferredHeight(), t->rectTransform().rect().height + 0.5f) << "'" << t->text << "' fits its box";
    }
  }
  EXPECT_GT(checked, 15);
}

TEST_F(Run_EndScreens, TheAutoplayLeavesTheRingListOnlyOnceItHasShown) {
  Autoplay::Attach();
  EndscreenManager::OnGameEnd(true);
  InGameChestManager& m = *InGameChestManager::inst;
  // Stepping stops at the first frame where the condition holds, so the alpha read below belongs
  // to the very frame of the handover.
  ASSERT_TRUE(StepUntil([&] { return EndscreenManager::inst->isBackingToBase && !m.backToBase; }, 30.0)) << "handed back";
  ASSERT_TRUE(m.slotGroup->gameObject().activeSelf());
  EXPECT_GE(m.slotGroup->alpha(), 1.0f) << "the last frame shows the whole list";
}

}  // namespace
