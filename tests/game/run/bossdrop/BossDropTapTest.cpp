#include <gtest/gtest.h>

#include "BossDropFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/skills/levelup/UpgradeButton.h"

namespace {

// The roll as a player meets it in the window (taps on the screen) and as the autoplay of
// every executable answers it.
class Run_BossDropTaps : public bossdrop_testing::BossDropTest {
 protected:
  void SetUp() override {
    BossDropTest::SetUp();
    engine::Screen::Driver::SetSize(1920, 1080);
  }
  void TearDown() override {
    engine::Screen::Driver::Reset();
    BossDropTest::TearDown();
  }
  // A finger down and up again at a point of the screen (pixels from the bottom left).
  void Tap(engine::Vector2 at) {
    engine::Input::Driver::TouchDown(1, at);
    Step(1);
    engine::Input::Driver::TouchUp(1, at);
    Step(1);
  }
  // Until the roll is over, a tap every few frames where a player would tap: anywhere on the
  // roll, and on the first card of the upgrade lines it hands over.
  bool TapUntilTheRollEnds(double seconds) {
    for (double t = 0.0; t < seconds; t += 6 * kFrame) {
      if (!BossDropScreen::InBossDrop()) return true;
      Tap(UpgradeManager::IsActive() ? FirstCard() : engine::Vector2{960.0f, 540.0f});
      Step(4);
    }
    return !BossDropScreen::InBossDrop();
  }
  // The middle of the first card on the screen.
  engine::Vector2 FirstCard() const {
    const auto c = ui->buttons[0]->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {0.5f * (c[0].x + c[2].x), 0.5f * (c[0].y + c[2].y)};
  }
};

TEST_F(Run_BossDropTaps, APlayerFinishesTheRollByTappingTheScreen) {
  BossDropScreen::Show();
  ASSERT_TRUE(ScreenShown());
  ASSERT_TRUE(TapUntilTheRollEnds(20.0)) << "the roll waits for the player for good";
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_EQ(arrow->level, 2) << "the won upgrade is taken";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the run goes on";
}

TEST_F(Run_BossDropTaps, TheAutoplayFinishesTheRollThroughTheSameButtons) {
  Autoplay::Attach();
  BossDropScreen::Show();
  ASSERT_TRUE(StepUntil([] { return !BossDropScreen::InBossDrop(); }, 20.0)) << "the roll waits for good";
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_EQ(arrow->level, 2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Without the tap button the autoplay has nothing to press: the roll is not closed behind
  // the player's back.
  screen->tapButton->gameObject().SetActive(false);
  BossDropScreen::Show();
  StepSeconds(10.0);
  EXPECT_TRUE(BossDropScreen::InBossDrop());
}

}  // namespace
