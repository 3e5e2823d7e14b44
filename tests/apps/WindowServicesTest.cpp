// The window's own services, driven as a player would in a real window under SDL's dummy
// video driver: the consent form and the ad screen by clicks, the clipboard and the link
// opener through the desktop.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "backend/sdl/SdlBackend.h"
#include "common/WindowServices.h"
#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/window/WindowAdScreen.h"
#include "platform/window/WindowConsentForm.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Holds the window and, next to the installed services, its own shared handles to the consent form
// and the ad screen. A test asks for a service through platform::Services as the game does, then
// uses these handles to find the button that a player would click.
class App_WindowServices : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before the window opens, because SDL picks its video driver when its video subsystem
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir = engine::testing::UniqueTempDir("window-services");
    fs::create_directories(dir);
    backend::sdl::WindowOptions wo;
    wo.width = 960;
    wo.height = 540;
    wo.vsync = false;
    wo.sound = false;
    std::string error;
    window = backend::sdl::Backend::Open(wo, &error);
    ASSERT_TRUE(window) << error;
    form = std::make_shared<platform::WindowConsentForm>();
    // The ad test below counts on this 1.0: no reward after about half a second, one after about
    // 1.1 seconds.
    screen = std::make_shared<platform::WindowAdScreen>(1.0);
    platform::LocalServiceOptions options;
    options.folder = dir;
    options.settings = platform::PlatformSettings{};
    options.consentForm = form;
    options.adScreen = screen;
    platform::Services::Install(app::MakeWindowServices(options));
  }
  // The services go first, then the fixture's own handles, and the window closes only after the
  // engine's teardown. The folder is removed last, with an error code so that a failed removal
  // does not throw.
  void TearDown() override {
    platform::Services::Uninstall();
    form.reset();
    screen.reset();
    EngineTest::TearDown();
    window.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // A frame as the window runs it: its events first.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      Step();
    }
  }
  // Asks `done` before each frame, so a condition that already holds costs no frame. Running out
  // of frames is not reported here, so the caller has to assert the result.
  void FrameUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
  }
  // A left click at the middle of `target` as the window reports it (points, y down).
  void Click(engine::GameObject& target) {
    const auto corners = engine::RectTransform::Of(target).GetWorldCorners();
    const float x = 0.5f * (corners[0].x + corners[2].x);
    // Corners count y upwards from the bottom and mouse events count it downwards from the top: in
    // a window 540 high, a middle at 100 is clicked at 440.
    const float y = static_cast<float>(engine::Screen::height()) - 0.5f * (corners[0].y + corners[2].y);

    // Press and release each get a frame of their own, so the release has been handled by the time
    // Click returns.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(x);
      e.button.y = static_cast<Sint32>(y);
      SDL_PushEvent(&e);
      Frame();
    }
  }

  fs::path dir;
  std::unique_ptr<backend::sdl::Backend> window;
  std::shared_ptr<platform::WindowConsentForm> form;
  std::shared_ptr<platform::WindowAdScreen> screen;
};

TEST_F(App_WindowServices, TheConsentFormWaitsForThePlayersClick) {
  const struct {
    bool accept;
    bool adsAllowed;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    fs::remove(dir / "consent.json");  // a player who has not answered yet
    platform::ConsentInformation& consent = *platform::Services::Get().consent;
    bool updated = false;
    consent.Update([&](const platform::Result<>& r) { updated = r.ok(); });
    FrameUntil([&] { return updated; });
    ASSERT_TRUE(updated);
    // An optional, so that no answer yet can be told from an answer that reports a failure.
    std::optional<platform::Result<>> answer;
    consent.LoadAndShowFormIfRequired([&](const platform::Result<>& r) { answer = r; });
    Frame(3);
    ASSERT_TRUE(form->showing());
    EXPECT_FALSE(answer) << "a person answers, not a setting";
    Click(*(c.accept ? form->acceptButton() : form->declineButton()));
    Frame();  // answers arrive at the start of a frame
    ASSERT_TRUE(answer) << (c.accept ? "accept" : "decline");
    EXPECT_TRUE(answer->ok());
    EXPECT_FALSE(form->showing());
    // Declining is an answer too: both cases end in Obtained with an ok result, and they differ in
    // whether ads may be requested.
    EXPECT_EQ(consent.status(), platform::ConsentStatus::Obtained);
    EXPECT_EQ(consent.CanRequestAds(), c.adsAllowed);
  }
}

TEST_F(App_WindowServices, TheAdPlaysForItsSecondsThenOffersItsCloseButton) {
  platform::AdsService& ads = *platform::Services::Get().ads;
  bool started = false;
  ads.Initialize([&](const platform::Result<>& r) { started = r.ok(); });
  FrameUntil([&] { return started; });
  std::shared_ptr<platform::RewardedAd> ad;
  ads.LoadRewardedAd("window-test", [&](const platform::Result<std::shared_ptr<platform::RewardedAd>>& r) {
    if (r.ok()) ad = r.value;
  });
  FrameUntil([&] { return static_cast<bool>(ad); });
  ASSERT_TRUE(ad);
  // Counters instead of flags, so that an event raised twice fails. The reward is counted again
  // after closing, which must not pay a second time.
  int opened = 0, closed = 0, rewards = 0;
  ad->fullScreenOpened.Subscribe([&] { ++opened; });
  ad->fullScreenClosed.Subscribe([&] { ++closed; });
  ad->Show([&](const platform::AdReward&) { ++rewards; });
  Frame(2);
  ASSERT_TRUE(screen->showing());
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(screen->closeButton());
  EXPECT_FALSE(screen->closeButton()->activeSelf()) << "no way out before the reward";
  StepSeconds(0.5);
  EXPECT_EQ(rewards, 0);
  // Together with the 0.5 s above and the two frames before it, this passes the ad's one second.
  StepSeconds(0.6);
  EXPECT_EQ(rewards, 1);
  ASSERT_TRUE(screen->closeButton()->activeSelf());
  EXPECT_EQ(closed, 0) << "the player closes it";
  Click(*screen->closeButton());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(screen->showing());
}

TEST_F(App_WindowServices, TheClipboardIsTheDesktops) {
  platform::Clipboard& clipboard = *platform::Services::Get().clipboard;
  clipboard.SetText("player-4711");
  // SDL hands back a copy that the caller owns, hence the SDL_free below.
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "player-4711");
  SDL_free(text);
  SDL_SetClipboardText("pasted from elsewhere");
  EXPECT_EQ(clipboard.GetText(), "pasted from elsewhere");
}

// Steps no frame at all, so opening a link has to work straight after SetUp.
TEST_F(App_WindowServices, LinksGoToTheDesktopsOpenerFromTheFirstFrame) {
  // A stand-in for the desktop's opener that writes down what it was asked to open.
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path opened = dir / "opened.txt";
  {
    // The inner block closes the stream, so the script is completely written and no longer open
    // for writing when it is run.
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // Copied into a string because the pointer from getenv may not outlive the setenv below; an
  // unset PATH becomes an empty one.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

  EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd")) << "only web links";
  EXPECT_TRUE(engine::Application::OpenURL("https://example.org/emberwake?from=game"));
  std::string got;
  // The script may write after OpenURL has returned, so the file is polled for up to 500 times 10
  // ms, about five seconds, and the wait ends with the first line read.
  for (int i = 0; i < 500 && got.empty(); ++i) {
    std::ifstream in(opened);
    std::getline(in, got);
    if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The environment belongs to the whole process, and later tests would otherwise search this
  // test's folder first.
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(got, "https://example.org/emberwake?from=game");
  std::ifstream in(opened);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_EQ(all.str(), "https://example.org/emberwake?from=game\n") << "the refused link never reached it";
}

}  // namespace
