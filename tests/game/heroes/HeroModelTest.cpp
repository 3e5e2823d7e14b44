/*
 * Checks the hero model without any page: experience and levels, stats from worn rings, the talent
 * grid and its points, the shape rules for hero assets, and what attaching a record does. A hero
 * keeps its progress in a CharacterSaveData, and SetCharacterSaveData repairs that record and
 * copies its grid into the talents' flags. Most tests therefore write to hero.saveData or attach a
 * new record, then read the result through the hero. Talent listeners are the effects of a pick,
 * and several tests make sure that loading or resetting doesn't set them off.
 */
#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/HeroFixture.h"
#include "game/base/ResearchFixture.h"
#include "game/base/research/ResearchKinds.h"

namespace {

using heroes_testing::HeroTest;
using Heroes_Experience = HeroTest;
using Heroes_Stats = HeroTest;
using Heroes_Attach = HeroTest;

// From 30000 at level 3, five doublings reach 960000 at level 8 and one more gives 1920000 at
// level 9. After that each step multiplies by 1.1: 1920000 * 1.1 = 2112000, and again gives
// 2323200. Levels 1 and 2 are fixed points outside the doubling.
TEST_F(Heroes_Experience, TheCurveDoublesToLevelEightThenGrowsByATenth) {
  const struct {
    int level;
    float needed;
  } cases[] = {{1, 3000}, {2, 15000}, {3, 30000}, {8, 960000}, {9, 1920000}, {10, 2112000}, {11, 2323200}};
  for (const auto& c : cases) {
    hero.saveData->level = c.level;
    EXPECT_FLOAT_EQ(hero.ExperienceToLevelUp(), c.needed) << "level " << c.level;
  }
}

// A level is gained when experience exceeds the threshold, not when it meets it, and the threshold
// is then taken off. From level 9, a gain of 4032010 pays 1920000 for level 10, and the 2112010
// left over loses one more threshold at the top, leaving 10. The return value says whether the
// level rose, so the same deduction starting at level 10 returns false.
TEST_F(Heroes_Experience, GainingRaisesLevelsPastEachThresholdAndStopsAtTheTop) {
  const struct {
    const char* what;
    int level;
    float amount;
    int expectLevel;
    float expectExperience;
    bool expectRaised;
  } cases[] = {
      {"exactly the threshold is not enough", 1, 3000, 1, 3000, false},
      {"just past it", 1, 3000.5f, 2, 0.5f, true},
      {"two levels at once", 1, 3000 + 15000 + 1, 3, 1, true},
      {"into the top level and past its threshold", 9, 1920000 + 2112000 + 10, 10, 10, true},
      {"at the top one threshold is taken off", 10, 2112000 + 5, 10, 5, false},
      {"at the top below the threshold", 10, 100, 10, 100, false},
  };
  for (const auto& c : cases) {
    // Level and experience are both set again for each row, since the call before changed them.
    hero.saveData->level = c.level;
    hero.saveData->experience = 0;
    EXPECT_EQ(hero.GainExperience(c.amount), c.expectRaised) << c.what;
    EXPECT_EQ(hero.Level(), c.expectLevel) << c.what;
    EXPECT_FLOAT_EQ(hero.Experience(), c.expectExperience) << c.what;
  }
}

TEST_F(Heroes_Experience, SmallStepsCountOneLevelUpEach) {
  int raised = 0;
  // The seventh step brings 3500, which passes 3000 and leaves 500. Thirty more steps reach 15500,
  // which passes 15000, and the last three end at 2000. Only those two calls return true.
  for (int i = 0; i < 40; ++i) raised += hero.GainExperience(500) ? 1 : 0;  // 20000 in all
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(hero.Level(), 3);
  EXPECT_FLOAT_EQ(hero.Experience(), 20000 - 3000 - 15000);
}

TEST_F(Heroes_Experience, BadAmountsAndMissingRecordsLoseNothing) {
  hero.saveData->experience = 200;
  // A NaN or infinity added to the stored experience could not be taken out again, so such amounts
  // are turned away and the 200 stays.
  EXPECT_FALSE(hero.GainExperience(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(hero.GainExperience(std::numeric_limits<float>::infinity()));
  EXPECT_EQ(hero.Experience(), 200);
  // Without a record, reading falls back to level 1 but gaining throws: there is nowhere to keep
  // the experience, and dropping it quietly would lose it.
  Character bare;
  EXPECT_THROW(bare.GainExperience(10), std::logic_error);
  EXPECT_EQ(bare.Level(), 1) << "a hero without a record reads as a fresh one";
}

TEST_F(Heroes_Stats, RingsAddTheirValueOfTheAskedStat) {
  const StaticItem* healthCrit = RingType("hc", ItemStatTypes::Health, ItemStatTypes::Crit);
  const StaticItem* damageHealth = RingType("dh", ItemStatTypes::Damage, ItemStatTypes::Health);
  const StaticItem* twice = RingType("hh", ItemStatTypes::Health, ItemStatTypes::Health);
  hero.stats.health = 1.5f;
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Health), 1.5f) << "no rings";

  hero.saveData->equipedItems[0] = Item(healthCrit->Id, 1, {0.7f, 0.3f});  // Superior
  // A ring adds base value * tier factor * share. For health that is 0.2 * 1.5 * 0.7 = 0.21 on top
  // of the hero's own 1.5; the factor is 1.5 at tier 1 and 1 at tier 0. Stats the hero doesn't set
  // start from 1.
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Health), 1.5f + 0.2f * 1.5f * 0.7f);
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Crit), 1 + 0.05f * 1.5f * 0.3f);
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Damage), 1);

  hero.saveData->equipedItems[1] = Item(damageHealth->Id, 0, {0.6f, 0.4f});
  // Health is the second stat of this type, so the second share counts: 0.2 * 0.4 = 0.08, for 1.79
  // in all.
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Health), 1.5f + 0.21f + 0.2f * 0.4f) << "both rings carry health";
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Damage), 1 + 0.1f * 0.6f);

  hero.saveData->equipedItems[1] = Item(twice->Id, 0, {0.6f, 0.4f});
  // When both stats of a type are the same, the first share alone is used: 0.2 * 0.6 = 0.12, not
  // the 0.2 that both shares would give.
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Health), 1.5f + 0.21f + 0.2f * 0.6f) << "one kind twice adds the first";

  hero.saveData->equipedItems[1] = Item("gone", 3, {0.6f, 0.4f});
  EXPECT_FLOAT_EQ(hero.GetStat(ItemStatTypes::Health), 1.5f + 0.21f) << "a ring of an unknown type adds nothing";
  // TOTAL marks the end of the stat list and is no stat, so asking for it is an error and not a
  // neutral 1.
  EXPECT_THROW(hero.GetStat(ItemStatTypes::TOTAL), std::out_of_range);
}

// Bob's grid: row 0 middle only, rows 1-6 left and right.
class Heroes_TalentGrid : public HeroTest {
 protected:
  // Makes 13 talents: one in row 0 and two in each of the six rows below. SortTalents comes after
  // the whole list is filled, as the grid is laid out from it.
  void SetUp() override {
    HeroTest::SetUp();
    hero.talentsUnSorted.clear();
    auto add = [&](int tier, int index) {
      CharacterTalent t;
      t.tier = tier;
      t.index = index;
      hero.talentsUnSorted.push_back(t);
    };
    add(0, 1);
    for (int r = 1; r < 7; ++r) {
      add(r, 0);
      add(r, 2);
    }
    hero.SortTalents();
  }
  std::shared_ptr<CharacterSaveData> Stored(engine::Grid2D<bool> grid) {
    auto record = std::make_shared<CharacterSaveData>("Hero");
    record->talents = std::move(grid);
    return record;
  }
};

TEST_F(Heroes_TalentGrid, AStoredGridBecomesThePickedFlagsAndTheSnapshot) {
  // Seven rows by three columns, addressed as tier and then index, the same order GetTalent takes.
  engine::Grid2D<bool> grid(7, 3, false);
  grid.Set(0, 1, true);
  grid.Set(3, 2, true);
  grid.Set(6, 0, true);
  bool listenerRan = false;
  hero.GetTalent(3, 2)->AddListener([&] { listenerRan = true; });
  hero.SetCharacterSaveData(Stored(grid), false);
  EXPECT_TRUE(hero.GetTalent(3, 2)->IsActive());
  EXPECT_FALSE(hero.GetTalent(3, 0)->IsActive());
  EXPECT_FALSE(listenerRan) << "loading a record runs no effect";

  auto snapshot = hero.CreateTalentData();
  EXPECT_EQ(snapshot->talents, grid);
  EXPECT_EQ(snapshot->NumberOfActiveTalents(), 3);
  // A cell inside the grid without a talent and a row past its end both give null, so callers must
  // check before they use the result.
  EXPECT_EQ(hero.GetTalent(0, 0), nullptr);
  EXPECT_EQ(hero.GetTalent(7, 0), nullptr);
}

TEST_F(Heroes_TalentGrid, OlderTwoColumnGridsAreWidenedByTheHerosLayout) {
  engine::Grid2D<bool> old(7, 2, false);
  // Two-column grids knew only left and right. Each row is translated by what the hero has there:
  // column 0 stays and column 1 becomes 2, except in a row with a lone middle talent, where column
  // 0 becomes 1.
  old.Set(0, 0, true);  // row 0 has only a middle talent: its left cell moves there
  old.Set(2, 0, true);
  old.Set(2, 1, true);  // the right column becomes column 2
  hero.SetCharacterSaveData(Stored(old), false);
  engine::Grid2D<bool> expected(7, 3, false);
  expected.Set(0, 1, true);
  expected.Set(2, 0, true);
  expected.Set(2, 2, true);
  // The attached record itself is rewritten in the three-column form, not just the flags on the
  // talents.
  EXPECT_EQ(hero.saveData->talents, expected);
  EXPECT_TRUE(hero.GetTalent(0, 1)->IsActive());
}

TEST_F(Heroes_TalentGrid, APickWhereTheHeroHasNoTalentClearsTheWholeGrid) {
  engine::Grid2D<bool> grid(7, 3, false);
  grid.Set(1, 0, true);
  grid.Set(1, 1, true);  // no talent there
  // Set before loading, so the test can tell flags that were cleared from flags that were never
  // touched.
  hero.GetTalent(4, 2)->SetActiveSilently(true);
  hero.SetCharacterSaveData(Stored(grid), false);
  // The valid pick at (1, 0) goes along with the bad one at (1, 1): a grid that doesn't fit the
  // hero is dropped as a whole, and its points become free again.
  EXPECT_EQ(hero.saveData->talents, engine::Grid2D<bool>(7, 3, false));
  EXPECT_FALSE(hero.GetTalent(1, 0)->IsActive());
  EXPECT_FALSE(hero.GetTalent(4, 2)->IsActive()) << "the flags follow the cleared grid";
}

class Heroes_TalentPoints : public Heroes_TalentGrid {
 protected:
  void SetRyokan(bool standing) {
    // Destroyed at once and not at the end of the frame, so the old building can't be counted for
    // the next row. At most one stands at a time.
    if (ryokan) engine::DestroyImmediate(ryokan);
    ryokan = standing ? &researchtest::Stand<Base::T_Ryokan>(0) : nullptr;
  }
  engine::GameObject* ryokan = nullptr;
  void Pick(int count) {
    // Turns on the first count talents and turns off the rest, so picks from an earlier call don't
    // remain.
    for (auto& t : hero.talentsUnSorted) t.SetActiveSilently(count-- > 0);
  }
};

// The total is level - 1, plus 1 for the Ryokan, capped at maxLevel - 1. With maxLevel 10, level 5
// with the building gives 4 + 1 = 5, while level 10 with it would give 10 and is held at 9.
TEST_F(Heroes_TalentPoints, OnePointPerLevelAboveTheFirstAndTheRyokansAtMostMaxLevelLessOne) {
  const struct {
    int level;
    bool ryokan;
    int total;
  } cases[] = {{1, false, 0}, {1, true, 1}, {2, false, 1}, {5, true, 5}, {9, true, 9}, {10, false, 9}, {10, true, 9}};
  for (const auto& c : cases) {
    hero.saveData->level = c.level;
    SetRyokan(c.ryokan);
    EXPECT_EQ(hero.TotalTalentPoints(), c.total) << "level " << c.level << (c.ryokan ? " with" : " without") << " the Ryokan";
    EXPECT_EQ(hero.GetFreeTalentPoints(), c.total) << "nothing picked yet";
  }
}

// Free points are the total less the picks, but not below zero: level 3 has 2 points, so 5 picks
// give 0 and not -3. No Ryokan stands in this test.
TEST_F(Heroes_TalentPoints, PicksSpendPointsAndPicksBeyondThePointsCostNothing) {
  const struct {
    int level;
    int picked;
    int free;
  } cases[] = {{6, 0, 5}, {6, 3, 2}, {6, 5, 0}, {3, 5, 0}, {1, 13, 0}};
  for (const auto& c : cases) {
    hero.saveData->level = c.level;
    Pick(c.picked);
    EXPECT_EQ(hero.GetNumberOfPickedTalents(), c.picked);
    EXPECT_EQ(hero.GetFreeTalentPoints(), c.free) << "level " << c.level << ", " << c.picked << " picked";
  }
  // The listener sits on a talent that the last row picked, so a reset that ran effects would fail
  // the test.
  hero.GetTalent(2, 2)->AddListener([] { FAIL() << "a reset runs no effect"; });
  hero.ResetTalents();
  EXPECT_EQ(hero.GetNumberOfPickedTalents(), 0);
  EXPECT_EQ(hero.GetFreeTalentPoints(), 0) << "level 1 after the last row";
}

// The talent tree page draws a tier's lone talent in the middle and stops at the first
// empty tier: a hero asset that breaks either is refused, naming file and member.
TEST(Heroes_TreeShape, AHeroWithAGapOrALoneTalentOffTheMiddleIsRefused) {
  // Wraps a talent list in the least text a hero asset needs here, so that each row differs in its
  // talents alone.
  auto text = [](const std::string& talents) {
    return R"({"TalentDataName": "BobTalentData", "startSpell": "Skills/Spells/Arrow", "talentsUnSorted": [)" + talents +
           "]}";
  };
  const struct {
    const char* what;
    std::string talents;
    const char* error;  // empty: accepted
  } cases[] = {
      {"a lone middle talent, then pairs, trailing empty tiers",
       R"({"tier": 0, "index": 1}, {"tier": 1, "index": 0}, {"tier": 1, "index": 2}, {"tier": 2, "index": 1})", ""},
      {"three, then one in the middle",
       R"({"tier": 0, "index": 0}, {"tier": 0, "index": 1}, {"tier": 0, "index": 2}, {"tier": 1, "index": 1})", ""},
      {"a gap", R"({"tier": 0, "index": 1}, {"tier": 2, "index": 0}, {"tier": 2, "index": 2})",
       "Characters/Gap.json: talentsUnSorted[1].tier: tier 2 follows the empty tier 1"},
      {"an empty first tier", R"({"tier": 1, "index": 1})",
       "Characters/Gap.json: talentsUnSorted[0].tier: tier 1 follows the empty tier 0"},
      {"a lone talent on the left", R"({"tier": 0, "index": 1}, {"tier": 1, "index": 0})",
       "Characters/Gap.json: talentsUnSorted[1].index: the only talent of tier 1 must stand in column 1"},
  };
  for (const auto& c : cases) {
    Character hero;
    const engine::Json json = engine::Json::parse(text(c.talents));
    if (std::string(c.error).empty()) {
      // Strict makes a broken rule throw instead of being mended. The path is passed in so that
      // the error can name it.
      EXPECT_NO_THROW(engine::ReadRecord(json, hero, engine::Archive::Policy::Strict, "Characters/Gap.json")) << c.what;
      continue;
    }
    try {
      engine::ReadRecord(json, hero, engine::Archive::Policy::Strict, "Characters/Gap.json");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const engine::AssetError& e) {
      // The error points at an entry by its position in the list: in the gap case, entry 1 is the
      // first talent of tier 2, with nothing in tier 1. A substring search leaves room for further
      // text around it.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST_F(Heroes_Attach, AttachingKeepsUnlocksAndMakesTwoRingSlots) {
  hero.saveData->isUnlocked = true;
  // One slot is filled up with an empty one, and three are cut to two. Each pass attaches a new
  // record, so the unlock has to be carried over from the one the hero held before.
  for (size_t slots : {size_t{1}, size_t{3}}) {
    auto record = std::make_shared<CharacterSaveData>("Hero");
    record->equipedItems = std::vector<std::optional<Item>>(slots, Item("ring", 0, {0.5f, 0.5f}));
    hero.SetCharacterSaveData(record, false);
    EXPECT_EQ(record->equipedItems.size(), 2u) << slots << " slots";
    EXPECT_TRUE(record->equipedItems[0].has_value());
    EXPECT_EQ(record->equipedItems[1].has_value(), slots == 3);
    EXPECT_TRUE(record->isUnlocked) << "an unlock is never lost";
  }
}

TEST_F(Heroes_Attach, TalentsRunTheirListenerOnlyWhenPickedLater) {
  CharacterTalent t;
  int runs = 0;
  t.AddListener([&] { ++runs; });
  t.SetActive(true, false);
  t.SetActive(true, false);
  EXPECT_EQ(runs, 1) << "no change, no call";
  t.SetActive(false, false);
  // The second argument marks a change made by loading. It sets the flag without a call and
  // removes the listener, so the later pick in this test no longer raises runs.
  t.SetActive(true, true);
  t.SetActive(false, false);
  t.SetActive(true, false);
  EXPECT_EQ(runs, 1) << "the first load drops the listener";
}

}  // namespace
