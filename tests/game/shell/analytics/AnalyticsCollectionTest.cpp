#include <gtest/gtest.h>

#include <optional>

#include "game/shell/analytics/AnalyticsCollection.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/save/SaveFileCollector.h"
#include "platform/fakes/FakeServices.h"
#include "game/shell/save/SaveFixture.h"

namespace {

class Shell_AnalyticsCollection : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    fakes = platform::FakeServices::Install();
    FirebaseEventLogger::Reset();
  }
  void TearDown() override {
    FirebaseEventLogger::Reset();
    platform::Services::Uninstall();
    SaveTest::TearDown();
  }
  platform::FakeServices fakes;
};

TEST_F(Shell_AnalyticsCollection, CollectionFollowsTheStoredConsentFromStartUp) {
  const struct {
    std::optional<bool> stored;  // none: a device without a save
    bool collecting;
  } cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
  for (const auto& c : cases) {
    std::filesystem::remove(PathOf(SaveFileCollector::kStateFile));
    if (c.stored) {
      WriteFile(SaveFileCollector::kStateFile,
                std::string(R"({"tutorialState": 10, "analyticsConsent": )") + (*c.stored ? "true" : "false") + "}");
    }
    fakes.analytics->SetCollectionEnabled(!c.collecting);  // whatever it was before
    AnalyticsCollection::FollowStoredConsent();
    EXPECT_EQ(fakes.analytics->collectionEnabled(), c.collecting);
    ASSERT_TRUE(FirebaseEventLogger::AnalyticsConsent);
    EXPECT_EQ(FirebaseEventLogger::AnalyticsConsent(), c.collecting) << "the end-of-run burst asks the same switch";
    fakes.analytics->events.clear();
    FirebaseEventLogger::OnBossSpawn("Stone Giant");
    EXPECT_EQ(fakes.analytics->events.size(), c.collecting ? 1u : 0u);
  }
}

TEST_F(Shell_AnalyticsCollection, TheBurstsConsentIsTheSwitchNotACopyOfIt) {
  AnalyticsCollection::FollowStoredConsent();
  EXPECT_FALSE(FirebaseEventLogger::AnalyticsConsent());
  AnalyticsCollection::Switch(true);
  EXPECT_TRUE(FirebaseEventLogger::AnalyticsConsent());
  EXPECT_TRUE(AnalyticsCollection::on());
}

}  // namespace
