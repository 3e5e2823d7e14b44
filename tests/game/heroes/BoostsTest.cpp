#include <gtest/gtest.h>

#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"

namespace {

using T = BoostManager::BoostType;
constexpr float kHour = 3600;
constexpr float kDay = 86400;

class Heroes_Boosts : public ::testing::Test {
 protected:
  void SetUp() override { BoostManager::Create(); }
  void TearDown() override { BoostManager::inst.reset(); }
  static Boost Power(int tier, float seconds) {
    Boost b(T::Power, 0, tier);
    b.timeLeft = b.startTime = seconds;
    return b;
  }
  static std::vector<Boost>& Queue() { return BoostManager::inst->activeBoosts[T::Power]; }
};

TEST_F(Heroes_Boosts, AmountsFollowKindAndTier) {
  const struct {
    T type;
    int tier;
    float amount;
  } cases[] = {{T::Power, 0, 1.25f},    {T::Power, 2, 1.75f}, {T::Resource, 0, 1.5f},
               {T::Resource, 1, 2.0f},  {T::Research, 0, 2}, {T::Research, 2, 4}};
  for (const auto& c : cases) {
    Boost b(c.type, 2, c.tier);
    EXPECT_FLOAT_EQ(b.amount, c.amount);
    EXPECT_EQ(b.timeLeft, 2 * kDay);
    EXPECT_EQ(b.startTime, 2 * kDay);
    EXPECT_EQ(b.GetBoostType(), c.type) << "the kind reads back from the record";
    EXPECT_FALSE(b.isHero);
  }
  // Tier 1 Power and tier 0 Resource share 1.5: the tier tells them apart.
  EXPECT_EQ(Boost(1.5f, 0, 0, 1, false).GetBoostType(), T::Power);
  EXPECT_EQ(Boost(7.0f, 0, 0, 0, false).GetBoostType(), T::Research);
  EXPECT_EQ(Boost(1.25f, 0, 0, 0, true).GetBoostType(), T::Hero);
}

TEST_F(Heroes_Boosts, QueuesExtendPromoteOrWaitByTier) {
  BoostManager::AddBoost(T::Power, Power(1, 10 * kHour));
  BoostManager::AddBoost(T::Power, Boost(T::Power, 1, 1));
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0].timeLeft, 34 * kHour);
  EXPECT_EQ(Queue()[0].startTime, 34 * kHour);

  BoostManager::AddBoost(T::Power, Boost(T::Power, 1, 2));
  ASSERT_EQ(Queue().size(), 2u);
  EXPECT_EQ(Queue()[0].powerIndex, 2) << "a higher tier goes in front";
  EXPECT_EQ(Queue()[1].timeLeft, 34 * kHour);
  EXPECT_FLOAT_EQ(BoostManager::GetBoostAmount(T::Power), 1.75f);

  BoostManager::AddBoost(T::Power, Boost(T::Power, 2, 0));
  ASSERT_EQ(Queue().size(), 2u) << "a lower tier extends the waiting boost";
  EXPECT_EQ(Queue()[1].powerIndex, 1);
  EXPECT_EQ(Queue()[1].timeLeft, 34 * kHour + 2 * kDay);

  auto& research = BoostManager::inst->activeBoosts[T::Research];
  BoostManager::AddBoost(T::Research, Boost(T::Research, 1, 1));
  BoostManager::AddBoost(T::Research, Boost(T::Research, 1, 0));
  ASSERT_EQ(research.size(), 2u) << "a lower tier behind a single boost waits second";
  EXPECT_FLOAT_EQ(BoostManager::GetBoostAmount(T::Research), 3);
}

TEST_F(Heroes_Boosts, EmptyQueuesReadAsOneAndChangesAreAnnounced) {
  EXPECT_EQ(BoostManager::GetBoostAmount(T::Hero), 1.0f);
  EXPECT_EQ(BoostManager::GetCurrentActiveBoost(T::Resource), nullptr);
  int updates = 0;
  BoostManager::OnBoostsUpdate().Subscribe([&] { ++updates; });
  BoostManager::AddBoost(T::Resource, Boost(T::Resource, 1, 0));
  EXPECT_EQ(updates, 1);
  BoostManager::Create();
  BoostManager::AddBoost(T::Resource, Boost(T::Resource, 1, 0));
  EXPECT_EQ(updates, 1) << "a new manager drops the listeners of the old one";
  BoostManager::inst.reset();
  EXPECT_EQ(BoostManager::GetBoostAmount(T::Resource), 1.0f);
}

}  // namespace
