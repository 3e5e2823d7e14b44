/*
 * Checks that the consent stored in the save file decides whether analytics are collected. Each
 * case writes or omits the save, reads the consent back, passes it to PrivacyManager, and then
 * compares the fake service, the collection switch and the logger's consent hook before sending a
 * real event.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/shell/analytics/AnalyticsCollection.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"
#include "game/shell/services/PrivacyManager.h"
#include "platform/fakes/FakeServices.h"

namespace {

class Shell_AnalyticsCollection : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The logger keeps static state, so it is reset here and again in TearDown, where this happens
    // before the services are uninstalled.
    fakes = platform::FakeServices::Install();
    FirebaseEventLogger::Reset();
  }
  void TearDown() override {
    SaveTest::TearDown();
    FirebaseEventLogger::Reset();
    platform::Services::Uninstall();
  }
  platform::FakeServices fakes;
};

TEST_F(Shell_AnalyticsCollection, CollectionFollowsTheStoredConsentOnceTheSuiteHasStarted) {
  // A missing save counts as a refusal, the same as a stored false.
  const struct {
    std::optional<bool> stored;  // none: a device without a save
    bool collecting;
  } cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
  for (const auto& c : cases) {
    // Removes the file of the previous case; otherwise the case without a save would read an old
    // answer.
    std::filesystem::remove(PathOf(SaveFileCollector::kStateFile));
    if (c.stored) {
      WriteFile(SaveFileCollector::kStateFile,
                std::string(R"({"tutorialState": 10, "analyticsConsent": )") + (*c.stored ? "true" : "false") + "}");
    }
    EXPECT_EQ(AnalyticsCollection::StoredConsent(), c.collecting);
    ApplicationStatus::SetStatus(ApplicationStatus::Type::Firebase, ApplicationStatus::Status::Success);
    // Starting from the opposite value makes a consent call that changes nothing fail the test.
    fakes.analytics->SetCollectionEnabled(!c.collecting);  // whatever it was before
    PrivacyManager::SetAnalyticsConsent(AnalyticsCollection::StoredConsent());
    EXPECT_EQ(fakes.analytics->collectionEnabled(), c.collecting);
    EXPECT_EQ(AnalyticsCollection::on(), c.collecting);
    // Asserted because the next line calls the hook, which must not be empty.
    ASSERT_TRUE(FirebaseEventLogger::AnalyticsConsent);
    EXPECT_EQ(FirebaseEventLogger::AnalyticsConsent(), c.collecting) << "the end-of-run burst asks the same consent";
    // Earlier events are dropped so that the count covers the boss event alone.
    fakes.analytics->events.clear();
    FirebaseEventLogger::OnBossSpawn("Stone Giant");
    EXPECT_EQ(fakes.analytics->events.size(), c.collecting ? 1u : 0u);
  }
}

}  // namespace
