/*
 * Pins down the wording and rounding of the building page's time, price, ad-cut and castle-gate
 * texts, each from a table of numbers and the exact string expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/base/page/BuildingPageTexts.h"
#include "game/shell/ui/UIExtentions.h"

namespace {

using Base::BuildingPageTexts;

TEST(Base_PageTexts, TheTimeLeftReadsInMinutesThenInHoursAndMinutes) {
  const std::pair<int, const char*> cases[] = {
      {1, "1 minute remaining..."},          {2, "2 minutes remaining..."},
      {59, "59 minutes remaining..."},       {60, "1 hour, 0 minutes remaining..."},
      {61, "1 hour, 1 minute remaining..."}, {125, "2 hours, 5 minutes remaining..."},
  };
  for (auto [minutes, text] : cases) EXPECT_EQ(UIExtentions::ToMinutesRemaining(minutes), text) << minutes;
}

TEST(Base_PageTexts, FinishingIsFreeUnderHalfAnHourThenAGemPerFiveMinutes) {
  // Minutes round up to whole fives: 31 / 5 = 6.2 asks 7 gems, while 29 falls under the half-hour
  // limit.
  const std::pair<int, const char*> cases[] = {{29, "Finish Construction - 0"}, {31, "Finish Construction - 7"}};
  for (auto [minutes, text] : cases) EXPECT_EQ(BuildingPageTexts::FinishLabel(minutes), text) << minutes;
}

TEST(Base_PageTexts, TheAdCutTakesAThirdOfTheTimeLeft) {
  // The third rounds down to whole minutes: 200 / 3 gives 66, shown as 1h 6m, and 2 / 3 gives 0m.
  const std::pair<int, const char*> cases[] = {{90, "-30m"}, {200, "-1h 6m"}, {180, "-1h 0m"}, {2, "-0m"}};
  for (auto [minutes, text] : cases) EXPECT_EQ(BuildingPageTexts::TimeCutLabel(minutes), text) << minutes;
}

TEST(Base_PageTexts, TheCastleGateNamesTheWorldOrAPrestigeStep) {
  // Hundreds are dropped, so 309 reads as World 9; a remainder of 0, as in 100, reads as Prestige.
  const std::pair<int, const char*> cases[] = {{104, "World 4"}, {100, "Prestige"}, {7, "World 7"}, {309, "World 9"}};
  for (auto [needed, text] : cases) EXPECT_EQ(BuildingPageTexts::CastleGateLabel(needed), text) << needed;
}

}  // namespace
