/*
 * Exercises the debug overlay: the text it collects, its status and speed displays, and the hidden
 * button that opens its panel. The overlay is a persistent single instance, and its static methods
 * act on that instance. Changes of game speed go out through the setTimeScale hook, which the
 * fixture replaces with a recorder, so no test alters the engine's clock.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"
#include "support/EngineTest.h"

namespace {

class Shell_Debug : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ApplicationStatus::Reset();
    // Keeps the latest scale for each key. The lambda captures the fixture, so TearDown has to
    // clear the hook before the fixture is destroyed.
    DEBUGGER::setTimeScale = [this](float scale, const std::string& key) { requests[key] = scale; };
  }
  void TearDown() override {
    DEBUGGER::setTimeScale = {};
    EngineTest::TearDown();
  }
  DEBUGGER& Overlay() { return DEBUGGER::Create(); }
  static void Press(engine::GameObject& button) { button.GetComponent<engine::Button>()->Press(); }

  std::map<std::string, float> requests;
};

TEST_F(Shell_Debug, LogWritesOnlyWhileTheOverlayExists) {
  DEBUGGER::Log("too early", false);
  EXPECT_FALSE(log().Contains("too early"));

  DEBUGGER& d = Overlay();
  DEBUGGER::Log("first", false);
  DEBUGGER::Log("second", true);
  EXPECT_TRUE(log().Contains("first", engine::LogType::Log));
  // rfind with position 0 matches only at the very start, so this tests for a prefix.
  EXPECT_EQ(d.error.rfind("Scripted Debug: second\n", 0), 0u) << "newest first";
  EXPECT_NE(d.error.find("DebuggerTest.cpp"), std::string::npos) << "the trace names the caller";
  // The blank line stands where the trace would be, since false was passed for it.
  EXPECT_NE(d.error.find("Scripted Debug: first\n\n"), std::string::npos) << "no trace asked for";
  EXPECT_EQ(d.popUpText->text, d.error);
}

TEST_F(Shell_Debug, TheOverlayMirrorsEveryKindButPlainMessages) {
  DEBUGGER& d = Overlay();
  engine::Debug::SetEcho(false);
  engine::Debug::Log("plain");
  engine::Debug::LogWarning("careful");
  engine::Debug::LogError("broken");
  engine::Debug::SetEcho(true);
  EXPECT_EQ(d.error.find("plain"), std::string::npos);
  // The error was logged last and therefore stands first, ahead of the warning.
  EXPECT_EQ(d.error.rfind("<color=#BA0000>Error: broken\n", 0), 0u);
  EXPECT_NE(d.error.find("<color=#BA0000>Warning: careful\n"), std::string::npos);
  EXPECT_NE(d.error.find("</color>\n"), std::string::npos);
  EXPECT_EQ(d.popUpText->text, d.error) << "the panel shows it all";
}

TEST_F(Shell_Debug, TheOverlaySurvivesSceneLoads) {
  DEBUGGER& d = Overlay();
  EXPECT_TRUE(d.gameObject().scene()->isPersistent());
  EXPECT_EQ(DEBUGGER::inst.get(), &d);
  EXPECT_EQ(&DEBUGGER::Create(), &d) << "one overlay per process";
}

TEST_F(Shell_Debug, StatusTextNamesEveryStatus) {
  DEBUGGER& d = Overlay();
  ApplicationStatus::SetStatus(ApplicationStatus::Type::Firebase, ApplicationStatus::Status::Success);
  ApplicationStatus::SetStatus(ApplicationStatus::Type::Authentification, ApplicationStatus::Status::Failed);
  ApplicationStatus::isConnected = true;
  DEBUGGER::UpdateStatus();
  // GDPR was not set after the reset and so shows its initial NotCompleted.
  EXPECT_EQ(d.statusText->text, "Firebase: Success\nGDPR: NotCompleted\nAuthentification: Failed\nConnection: True");
}

TEST_F(Shell_Debug, SpeedControlStartsAtFullSpeedAndStaysInRange) {
  DEBUGGER& d = Overlay();
  // The first press only shows 100%; the second is the first to change the speed.
  d.UpdateSpeed(true);
  EXPECT_EQ(d.speedText->text, "Current Speed\n<size=40>100%");
  d.UpdateSpeed(true);
  EXPECT_EQ(d.speedText->text, "Current Speed\n<size=40>110%");
  EXPECT_FLOAT_EQ(requests["debugger"], 1.1f);
  // Fifteen more steps of 10% from 110% would reach 260%, but the speed stops at 200%. Fifteen
  // steps down would then reach 50% and stop at 100%.
  for (int i = 0; i < 15; ++i) d.UpdateSpeed(true);
  EXPECT_EQ(d.speedText->text, "Current Speed\n<size=40>200%");
  for (int i = 0; i < 15; ++i) d.UpdateSpeed(false);
  EXPECT_EQ(d.speedText->text, "Current Speed\n<size=40>100%");
}

TEST_F(Shell_Debug, ThePanelHoldsGameTimeWhileOpen) {
  DEBUGGER& d = Overlay();
  EXPECT_FALSE(d.panel->activeSelf());
  Press(*d.button);
  EXPECT_FALSE(d.panel->activeSelf()) << "a hidden button takes no press";
  for (int i = 0; i < DEBUGGER::kShowUnlockPresses; ++i) DEBUGGER::UpdateShowIndex();
  Press(*d.button);
  EXPECT_TRUE(d.panel->activeSelf());
  // The panel uses the key "Debug" and the speed control "debugger", so the two requests don't
  // overwrite each other. Unlike operator[], at() throws if no request was made.
  EXPECT_EQ(requests.at("Debug"), 0.0f);
  Press(d.panel->transform().Find("Close")->gameObject());
  EXPECT_FALSE(d.panel->activeSelf());
  EXPECT_EQ(requests.at("Debug"), 1.0f);
}

TEST_F(Shell_Debug, TheButtonAppearsAfterEnoughVibrationToggles) {
  DEBUGGER& d = Overlay();
  EXPECT_EQ(DEBUGGER::ShowIndex, 0);
  EXPECT_FALSE(d.speedPanel->activeSelf()) << "beta builds only";
  // Starts at 1 and so makes one call fewer than needed; the next call is the one that shows the
  // button.
  for (int i = 1; i < DEBUGGER::kShowUnlockPresses; ++i) DEBUGGER::UpdateShowIndex();
  EXPECT_FALSE(d.button->activeSelf());
  DEBUGGER::UpdateShowIndex();
  EXPECT_TRUE(d.button->activeSelf());
}

TEST_F(Shell_Debug, ABareOverlayWithoutWidgetsStillCollects) {
  // Added by hand instead of through Create, so the overlay has no text, button or panel. Each
  // call below must cope with that, and the messages are still collected in error.
  DEBUGGER& d = engine::GameObject::Create("DEBUGGER").AddComponent<DEBUGGER>();
  DEBUGGER::Log("kept", false);
  DEBUGGER::UpdateStatus();
  DEBUGGER::UpdateShowIndex();
  d.Show();
  d.UpdateSpeed(true);
  EXPECT_NE(d.error.find("kept"), std::string::npos);
  EXPECT_FALSE(d.panelShown());
}

}  // namespace
