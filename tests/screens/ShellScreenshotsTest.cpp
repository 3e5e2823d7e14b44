/*
 * Starts the game at its loading scene with a fake cloud, steps frames until a wanted state is
 * reached, and checks the rendered pixels. Saves, where a test has them, are set up before
 * Start(), because the start-up reads them. StepUntil() then waits for a flag on the loading
 * screen and Shoot() takes the picture. Pictures taken earlier serve as baselines, and colours are
 * checked by ranges or by counts of sampled pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/BaseScenes.h"
#include "game/run/scenes/RunScenes.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/loading/LoadingScene.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveCloud.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/settings/Settings.h"
#include "platform/fakes/FakeServices.h"
#include "GameScreenFixture.h"
#include "ScreenShots.h"
#include "support/EngineTest.h"

// The screens of the start-up and the base camp's settings page as a player sees them: the
// game started at its loading scene on the platform fakes, its frames drawn to pixels by the
// software renderer and read back where the player looks.
namespace {

using backend::sdl::Image;
using engine::Color;

using screen_testing::Luma;
using screen_testing::Near;

// The cloud copy the start-up reads: `record`, or none.
class OneRecordCloud : public SaveCloud {
 public:
  void SaveGame(const Base::SaveFile&) override {}
  // Calls back before returning, and with a copy, so `record` is still there for a later load.
  // With no record set, both arguments are null.
  void LoadData(LoadDone done) override { done(record ? std::make_unique<Base::SaveFile>(*record) : nullptr, nullptr); }
  std::string PlayerId() const override { return "player-7"; }
  void LogCrash(const std::string&) override {}
  std::optional<Base::SaveFile> record;
};

// GoogleTest builds a new fixture object for each test, so `cloud` starts without a record every
// time. A test that wants an online save must fill it before Start().
class Shell_Screenshots : public screen_testing::GameScreenTest {
 protected:
  SaveCloud& Cloud() override { return cloud; }

  // `version` is the number the save has once SaveData has raised it: 13 stores 12 here, and
  // saving makes it 13.
  static Base::SaveFile Record(int version, const std::string& lastLogin) {
    Base::SaveFile r;
    r.miscSaveFile.saveVersion = version - 1;  // the save raises it
    r.miscSaveFile.lastLogin = lastLogin;
    r.stateSaveFile.tutorialState = -1;
    return r;
  }
  // Checks the condition before each frame, so it does not step past the frame that met it, and
  // once more after the last. The default 5 seconds of game time come to about 300 frames; false
  // means that no check succeeded.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // The load is asynchronous, so one frame runs before a test uses Screen().
  void Start() {
    engine::SceneManager::LoadSceneAsync("Loading");
    Step();
  }
  static LoadingScreen& Screen() { return *LoadingScreen::inst; }
  // Builds the frame anew so the picture shows the present state, and returns it by value, so
  // earlier pictures stay usable after further steps.
  static Image Shoot() {
    engine::Graphics::BuildFrame();
    Image img;
    std::string error;
    EXPECT_TRUE(backend::sdl::RenderFrameToImage(engine::Graphics::lastFrame(), img, &error)) << error;
    return img;
  }
  static engine::Rect ScreenRect(const engine::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return engine::Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
  }
  // The pixel at the middle of a rectangle's piece (fx, fy from its lower left), as the engine
  // counts from the bottom.
  static Color At(const Image& img, const engine::RectTransform& rt, float fx = 0.5f, float fy = 0.5f) {
    const engine::Rect r = ScreenRect(rt);
    // Image rows count from the top, so y is flipped: in a picture 720 high, screen height 0 is
    // row 719 and 100 is row 619.
    return img.At(static_cast<int>(r.x + fx * r.width), img.height - 1 - static_cast<int>(r.y + fy * r.height));
  }
  // How many sampled pixels inside the rectangle look like `c`.
  static int Count(const Image& img, const engine::RectTransform& rt, const std::function<bool(Color)>& like) {
    // Samples every second pixel both ways and leaves out a 2-pixel rim. A 100 by 40 rectangle at
    // the origin gives 48 by 18, or 864 samples, so a count of 20 stands for roughly 80 pixels.
    const engine::Rect r = ScreenRect(rt);
    int n = 0;
    for (float y = r.y + 2; y < r.y + r.height - 2; y += 2) {
      for (float x = r.x + 2; x < r.x + r.width - 2; x += 2) {
        n += like(img.At(static_cast<int>(x), img.height - 1 - static_cast<int>(y)));
      }
    }
    return n;
  }
  static const engine::RectTransform& RectOf(engine::GameObject& go) { return engine::RectTransform::Of(go); }

  OneRecordCloud cloud;
};

TEST_F(Shell_Screenshots, TheConflictPanelShowsBothSavesAndItsTwoButtonsOverTheDimmedCamp) {
  Base::SaveFile local = Record(13, "2024-05-01T10:00:00Z");
  ASSERT_TRUE(SaveFileCollector::SaveData(local));
  cloud.record = Record(12, "2024-04-30T18:45:00Z");
  // The cloud copy does not pass through SaveData, so the 11 that Record left is set to 12 by
  // hand.
  cloud.record->miscSaveFile.saveVersion = 12;
  Start();
  const Image loading = Shoot();
  ASSERT_TRUE(StepUntil([] { return Screen().waitingForSaveFileChoice; }));
  Step(2);
  const Image panel = Shoot();

  const engine::Text& text = *Screen().conflictTimeText;
  EXPECT_NE(text.text.find("<color=#FFE264>Local Save Date:</color>\n2024-05-01T10:00:00Z\n13"), std::string::npos);
  EXPECT_NE(text.text.find("<color=#52FFD4>Online Save Date:</color>\n2024-04-30T18:45:00Z\n12"), std::string::npos);
  const auto& textRect = text.rectTransform();
  // The channels are the markup's bytes over 255: FFE264 gives 1.0, 0.886 and 0.392. The tolerance
  // of 0.12, wider than the default, also takes in slightly blended letter edges.
  EXPECT_GT(Count(panel, textRect, [](Color c) { return Near(c, Color(1.0f, 0.886f, 0.392f, 1.0f), 0.12f); }), 20)
      << "the local save's heading in its yellow";
  EXPECT_GT(Count(panel, textRect, [](Color c) { return Near(c, Color(0.322f, 1.0f, 0.831f, 1.0f), 0.12f); }), 20)
      << "the online save's heading in its cyan";
  EXPECT_GT(Count(panel, textRect, [](Color c) { return Luma(c) > 0.85f; }), 200) << "the body text";

  engine::Transform& buttons = *Screen().chooseConflict->transform().GetChild(0);
  // Children 1 and 2 are the local and the online button, so their order in the scene matters. The
  // sample lies 6% in from the left edge, halfway up.
  const engine::Color keepLocal = At(panel, RectOf(buttons.GetChild(1)->gameObject()), 0.06f, 0.5f);
  const engine::Color keepOnline = At(panel, RectOf(buttons.GetChild(2)->gameObject()), 0.06f, 0.5f);
  EXPECT_TRUE(keepLocal.r > 0.8f && keepLocal.g > 0.7f && keepLocal.b < 0.5f) << "yellow, as its heading";
  EXPECT_TRUE(keepOnline.g > 0.8f && keepOnline.b > 0.65f && keepOnline.r < 0.45f) << "cyan, as its heading";
  // The camp beside the panel shows, dimmed.
  const Color before = loading.At(60, 540), after = panel.At(60, 540);
  // With a luma of 0.5 before, the limit is 0.31. The next check rules out a camp that was already
  // black, where dimming could not show.
  EXPECT_LT(Luma(after), 0.6f * Luma(before) + 0.01f);
  EXPECT_GT(Luma(before), 0.02f);
}

TEST_F(Shell_Screenshots, ANewPlayerSeesTheStartButtonWhereTheLoadingTextWas) {
  Start();
  const Image loading = Shoot();
  const engine::RectTransform& word = Screen().loadingText->rectTransform();
  const engine::RectTransform& start = RectOf(*Screen().button);
  EXPECT_GT(Count(loading, word, [](Color c) { return Luma(c) > 0.85f; }), 30) << "\"Loading\" is written";
  const Color beforeStart = At(loading, start, 0.1f, 0.5f);
  ASSERT_TRUE(StepUntil([] { return Screen().handedOver; }));
  Step(2);
  const Image shown = Shoot();
  EXPECT_EQ(Count(shown, word, [](Color c) { return Luma(c) > 0.85f; }), 0) << "the loading text is gone";
  const Color button = At(shown, start, 0.1f, 0.5f);
  EXPECT_TRUE(button.g > 0.55f && button.g > button.r + 0.2f && button.g > button.b + 0.2f) << "the green Start button";
  EXPECT_FALSE(Near(button, beforeStart)) << "it was not there while loading";
  EXPECT_GT(Count(shown, start, [](Color c) { return Luma(c) < 0.2f; }), 100) << "its dark label";
  const engine::RectTransform& request = RectOf(*Screen().analyticsRequest);
  EXPECT_GT(Count(shown, request, [](Color c) { return Luma(c) > 0.85f; }), 50) << "the analytics request's text";
}

TEST_F(Shell_Screenshots, EachSettingsTabShowsItsOwnControls) {
  // Only a local save is set up and the cloud has no record, so the start-up hands over without a
  // choice between saves.
  ASSERT_TRUE(SaveFileCollector::SaveData(*std::make_unique<Base::SaveFile>(Record(3, "2024-05-01T10:00:00Z"))));
  Start();
  // StepUntil stops at the first check that sees the flag, before the steps below remove the
  // screen that the condition reads.
  ASSERT_TRUE(StepUntil([] { return Screen().handedOver; }));
  Step(3);
  ASSERT_FALSE(LoadingScreen::inst) << "a returning player is in the base";
  Settings* page = nullptr;
  for (engine::GameObject* root : engine::SceneManager::GetSceneByName("Base")->GetRootGameObjects()) {
    if (auto* found = root->GetComponentInChildren<Settings>(true)) page = found;
  }
  ASSERT_TRUE(page);
  page->Show();
  StepSeconds(0.5);
  const Image settingsTab = Shoot();
  // The three switches of settings that are on show their green checks.
  for (const auto* mark : {&page->musicLabel, &page->sfxLabel, &page->vibrationsLabel}) {
    EXPECT_GT(Count(settingsTab, RectOf(*mark->get()), [](Color c) { return c.g > 0.7f && c.r < 0.6f && c.b < 0.6f; }),
              20);
  }
  const Color selected = At(settingsTab, page->settingsImage->rectTransform(), 0.15f, 0.55f);
  const Color other = At(settingsTab, page->socialImage->rectTransform(), 0.15f, 0.55f);
  EXPECT_GT(Luma(selected), Luma(other) + 0.1f) << "the open tab is the bright one";
  const engine::RectTransform& linksPage = RectOf(*page->socials);
  // Zero here gives the later count its meaning: the same rectangle and condition must exceed 500
  // samples, about 2000 pixels, once the links tab is open.
  EXPECT_EQ(Count(settingsTab, linksPage, [](Color c) { return c.b > 0.75f && c.b > c.r + 0.2f; }), 0)
      << "no link buttons on the settings tab";

  page->TogglePage(false);
  Step(2);
  const Image linksTab = Shoot();
  EXPECT_GT(Count(linksTab, linksPage, [](Color c) { return c.b > 0.75f && c.b > c.r + 0.2f; }), 500)
      << "the blue link buttons";
  EXPECT_EQ(Count(linksTab, RectOf(*page->musicLabel), [](Color c) { return c.g > 0.7f && c.r < 0.6f && c.b < 0.6f; }),
            0)
      << "the switches are on the other tab";
  const Color nowSelected = At(linksTab, page->socialImage->rectTransform(), 0.15f, 0.55f);
  EXPECT_TRUE(Near(nowSelected, selected, 0.05f)) << "the links tab takes the open tab's colour";
}

}  // namespace
