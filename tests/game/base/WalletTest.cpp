/*
 * Checks the purse by calling the static ResourceManager functions and reading the result back
 * from world.wallet, the one object that Hold and Held write and read. Payments, gains, gem
 * spending, the header counter and the save round trip are covered in turn. The five amounts are
 * floats in a fixed slot order, where the tests use slot 0 for wood, 3 for iron and 4 for gems;
 * coins are a separate integer.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/BaseFixture.h"
#include "game/base/resources/ResourceHeaderIcon.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/resources/ResourceManagerUI.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFileCollector.h"
#include "platform/Services.h"
#include "platform/fakes/FakeServices.h"

namespace {

using Base::Resource;
using Base::ResourceAmounts;
using Base::ResourceManager;
using Amounts = std::array<float, Base::kResourceCount>;

class Base_Wallet : public basetest::BaseTest {
 protected:
  // Overwrites the whole purse, so leaving out coins sets them to 0. It writes the fields
  // directly, past the rules and the display that a gain goes through.
  void Hold(Amounts amounts, int coins = 0) {
    world.wallet->resourceAmounts = amounts;
    world.wallet->coins = coins;
  }
  Amounts Held() const { return world.wallet->resourceAmounts; }
};

// A refused payment must leave every slot untouched: with 4 held against a cost of 5 in the third
// slot, the 50s beside it stay 50. A cost of -5 is refused because subtracting it would turn 50
// into 55.
TEST_F(Base_Wallet, APaymentIsAllOrNothing) {
  struct Case {
    const char* what;
    Amounts held;
    ResourceAmounts cost;
    bool paid;
    Amounts after;
  };
  const Case cases[] = {
      {"9.5 wood cannot pay 10", {9.5f, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, false, {9.5f, 0, 0, 0, 0}},
      {"10 wood pays 10 and leaves none", {10, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, true, {0, 0, 0, 0, 0}},
      {"one short resource stops the others", {50, 50, 4, 50, 50}, {10, 10, 5, 10, 0}, false, {50, 50, 4, 50, 50}},
      {"all five at once", {50, 50, 5, 50, 50}, {10, 10, 5, 10, 3}, true, {40, 40, 0, 40, 47}},
      {"a negative cost would be a gain", {50, 50, 50, 50, 50}, {10, -5, 0, 0, 0}, false, {50, 50, 50, 50, 50}},
  };
  for (const Case& c : cases) {
    Hold(c.held);
    EXPECT_EQ(ResourceManager::TryToUseResource(c.cost), c.paid) << c.what;
    EXPECT_EQ(Held(), c.after) << c.what;
  }
  // The single forms keep the same rules.
  Hold({5, 0, 0, 0, 0}, 3);
  // Refusals must not lower the balance, so the exact 5 wood and 3 coins can still be paid after
  // them.
  EXPECT_FALSE(ResourceManager::TryToUseResource(Resource::Wood, -1));
  EXPECT_FALSE(ResourceManager::TryToUseResource(Resource::Wood, 6));
  EXPECT_TRUE(ResourceManager::TryToUseResource(Resource::Wood, 5));
  EXPECT_FALSE(ResourceManager::TryToUseCoins(-2));
  EXPECT_FALSE(ResourceManager::TryToUseCoins(4));
  EXPECT_TRUE(ResourceManager::TryToUseCoins(3));
  EXPECT_EQ(Held()[0], 0.0f);
  EXPECT_EQ(ResourceManager::Coins(), 0);
}

TEST_F(Base_Wallet, GainsSkipNothingButZerosAndNegatives) {
  // The factor scales the amounts, 15 * 0.5 = 7.5, and the -3 leaves its slot at 0 instead of
  // -1.5.
  ResourceManager::GainResource(ResourceAmounts{15, 0, -3, 0, 0}, 0.5f, false);
  EXPECT_EQ(Held(), (Amounts{7.5f, 0, 0, 0, 0}));
  ResourceManager::GainResource(Resource::Iron, 2.25f, false);
  ResourceManager::GainCoins(12);
  EXPECT_EQ(Held(), (Amounts{7.5f, 0, 0, 2.25f, 0}));
  EXPECT_EQ(ResourceManager::Coins(), 12);
}

TEST_F(Base_Wallet, GemsReportWhatTheyPayForAndAlwaysSound) {
  platform::FakeServices fakes = platform::FakeServices::Install();
  // With collection and consent both on, an empty event list below means that nothing was
  // reported, not that reporting was off.
  fakes.analytics->SetCollectionEnabled(true);
  FirebaseEventLogger::Reset();
  FirebaseEventLogger::AnalyticsConsent = [] { return true; };
  engine::AudioSource& sound = *world.wallet->audioSource;

  EXPECT_TRUE(ResourceManager::TryToUseGems(0, "finish_construction")) << "free needs no gems";
  EXPECT_TRUE(fakes.analytics->events.empty()) << "nothing spent, nothing reported";
  EXPECT_EQ(sound.oneShotCount(), 1) << "the gem sound all the same";

  Hold({0, 0, 0, 0, 10});
  EXPECT_FALSE(ResourceManager::TryToUseGems(11, "finish_construction"));
  EXPECT_TRUE(ResourceManager::TryToUseGems(4, "finish_construction"));
  EXPECT_EQ(Held()[4], 6.0f);
  // One event for two calls: the refused 11 gems report nothing, the paid 4 do.
  ASSERT_EQ(fakes.analytics->events.size(), 1u);
  EXPECT_EQ(fakes.analytics->events[0].name, "used_gems");
  // Both calls act on static state, which would otherwise carry over into later tests of the same
  // process.
  FirebaseEventLogger::Reset();
  platform::Services::Uninstall();
}

// The header's counters: one is shown only from 1 on; a change shows beside it.
TEST_F(Base_Wallet, AHeaderCounterShowsFromOneOn) {
  engine::GameObject& root = engine::GameObject::Create("Header");
  auto& ui = root.AddComponent<Base::ResourceManagerUI>();
  // Gains reach the counter through this pointer, so it must be set before the first one.
  world.wallet->UI = &ui;
  engine::GameObject& counterGo = engine::GameObject::Create("Wood", &root.transform());
  auto& counter = counterGo.AddComponent<Base::ResourceHeaderIcon>();
  auto& amount = engine::GameObject::Create("Amount", &counterGo.transform()).AddComponent<engine::Text>();
  auto& gained = engine::GameObject::Create("Gained", &counterGo.transform()).AddComponent<engine::Text>();
  counter.amountText = &amount;
  counter.gainedAmount = &gained;
  ui.resourceTexts[0] = &counter;

  Hold({0.6f, 0, 0, 0, 0});
  ui.UpdateAllResourceText(Held());
  EXPECT_FALSE(counter.shown()) << "0.6 wood";
  // 0.6 + 0.6 = 1.2 passes the limit of 1. Both texts cut the fraction off, so 1.2 reads 1 and the
  // gain of 0.6 reads +0.
  ResourceManager::GainResource(Resource::Wood, 0.6f, false);
  EXPECT_TRUE(counter.shown()) << "1.2 wood";
  EXPECT_EQ(amount.text, "1");
  EXPECT_EQ(gained.text, "+0");
  ResourceManager::GainResource(Resource::Wood, 2000.0f, false);
  EXPECT_EQ(amount.text, "2k");
  EXPECT_EQ(gained.text, "+2k");
  StepSeconds(2.1);
  EXPECT_FALSE(gained.gameObject().activeSelf()) << "the change fades out in two seconds";
}

TEST_F(Base_Wallet, ANewPlayerStartsWithWoodAndGemsThatTheSaveKeeps) {
  auto& orchestrator = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
  Step();
  orchestrator.LoadGame(nullptr);
  EXPECT_EQ(Held(), (Amounts{200, 0, 0, 0, 10}));
  world.wallet->coins = 7;
  ASSERT_TRUE(orchestrator.SaveGame());

  std::unique_ptr<Base::SaveFile> stored = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->buildingSaveFile.resources, (Amounts{200, 0, 0, 0, 10}));
  EXPECT_EQ(stored->buildingSaveFile.coins, 7);
  // Emptying the purse first proves that the amounts come from LoadData; the old values would pass
  // by themselves.
  Hold({});
  world.wallet->LoadData(*stored);
  EXPECT_EQ(Held(), (Amounts{200, 0, 0, 0, 10}));
  EXPECT_EQ(ResourceManager::Coins(), 7);
}

}  // namespace
