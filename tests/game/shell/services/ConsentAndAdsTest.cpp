/*
 * Follows the player's consent to the two things that depend on it: analytics collection and
 * rewarded ads. PrivacyManager runs the consent update and then the form, and starts the ads only
 * if both succeed and ads may be requested. The ad tests skip that flow, start AdsManager directly
 * and drive the fake ad screen by hand through opening, reward and closing. An open ad holds game
 * time through TimeScaleManager, which also holds back a delayed reward.
 */
#include <functional>
#include <string>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/shell/services/AdsManager.h"
#include "game/shell/services/PrivacyManager.h"

namespace {

using namespace services_testing;
using platform::FakeStep;

class Shell_Consent : public ServicesTest {};

TEST_F(Shell_Consent, EachConsentErrorFailsGdprAndTheAdsNeverStart) {
  // The number in each line tells which step failed, 1 for the update and 2 for the form, followed
  // by the error's code and message. A player who declines is no error: GDPR ends as Success and
  // just the ads stay off.
  const struct {
    const char* name;
    std::function<void(platform::FakeServices&)> script;
    Status gdpr;
    const char* line;
    bool adsStart;
  } cases[] = {
      {"offline", [](auto&) { ApplicationStatus::isConnected = false; }, Status::Failed, "Consent Error: no connection", false},
      {"update", [](auto& f) { f.consent->update.Then(FakeStep<>::Failure("no region", 7)); }, Status::Failed,
       "Consent Error 1\n7\nno region", false},
      {"form", [](auto& f) { f.consent->form.Then(FakeStep<>::Failure("form broke", 3)); }, Status::Failed,
       "Consent Error 2\n3\nform broke", false},
      {"form timed out", [](auto& f) { f.consent->form.Then(FakeStep<>::NoAnswer()); }, Status::Failed, "Consent Error 2", false},
      {"declined: no ads", [](auto& f) { f.consent->canRequestAds = false; }, Status::Success, "", false},
      {"given", [](auto&) {}, Status::Success, "", true},
  };
  for (const auto& c : cases) {
    Fresh();
    c.script(fakes);
    PrivacyManager::Initialize();
    EXPECT_EQ(Of(Type::GDPR), Status::NotCompleted) << c.name << ": the flow starts a frame later";
    // Set before the first frame, while the flow has not begun. The 6 seconds stepped next go past
    // this 5 second limit, so the form without an answer fails within the test.
    fakes.consent->SetFormTimeout(5.0);
    StepSeconds(6.0);
    EXPECT_EQ(Of(Type::GDPR), c.gdpr) << c.name;
    if (*c.line) {
      EXPECT_TRUE(log().Contains(c.line)) << c.name;
    }
    EXPECT_EQ(fakes.ads->initialize.calls(), c.adsStart ? 1 : 0) << c.name;
    EXPECT_EQ(fakes.ads->requestedUnitIds.size(), c.adsStart ? 1u : 0u) << c.name << ": the first ad loads";
  }
}

TEST_F(Shell_Consent, TheAnalyticsConsentCountsOnlyOnceTheSuiteHasStarted) {
  // The call is dropped, not postponed: once the suite has started, the consent has to be given
  // again before it counts.
  PrivacyManager::SetAnalyticsConsent(true);
  EXPECT_FALSE(PrivacyManager::AnalyticsConsent()) << "the suite has not started: not even stored";
  EXPECT_FALSE(fakes.analytics->collectionEnabled());
  EXPECT_FALSE(fakes.engineServices->dataCollectionStarted());
  ApplicationStatus::SetStatus(Type::Firebase, Status::Success);
  PrivacyManager::SetAnalyticsConsent(true);
  EXPECT_TRUE(PrivacyManager::AnalyticsConsent());
  EXPECT_TRUE(fakes.analytics->collectionEnabled());
  EXPECT_TRUE(fakes.engineServices->dataCollectionStarted());
  PrivacyManager::SetAnalyticsConsent(false);
  EXPECT_FALSE(PrivacyManager::AnalyticsConsent());
  EXPECT_FALSE(fakes.analytics->collectionEnabled());
}

TEST_F(Shell_Consent, TheEndOfRunBurstFollowsTheConsentGivenHere) {
  ApplicationStatus::SetStatus(Type::Firebase, Status::Success);
  FirebaseEventLogger::OnGameEndEventData run;
  run.won = true;
  for (bool given : {true, false}) {
    PrivacyManager::SetAnalyticsConsent(given);
    // Events from the pass with consent would otherwise still be there when the pass without it
    // expects none.
    fakes.analytics->events.clear();
    fakes.analytics->SetCollectionEnabled(true);  // the suite's switch aside: the burst asks the consent
    FirebaseEventLogger::OnGameEnd(run);
    EXPECT_EQ(fakes.analytics->events.empty(), !given) << given;
  }
}

TEST_F(Shell_Consent, OneManagerOfEachKindLivesAcrossScenes) {
  PrivacyManager& privacy = PrivacyManager::Ensure();
  AdsManager& ads = AdsManager::Ensure();
  EXPECT_TRUE(privacy.gameObject().scene()->isPersistent());
  EXPECT_TRUE(ads.gameObject().scene()->isPersistent());
  engine::GameObject& secondPrivacy = engine::GameObject::Create("Second");
  secondPrivacy.AddComponent<PrivacyManager>();
  engine::GameObject& secondAds = engine::GameObject::Create("Second");
  secondAds.AddComponent<AdsManager>();
  // These references turn null once their objects are destroyed, so they can be tested after the
  // step, when the plain C++ references may no longer be used.
  const engine::Ref<engine::GameObject> a(&secondPrivacy), b(&secondAds);
  Step();
  EXPECT_EQ(PrivacyManager::inst.get(), &privacy);
  EXPECT_EQ(AdsManager::inst.get(), &ads);
  EXPECT_FALSE(a) << "a second copy destroys itself";
  EXPECT_FALSE(b);
}

class Shell_Ads : public ServicesTest {
 protected:
  // Consent plays no part here, as Init is called directly. The TimeScaleManager must exist
  // because the ad places its hold there, and with the Manual outcome the screen waits for the
  // test to open, reward, close or fail it. The 0.2 seconds let the first ad load.
  void SetUp() override {
    ServicesTest::SetUp();
    engine::GameObject::Create("Run clock").AddComponent<TimeScaleManager>();
    fakes.analytics->SetCollectionEnabled(true);
    fakes.ads->screen->outcome = platform::FakeAdScreen::Outcome::Manual;
    AdsManager::Init();
    StepSeconds(0.2);
    ASSERT_TRUE(AdsManager::inst->rewardedAd);
  }
  // Reads the time scale entry the ad makes for itself. No entry counts as 1, the same as a
  // released hold.
  float AdRequest() const { return TimeScaleManager::inst->timeScales.count("Ad") ? TimeScaleManager::inst->timeScales.at("Ad") : 1.0f; }
  std::vector<std::string> Watched() const {
    std::vector<std::string> out;
    for (const auto& e : fakes.analytics->events) {
      // Takes the first parameter as the ad's type; at and get throw if the event has none or if
      // it is not a text.
      if (e.name == "watched_ad") out.push_back(std::get<std::string>(e.parameters.at(0).value));
    }
    return out;
  }
};

TEST_F(Shell_Ads, WithoutALoadedAdNothingHappens) {
  AdsManager::inst->rewardedAd.reset();
  bool paid = false;
  AdsManager::inst->ShowRewardedAd([&] { paid = true; }, "gems", true);
  // One second is well past the delay a gems reward waits, so a late payment would show up too.
  StepSeconds(1.0);
  EXPECT_FALSE(paid);
  EXPECT_TRUE(Watched().empty());
  EXPECT_EQ(fakes.ads->screen->presented, 0);
}

TEST_F(Shell_Ads, TheAdHoldsGameTimeWhileOpenAndTheNextOneLoadsAfterIt) {
  const struct {
    bool fails;
  } cases[] = {{false}, {true}};
  for (const auto& c : cases) {
    // Loads are counted from here, since SetUp and the earlier pass have already asked for ads.
    const int loads = fakes.ads->load.calls();
    AdsManager::inst->ShowRewardedAd([] {}, "respawn", false);
    Step();
    if (c.fails) {
      fakes.ads->screen->Fail("no fill");
      EXPECT_TRUE(log().Contains("Rewarded ad failed to open full screen content with error : no fill"));
    } else {
      fakes.ads->screen->Open();
      EXPECT_EQ(AdRequest(), 0.0f);
      EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "game time stops";
      fakes.ads->screen->Close();
    }
    EXPECT_EQ(AdRequest(), 1.0f) << (c.fails ? "released on a failure to open" : "released on close");
    EXPECT_EQ(fakes.ads->load.calls(), loads + 1) << "the next ad is asked for";
    StepSeconds(0.2);
    // The next pass shows this ad, so a missing one has to end the test here.
    ASSERT_TRUE(AdsManager::inst->rewardedAd && AdsManager::inst->rewardedAd->CanShowAd());
  }
}

TEST_F(Shell_Ads, ARespawnPaysAtOnceAndGemsATenthOfASecondAfterTheAdClosed) {
  const struct {
    const char* type;
    bool delay;
  } cases[] = {{"respawn", false}, {"gems", true}};
  for (const auto& c : cases) {
    int paid = 0;
    AdsManager::inst->ShowRewardedAd([&] { ++paid; }, c.type, c.delay);
    Step();
    fakes.ads->screen->Open();
    fakes.ads->screen->EarnReward();
    Step();
    EXPECT_EQ(paid, c.delay ? 0 : 1) << c.type << ": while the ad still shows";
    // The delay runs on game time, which the open ad holds at zero, so half a second of frames
    // brings the gems no closer. After Close, 0.05 s is still too early and 0.05 + 0.1 = 0.15 s is
    // past the tenth.
    StepSeconds(0.5);
    EXPECT_EQ(paid, c.delay ? 0 : 1) << c.type << ": game time stands still under the ad";
    fakes.ads->screen->Close();
    StepSeconds(0.05);
    EXPECT_EQ(paid, c.delay ? 0 : 1) << c.type;
    StepSeconds(0.1);
    EXPECT_EQ(paid, 1) << c.type;
    // Events add up over both passes, so the last one belongs to this case.
    EXPECT_EQ(Watched().back(), c.type) << "sent whatever the analytics consent";
    StepSeconds(0.2);  // the next ad
  }
}

}  // namespace
