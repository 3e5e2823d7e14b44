/*
 * Covers the small device services: opening links, haptic pulses, reachability and the settings
 * file. Links are filtered by their text before anything is opened, and the engine's own OpenURL
 * goes through whichever services are installed. Where a device or a setting is missing or wrong,
 * the services log it and carry on with a default.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/app/Application.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"
#include "platform/device/LocalDevice.h"
#include "platform/fakes/FakeServices.h"

namespace platform::testing {
namespace {

class Platform_Device : public PlatformTest {};

TEST_F(Platform_Device, OnlyPlainWebLinksAreOpened) {
  // The scheme is matched without regard to case and must be http or https with something after
  // it. Spaces and line breaks are refused, so a link cannot break up into further arguments or
  // lines.
  struct Case {
    std::string url;
    bool opened;
  } cases[] = {
      {"https://example.org/store?id=ember", true},
      {"HTTP://example.org", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--arg", false},
      {"", false},
  };
  HeadlessLinkOpener opener;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(opener.Open(c.url), c.opened);
  }
  // Refused links come after this one in the table and must not replace it.
  EXPECT_EQ(opener.lastOpened(), "HTTP://example.org");
  EXPECT_TRUE(log().Contains("open link (headless, not opened): https://example.org/store?id=ember"));
  EXPECT_TRUE(log().Contains("link not opened (only http and https links are opened): file:///etc/passwd",
                             engine::LogType::Warning));
}

TEST_F(Platform_Device, ApplicationOpensLinksThroughTheInstalledServices) {
  // Installing the fakes replaces the services that OpenURL uses until they are uninstalled.
  FakeServices fakes = FakeServices::Install();
  EXPECT_TRUE(engine::Application::OpenURL("https://example.org/chat"));
  EXPECT_FALSE(engine::Application::OpenURL("ftp://example.org"));
  fakes.links->succeed = false;
  EXPECT_FALSE(engine::Application::OpenURL("https://example.org/video"));
  // The link that failed to open is listed, as it did reach the opener, but the ftp link is not:
  // it was turned away earlier.
  EXPECT_EQ(fakes.links->opened, (std::vector<std::string>{"https://example.org/chat", "https://example.org/video"}));
  Services::Uninstall();
  // With no services installed the call reports failure, even for a link that opened before.
  EXPECT_FALSE(engine::Application::OpenURL("https://example.org/chat"));
}

TEST_F(Platform_Device, HapticsWithoutDeviceAreLoggedAndReachabilityFollowsTheSetting) {
  NoDeviceHaptics haptics;
  EXPECT_FALSE(haptics.hasDevice());
  haptics.Pulse(HapticStrength::Heavy);
  EXPECT_EQ(haptics.pulses(), 1);
  EXPECT_TRUE(log().Contains("haptic pulse (heavy): no vibration device", engine::LogType::Log));
  log().Clear();
  // The second pulse is still counted but not logged, which keeps a device without vibration from
  // filling the log.
  haptics.Pulse(HapticStrength::Light);
  EXPECT_EQ(haptics.pulses(), 2);
  EXPECT_TRUE(log().entries().empty()) << "once is enough";

  SettingReachability reach;
  EXPECT_TRUE(reach.connected()) << "reachable by default";
  reach.SetReachable(false);
  EXPECT_EQ(reach.Current(), NetworkReachability::NotReachable);
}

TEST_F(Platform_Device, SettingsFileIsReadAndADamagedOneGivesDefaults) {
  const auto file = dir() / "settings.json";
  // The file does not exist yet, so this shows the defaults.
  PlatformSettings none = PlatformSettings::Load(file);
  EXPECT_TRUE(none.reachable);
  EXPECT_EQ(none.consentAnswer, ConsentChoice::Accept);

  // An unknown member is reported and skipped, and the known ones in the same file still take
  // effect.
  WriteFile(file, R"({"reachable": false, "consentAnswer": "decline", "adWatchSeconds": 1, "colour": 3})");
  PlatformSettings read = PlatformSettings::Load(file);
  EXPECT_FALSE(read.reachable);
  EXPECT_EQ(read.consentAnswer, ConsentChoice::Decline);
  EXPECT_EQ(read.adWatchSeconds, 1.0);
  EXPECT_TRUE(log().Contains("settings.json: colour: unknown member (ignored)", engine::LogType::Warning));

  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {R"({"reachable": "no"})", "settings.json: reachable"},
      {R"({"consentAnswer": "later"})", "consentAnswer: must be \"accept\" or \"decline\""},
      {R"({"adWatchSeconds": -1})", "adWatchSeconds: must be in [0, 60], is -1"},
      {"{", "malformed JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(file, c.text);
    // Without this, a warning from an earlier case could satisfy the check below.
    log().Clear();
    PlatformSettings s = PlatformSettings::Load(file);
    EXPECT_TRUE(s.reachable);
    // The default of 3 s returns for each kind of damage; -1 is outside 0 to 60 and is not raised
    // to 0.
    EXPECT_EQ(s.adWatchSeconds, 3.0);
    EXPECT_TRUE(log().Contains(c.problem, engine::LogType::Warning));
    // The player may have edited this file by hand, so it is neither renamed nor rewritten.
    EXPECT_EQ(ReadFile(file), c.text) << "the file is left for the player to mend";
  }
}

}  // namespace
}  // namespace platform::testing
