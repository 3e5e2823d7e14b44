/*
 * Follows boosts from creation through queueing, running down and drawing to saving and reloading.
 * The state hangs on the static BoostManager::inst, so the fixtures create a manager in SetUp and
 * reset it in TearDown. A change goes from AddBoost or a load through OnBoostsUpdate to its
 * subscribers, which is how the icons redraw. The first fixture runs without the engine; the later
 * ones step frames and build UI objects.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/standins/BoostStoreStandIn.h"
#include "game/heroes/ui/BoostHeaderLayout.h"
#include "game/heroes/ui/BoostIcon.h"
#include "game/shell/ui/ShellLayout.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFile.h"
#include "support/EngineTest.h"

namespace {

using T = BoostManager::BoostType;
// Times are in seconds. Whole numbers below 2^24 are exact in a float, and the largest here is 4
// days, 345600, so sums can be compared with EXPECT_EQ.
constexpr float kHour = 3600;
constexpr float kDay = 86400;

class Heroes_Boosts : public ::testing::Test {
 protected:
  void SetUp() override { BoostManager::Create(); }
  void TearDown() override { BoostManager::inst.reset(); }
  // The constructor used here counts in days, so the boost starts at zero days and both times are
  // then overwritten in seconds. Setting startTime too makes it a boost with nothing used yet.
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
  // 7.0 is none of the amounts above and still reads as Research, the fallback kind. 1.25 is also
  // tier 0 Power's amount, but the hero flag decides.
  EXPECT_EQ(Boost(7.0f, 0, 0, 0, false).GetBoostType(), T::Research);
  EXPECT_EQ(Boost(1.25f, 0, 0, 0, true).GetBoostType(), T::Hero);
}

TEST_F(Heroes_Boosts, QueuesExtendPromoteOrWaitByTier) {
  // Equal tiers merge: 10 h plus 1 day gives one entry of 34 h. startTime grows along with
  // timeLeft, so the used share is still taken from the full length.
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

  // With tier 2 active and tier 1 waiting, a tier 0 boost gets no entry of its own. Its 2 days are
  // added in full to tier 1's 34 h, making 82 h.
  BoostManager::AddBoost(T::Power, Boost(T::Power, 2, 0));
  ASSERT_EQ(Queue().size(), 2u) << "a lower tier extends the waiting boost";
  EXPECT_EQ(Queue()[1].powerIndex, 1);
  EXPECT_EQ(Queue()[1].timeLeft, 34 * kHour + 2 * kDay);

  auto& research = BoostManager::inst->activeBoosts[T::Research];
  // Nothing waits behind the active boost here, so the tier 0 boost has no entry to extend and
  // gets its own. The factor stays at tier 1's 3.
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
  // Without a manager the amount is still the neutral 1, so a caller can multiply by it without
  // checking inst first.
  BoostManager::inst.reset();
  EXPECT_EQ(BoostManager::GetBoostAmount(T::Resource), 1.0f);
}

TEST_F(Heroes_Boosts, TimeAwayIsSpentFromTheFrontOfEachQueue) {
  // Time away comes off the front boost and the rest carries over: 36 h uses up tier 2's 24 h and
  // 12 h of tier 1, leaving 12 h. A boost that reaches exactly zero is dropped. A stored -24 h
  // counts as zero, so the hour away still comes off the next boost, leaving 23 h.
  const struct {
    const char* what;
    std::vector<Boost> stored;
    float away;
    std::vector<std::pair<int, float>> left;  // tier, time left
  } cases[] = {
      {"36 hours over two days", {Power(2, kDay), Power(1, kDay)}, 36 * kHour, {{1, 12 * kHour}}},
      {"exactly the active boost's time", {Power(2, kDay), Power(1, kDay)}, kDay, {{1, kDay}}},
      {"less than the active boost's time", {Power(2, kDay), Power(1, kDay)}, kHour, {{2, 23 * kHour}, {1, kDay}}},
      {"more than all of it", {Power(2, kDay), Power(1, kDay)}, 3 * kDay, {}},
      {"no time away keeps a spent boost", {Power(0, 0), Power(1, kDay)}, 0, {{0, 0}, {1, kDay}}},
      {"a spent boost costs nothing", {Power(0, 0), Power(1, kDay)}, kHour, {{1, 23 * kHour}}},
      {"a damaged negative time gives nothing back", {Power(0, -kDay), Power(1, kDay)}, kHour, {{1, 23 * kHour}}},
  };
  for (const auto& c : cases) {
    BoostManager::Create();
    BoostManager::Queues stored;
    stored[T::Power] = c.stored;
    // Four days outlast the longest absence of 3 days, so at(0) finds this boost in each case. It
    // loses the full time away, whatever the Power queue has already spent.
    stored[T::Research] = {Boost(T::Research, 4, 1)};
    BoostManager::inst->LoadInBoostsFromData(stored, c.away);
    std::vector<std::pair<int, float>> left;
    for (const Boost& b : Queue()) left.emplace_back(b.powerIndex, b.timeLeft);
    EXPECT_EQ(left, c.left) << c.what;
    EXPECT_EQ(BoostManager::inst->activeBoosts[T::Research].at(0).timeLeft, 4 * kDay - c.away)
        << c.what << ": every kind runs down";
    EXPECT_TRUE(BoostManager::inst->activeBoosts[T::Resource].empty()) << "a kind the save lacks stays empty";
  }
}

TEST_F(Heroes_Boosts, LoadingIsAnnouncedOnce) {
  int updates = 0;
  BoostManager::OnBoostsUpdate().Subscribe([&] { ++updates; });
  BoostManager::Queues stored;
  stored[T::Power] = {Power(1, kDay)};
  stored[T::Hero] = {Boost(2.0f, kDay, kDay, 0, true)};
  // Two kinds are loaded, yet listeners hear one update. The save form must equal the live queue,
  // a tier 1 boost with 23 h left, or loading and saving again would change the boosts.
  BoostManager::inst->LoadInBoostsFromData(stored, kHour);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(BoostManager::inst->ConvertBoostQueueToSaveData().at(T::Power), Queue());
  EXPECT_FLOAT_EQ(BoostManager::GetBoostAmount(T::Hero), 2.0f) << "a stored Hero boost counts";
}

class Heroes_BoostTexts : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BoostManager::Create();
  }
  void TearDown() override {
    EngineTest::TearDown();
    BoostManager::inst.reset();
  }
};

TEST_F(Heroes_BoostTexts, ResearchReadsAsAFactorEveryOtherKindAsAPercent) {
  const struct {
    T type;
    int tier;
    const char* text;
  } cases[] = {{T::Power, 0, "25%"}, {T::Power, 2, "75%"},  {T::Resource, 0, "50%"},
               {T::Resource, 1, "100%"}, {T::Research, 0, "2x"}, {T::Research, 2, "4x"}};
  // The percent is the gain over 1, so 1.25 reads 25% and 2.0 reads 100%; Research shows the
  // factor itself.
  for (const auto& c : cases) EXPECT_EQ(BoostIcon::AmountText(c.type, Boost(c.type, 1, c.tier)), c.text);
  EXPECT_EQ(BoostIcon::AmountText(T::Hero, Boost(2.0f, 1, 1, 0, true)), "100%");
}

TEST_F(Heroes_BoostTexts, TheIconShowsTheActiveBoostAndHidesWithoutOne) {
  engine::GameObject& go = engine::GameObject::Create("Power Boost");
  auto& progress = engine::RectTransform::Create("Progress", go.transform(), {0.5f, 0}, {0.5f, 0}, {}, {40, 80});
  auto& amount = engine::RectTransform::Create("Amount", go.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 30});
  auto& time = engine::RectTransform::Create("Time", go.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 30});
  auto& amountText = amount.gameObject().AddComponent<engine::Text>();
  auto& timeText = time.gameObject().AddComponent<engine::Text>();
  BoostIcon& icon = go.AddComponent<BoostIcon>();
  icon.progress = &progress;
  icon.amount = &amount.gameObject();
  icon.time = &time.gameObject();
  Step();
  EXPECT_FALSE(go.activeSelf()) << "no Power boost";

  Boost b(T::Power, 1, 1);
  // startTime stays at 24 h, so 18 h are used and the bar stands at 0.75 of its 80 units, which is
  // 60.
  b.timeLeft = 6 * kHour;  // a quarter left
  BoostManager::AddBoost(T::Power, b);
  // No Step comes before these checks: the update itself wakes the icon, so its listener has to
  // work while the object is inactive.
  EXPECT_TRUE(go.activeSelf());
  EXPECT_EQ(amountText.text, "50%");
  EXPECT_EQ(timeText.text, "6h");
  EXPECT_FLOAT_EQ(progress.sizeDelta().y, 80 * 0.75f) << "the bar shows the used part";
  EXPECT_FLOAT_EQ(progress.sizeDelta().x, 40);

  BoostManager::AddBoost(T::Research, Boost(T::Research, 1, 0));
  EXPECT_EQ(amountText.text, "50%") << "another kind's boost leaves the icon as it was";
  // The new manager holds no Power boost, so an icon still listening would hide on this Invoke.
  BoostManager::Create();
  BoostManager::OnBoostsUpdate().Invoke();
  EXPECT_TRUE(go.activeSelf()) << "a new manager drops the old listeners";
}

TEST_F(Heroes_BoostTexts, TheHeaderShowsAnIconForEachKindWithABoostInItsTiersPicture) {
  engine::GameObject::Create("Boosts").AddComponent<BoostStoreStandIn>();
  engine::Transform& canvas = ShellLayout::BuildCanvas("Canvas", 0);
  BoostHeaderLayout::Build(canvas);
  BoostManager::AddBoost(T::Resource, Boost(T::Resource, 2, 2));
  Step();
  std::vector<std::string> shown;
  // Passing true takes in inactive objects; the three icons without a boost are hidden and would
  // otherwise be missing from the count.
  const auto icons = canvas.gameObject().GetComponentsInChildren<BoostIcon>(true);
  EXPECT_EQ(icons.size(), 4u) << "one per kind";
  for (BoostIcon* icon : icons) {
    if (!icon->gameObject().activeSelf()) continue;
    shown.push_back(icon->gameObject().name());
    EXPECT_EQ(icon->baseIcon->sprite, "Base/Boosts/Resource_2");
    EXPECT_EQ(icon->shadowIcon->sprite, "Base/Boosts/Resource_2");
  }
  EXPECT_EQ(shown, std::vector<std::string>{"Resource Boost"});
  EXPECT_FALSE(engine::Sprite::Find("Base/Boosts/Resource_2").generated()) << "the picture exists";
}

// Until the shop stores boosts, a holder on the base scene does.
class Heroes_BoostStore : public Heroes_BoostTexts {
 protected:
  void SetUp() override {
    Heroes_BoostTexts::SetUp();
    SaveClock::SetNow(kNow);
  }
  void TearDown() override {
    Heroes_BoostTexts::TearDown();
    SaveClock::SetNow(std::nullopt);
  }
  static inline const SaveClock::TimePoint kNow = SaveClock::Utc(2024, 5, 2, 12, 0);
  static std::vector<Boost>& Queue() { return BoostManager::inst->activeBoosts[T::Power]; }
};

TEST_F(Heroes_BoostStore, TheHolderStoresTheQueuesAndReloadsThemLessTheTimeAway) {
  auto& holder = engine::GameObject::Create("Boosts").AddComponent<BoostStoreStandIn>();
  ASSERT_TRUE(BoostManager::inst);
  EXPECT_EQ(holder.LoadIndex(), 1);
  BoostManager::AddBoost(T::Power, Boost(T::Power, 1, 2));
  BoostManager::AddBoost(T::Power, Boost(T::Power, 1, 1));
  BoostManager::AddBoost(T::Resource, Boost(T::Resource, 3, 0));
  Base::SaveFile file;
  holder.SaveData(file);
  const auto& stored = file.miscSaveFile.boosts;
  ASSERT_EQ(stored.at(T::Power).size(), 2u);
  EXPECT_EQ(stored.at(T::Resource).at(0).timeLeft, 3 * kDay);

  // Destroying the holder takes the manager down too, and the holder reference is dead from here
  // on. The queues survive in file, where SaveData put them.
  engine::DestroyImmediate(&holder.gameObject());
  EXPECT_FALSE(BoostManager::inst) << "between scenes the queues live in the save alone";
  // The 36 h away spend tier 2's 24 h and half of tier 1's, leaving one Power boost with 12 h at
  // 1.5. Resource loses the same 36 h from its 72 h.
  file.miscSaveFile.lastLogin = SaveClock::Format(kNow - std::chrono::hours(36));
  auto& next = engine::GameObject::Create("Boosts").AddComponent<BoostStoreStandIn>();
  next.LoadData(file);
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0].powerIndex, 1);
  EXPECT_EQ(Queue()[0].timeLeft, 12 * kHour);
  EXPECT_EQ(BoostManager::inst->activeBoosts[T::Resource][0].timeLeft, 36 * kHour);
  EXPECT_FLOAT_EQ(BoostManager::GetBoostAmount(T::Power), 1.5f);
}

}  // namespace
