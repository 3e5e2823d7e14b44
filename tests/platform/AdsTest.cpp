/*
 * Drives the local ads service through start, load and show, and compares the events an ad raises
 * with an expected list of texts. Calls answer through callbacks in later frames, so the fixture's
 * helpers step the engine until the answer is there. The screen passed to the service decides how
 * a showing ends: the headless one plays for a set time, the fake one follows a script or the
 * test's own calls. Started service, loaded ad, then one single showing is the order the tests
 * hold the service to.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/ads/LocalAds.h"
#include "platform/fakes/FakeAds.h"

namespace platform::testing {
namespace {

class Platform_Ads : public PlatformTest {
 protected:
  using AdResult = Result<std::shared_ptr<RewardedAd>>;

  Result<> Init(AdsService& ads) {
    std::optional<Result<>> r;
    // Into stores the answer in r when the callback runs, and StepUntil runs frames until r is
    // filled.
    ads.Initialize(Into(r));
    StepUntil(r);
    return *r;
  }
  AdResult Load(AdsService& ads, const std::string& unit = "unit-1") {
    std::optional<AdResult> r;
    ads.LoadRewardedAd(unit, Into(r));
    StepUntil(r);
    return *r;
  }
  // Every event of the ad, in order, as text.
  void Record(RewardedAd& ad) {
    // The handlers capture the fixture and share one list, so the order across different events
    // can be compared. Handlers attached after a showing has begun miss what was raised before.
    ad.impressionRecorded += [this] { events.push_back("impression"); };
    ad.fullScreenOpened += [this] { events.push_back("opened"); };
    ad.fullScreenClosed += [this] { events.push_back("closed"); };
    ad.fullScreenFailed += [this](const CallError& e) { events.push_back("failed: " + e.message); };
  }
  std::function<void(const AdReward&)> RewardRecorder() {
    return [this](const AdReward& r) { events.push_back("reward " + r.type); };
  }

  std::vector<std::string> events;
};

TEST_F(Platform_Ads, HeadlessAdOpensRewardsWhileOpenThenCloses) {
  LocalAds ads({}, std::make_shared<HeadlessAdScreen>(3.0));
  ASSERT_TRUE(Init(ads).ok());
  AdResult loaded = Load(ads);
  ASSERT_TRUE(loaded.ok()) << loaded.error.message;
  std::shared_ptr<RewardedAd> ad = loaded.value;
  ASSERT_TRUE(ad->CanShowAd());
  Record(*ad);
  ad->Show(RewardRecorder());
  EXPECT_TRUE(events.empty()) << "Show returns before any event";
  // The ad is used up by the call to Show itself, before the screen has opened.
  EXPECT_FALSE(ad->CanShowAd());
  StepSeconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"impression", "opened"}));
  // This brings the total to 2.9 s, just short of the 3 s the ad plays; the next step passes it at
  // 3.1 s.
  StepSeconds(2.8);
  EXPECT_EQ(events.size(), 2u) << "the reward comes after the ad has played";
  StepSeconds(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"impression", "opened", "reward Reward", "closed"}));
}

TEST_F(Platform_Ads, LoadFailsBeforeStartAndWithoutUnitId) {
  LocalAds ads({}, std::make_shared<HeadlessAdScreen>(0));
  AdResult early = Load(ads);
  EXPECT_EQ(early.status, CallStatus::Failed);
  EXPECT_EQ(early.error.message, "the ads service has not been started");
  ASSERT_TRUE(Init(ads).ok());
  AdResult noUnit = Load(ads, "");
  EXPECT_EQ(noUnit.status, CallStatus::Failed);
  EXPECT_EQ(noUnit.error.message, "no ad unit id is set");
  EXPECT_FALSE(noUnit.value);
}

TEST_F(Platform_Ads, EveryShowFailurePathIsReported) {
  struct Case {
    const char* name;
    FakeAdScreen::Outcome outcome;
    std::vector<std::string> expected;
  } cases[] = {
      {"reward", FakeAdScreen::Outcome::Reward, {"impression", "opened", "reward Reward", "closed"}},
      {"closed early", FakeAdScreen::Outcome::CloseEarly, {"impression", "opened", "closed"}},
      {"failed to show", FakeAdScreen::Outcome::FailToShow, {"failed: scripted failure to show"}},
      {"never opens", FakeAdScreen::Outcome::NeverOpens, {"failed: the ad screen did not open in time"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture, so the events of the previous case would otherwise be
    // carried over.
    events.clear();
    auto screen = std::make_shared<FakeAdScreen>();
    screen->outcome = c.outcome;
    screen->watchSeconds = 1;
    LocalAds ads({0.1, 2.0}, screen);
    ASSERT_TRUE(Init(ads).ok());
    std::shared_ptr<RewardedAd> ad = Load(ads).value;
    Record(*ad);
    ad->Show(RewardRecorder());
    // Three seconds outlast the one-second watch and also the wait for a screen that never opens.
    StepSeconds(3);
    EXPECT_EQ(events, c.expected);
    // Only the screen that never opened has to be aborted; the other outcomes end by themselves.
    EXPECT_EQ(screen->aborted, c.outcome == FakeAdScreen::Outcome::NeverOpens ? 1 : 0);
    EXPECT_FALSE(ad->CanShowAd()) << "an ad is shown at most once";
  }
}

TEST_F(Platform_Ads, ShownOrDestroyedAdCannotShowAgain) {
  auto screen = std::make_shared<FakeAdScreen>();
  LocalAds ads({}, screen);
  ASSERT_TRUE(Init(ads).ok());
  std::shared_ptr<RewardedAd> shown = Load(ads).value;
  shown->Show({});
  StepSeconds(0.5);
  // Recording starts after the first showing began, so the list below holds just the refusal of
  // the second one.
  Record(*shown);
  shown->Show(RewardRecorder());
  StepSeconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"failed: the ad has already been shown"}));

  events.clear();
  std::shared_ptr<RewardedAd> destroyed = Load(ads).value;
  destroyed->Destroy();
  EXPECT_FALSE(destroyed->CanShowAd());
  Record(*destroyed);
  destroyed->Show(RewardRecorder());
  StepSeconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"failed: the ad was destroyed"}));
  // Two ads and three calls to Show reached the screen once, so a refused ad is turned away before
  // presentation.
  EXPECT_EQ(screen->presented, 1);
}

TEST_F(Platform_Ads, ListenerMayDropTheLastOwnerInsideAnEvent) {
  auto screen = std::make_shared<FakeAdScreen>();
  screen->outcome = FakeAdScreen::Outcome::Manual;
  LocalAds ads({}, screen);
  ASSERT_TRUE(Init(ads).ok());
  std::shared_ptr<RewardedAd> ad = Load(ads).value;
  int closes = 0;
  ad->fullScreenClosed += [&] {
    ++closes;
    // This drops the test's pointer while the ad is still raising the event, so the ad must stay
    // alive until the handlers have returned.
    ad.reset();  // what a manager does when it loads the next ad
  };
  ad->Show({});
  screen->Open();
  screen->EarnReward();
  screen->Close();
  // No frame is stepped, so the closed event comes inside these calls, and a second close must not
  // raise it again.
  screen->Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ad);
}

}  // namespace
}  // namespace platform::testing
