/*
 * Starts an endless run and takes it to its augment choice, its curse choice or its end screen,
 * then samples a screenshot for brightness and colour at points worked out from the UI rectangles.
 * Start comes first in each test, as it returns the manager through which the panels are reached.
 * The tests that go past the augment choice click its first card and close the upgrade manager
 * before moving on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/RunFixture.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/endless/EndlessGameModeManager.h"
#include "game/run/endscreen/EndlessEndscreenManager.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/world/WorldData.h"
#include "screens/ScreenShots.h"

// The augment choice that opens an endless run, drawn to pixels: three cards over the shaded,
// paused run, each with its title and description readable.
namespace {

using engine::Color;
using screen_testing::At;
using screen_testing::Luma;
using screen_testing::ScreenRect;

class Run_EndlessScreenshot : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    backend = screen_testing::HeadlessScreen(1920, 1080);
  }
  void TearDown() override {
    // Released before the base TearDown, the reverse of the order in SetUp.
    backend.reset();
    RunTest::TearDown();
  }
  // An endless run on the plains, stepped until its augment panel has risen into place.
  EndlessGameModeManager& Start() {
    const auto* plains = engine::Resources::Load<WorldData>("WorldData/Plains");
    DefaultRun::Start(std::make_shared<EndlessGameMode>(Record()->heroData, 1.0f, std::vector{plains}));
    // Gives the load-in object up to ten frames to appear and stops as soon as it does. The second
    // that follows is for the panel's rise.
    for (int i = 0; i < 10 && !OnGameLoadIn::Instance; ++i) Step(1);
    StepSeconds(1.0);
    EXPECT_TRUE(EndlessGameModeManager::inst);
    return *EndlessGameModeManager::inst;
  }
  // Writes nothing unless EMBER_KEEP_SHOTS is set. Its value is the target directory: "shots"
  // gives "shots/augment-choice.png".
  static void Keep(const backend::sdl::Image& shot, const std::string& name) {
    if (const char* dir = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(shot, std::string(dir) + "/" + name);
  }
  std::unique_ptr<backend::headless::Backend> backend;
};

TEST_F(Run_EndlessScreenshot, TheAugmentChoiceShowsThreeCardsOverTheShadedRun) {
  EndlessAugmentChoose& panel = *Start().augmentChooser;
  ASSERT_TRUE(panel.IsOpen());
  const backend::sdl::Image shot = screen_testing::Shoot();
  Keep(shot, "augment-choice.png");
  const float shade = Luma(At(shot, 20.0f, 540.0f));
  EXPECT_LT(shade, 0.2f) << "the run is shaded behind the panel";
  for (const auto& button : panel.buttons) {
    const engine::Rect card = ScreenRect(engine::RectTransform::Of(button->gameObject()));
    // The parchment between the title band and the description.
    const Color middle = At(shot, card.center().x, card.center().y + card.height * 0.25f);
    EXPECT_GT(Luma(middle), 0.6f) << button->augment->name();
    EXPECT_FALSE(button->title->GetComponent<engine::Text>()->text.empty());
  }
}

TEST_F(Run_EndlessScreenshot, EachCurseCardShowsItsIcon) {
  EndlessGameModeManager& mode = Start();
  mode.augmentChooser->buttons[0]->Click();
  StepSeconds(0.6);
  UpgradeManager::CloseUpgradeManager();
  // Reports the final boss dead without a fight, which brings up the curse choice.
  EndlessGameModeManager::OnFinalBossDead();
  StepSeconds(1.0);
  const backend::sdl::Image shot = screen_testing::Shoot();
  Keep(shot, "curse-choice.png");
  for (const auto& button : mode.curseChooser->buttons) {
    const engine::Rect icon = ScreenRect(engine::RectTransform::Of(button->icon->gameObject()));
    // The icon's dark coloured disc, where the plate alone would be brown.
    const Color c = At(shot, icon.x + icon.width * 0.2f, icon.center().y);
    // The plate's brown has no channel above 0.29, so it would pass the darkness test below as
    // well. This colour test is what tells the disc from the bare plate.
    EXPECT_FALSE(screen_testing::Near(c, Color(0.29f, 0.23f, 0.18f, 1.0f), 0.05f)) << button->curse->name();
    EXPECT_LT(Luma(c), 0.5f) << button->curse->name();
  }
}

TEST_F(Run_EndlessScreenshot, TheEndScreenShowsTheScoreWhereALevelShowsItsHero) {
  EndlessGameModeManager& mode = Start();
  mode.augmentChooser->buttons[0]->Click();
  StepSeconds(0.6);
  UpgradeManager::CloseUpgradeManager();  // as if the first card was taken
  EndscreenManager::OnGameEnd(false);
  // Three seconds let the end screen come up and the score reach its final text before both are
  // read.
  StepSeconds(3.0);
  const backend::sdl::Image shot = screen_testing::Shoot();
  Keep(shot, "endless-end-screen.png");
  const engine::Text& score = *mode.endscreen->uiEndless->scoreText;
  ASSERT_EQ(score.text, "Score: 1000");
  // The score's light letters on the dark body.
  const engine::Rect box = ScreenRect(engine::RectTransform::Of(score.gameObject()));
  // Letters cover just part of the row, so one bright sample is enough. A box 200 wide gives 100
  // samples along its middle, two pixels apart.
  float brightest = 0.0f;
  for (float x = box.x; x < box.x + box.width; x += 2.0f) brightest = std::max(brightest, Luma(At(shot, x, box.center().y)));
  EXPECT_GT(brightest, 0.7f);
}

}  // namespace
