#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/UIExtentions.h"
#include "support/EngineTest.h"

namespace {

// The format call is wrapped in a function so it runs inside RunTable, and what names the row in a
// failure message.
struct Case {
  const char* what;
  std::function<std::string()> format;
  const char* expected;
};

void RunTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.format(), c.expected) << c.what;
}

// A tie goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Values beyond the int range stop
// at its limit, and a result of zero loses its minus sign. The floor variant goes down for
// negatives too, so -0.5 gives -1.
TEST(Shell_Format, WholeNumbersRoundTiesToEven) {
  RunTable({
      {"2.5", [] { return UIExtentions::NoDecimal(2.5f); }, "2"},
      {"3.5", [] { return UIExtentions::NoDecimal(3.5f); }, "4"},
      {"-2.5", [] { return UIExtentions::NoDecimal(-2.5f); }, "-2"},
      {"-0.4 has no sign", [] { return UIExtentions::NoDecimal(-0.4f); }, "0"},
      {"2.51", [] { return UIExtentions::NoDecimal(2.51f); }, "3"},
      {"out of range holds at the end", [] { return UIExtentions::NoDecimal(1e10f); }, "2147483647"},
      {"floor 2.9", [] { return UIExtentions::NoDecimalFloor(2.9f); }, "2"},
      {"floor -0.5", [] { return UIExtentions::NoDecimalFloor(-0.5f); }, "-1"},
  });
}

// The value is multiplied by ten, rounded with ties to even and divided again: 0.25 becomes 2.5,
// then 2, then 0.2. A zero after the point is not printed, so 3.0 gives 3.
TEST(Shell_Format, OneDecimalUsesTheFewestDigits) {
  RunTable({
      {"0.25 ties down", [] { return UIExtentions::OneDecimal(0.25f); }, "0.2"},
      {"0.35 ties up (its float is 3.5 after the step)", [] { return UIExtentions::OneDecimal(0.35f); }, "0.4"},
      {"3.0", [] { return UIExtentions::OneDecimal(3.0f); }, "3"},
      {"2.5", [] { return UIExtentions::OneDecimal(2.5f); }, "2.5"},
      {"0.3", [] { return UIExtentions::OneDecimal(0.3f); }, "0.3"},
      {"-0.04", [] { return UIExtentions::OneDecimal(-0.04f); }, "0"},
      {"12345.67", [] { return UIExtentions::OneDecimal(12345.67f); }, "12345.7"},
      {"integer 25", [] { return UIExtentions::OneDecimal(25); }, "25"},
  });
}

// The suffix is chosen from the value before rounding. 999999 is still below a million, so it is
// divided by 1000 and 999.999 rounds to 1000k, not 1m. Below 1000 Wordify keeps one decimal while
// TEMPToResourceText floors a float, and only the latter goes on to b.
TEST(Shell_Format, SuffixesChangeAtTheirBoundaries) {
  RunTable({
      {"W 999", [] { return UIExtentions::Wordify(999.0f); }, "999"},
      {"W 999.94", [] { return UIExtentions::Wordify(999.94f); }, "999.9"},
      {"W 1000", [] { return UIExtentions::Wordify(1000.0f); }, "1k"},
      {"W 1250 ties down", [] { return UIExtentions::Wordify(1250.0f); }, "1.2k"},
      {"W 1350 ties up", [] { return UIExtentions::Wordify(1350.0f); }, "1.4k"},
      {"W 999999 rounds to a thousand k", [] { return UIExtentions::Wordify(999999.0f); }, "1000k"},
      {"W 1e6", [] { return UIExtentions::Wordify(1000000.0f); }, "1m"},
      {"W 2.5e9 has no b", [] { return UIExtentions::Wordify(2500000000.0f); }, "2500m"},
      {"R 999.9 floors", [] { return UIExtentions::TEMPToResourceText(999.9f); }, "999"},
      {"R 0.5", [] { return UIExtentions::TEMPToResourceText(0.5f); }, "0"},
      {"R 1250", [] { return UIExtentions::TEMPToResourceText(1250.0f); }, "1.2k"},
      {"R 999999", [] { return UIExtentions::TEMPToResourceText(999999.0f); }, "1000k"},
      {"R 1e6", [] { return UIExtentions::TEMPToResourceText(1000000.0f); }, "1m"},
      {"R 2e9", [] { return UIExtentions::TEMPToResourceText(2000000000.0f); }, "2b"},
      {"R int 999", [] { return UIExtentions::TEMPToResourceText(999); }, "999"},
      {"R int 1000", [] { return UIExtentions::TEMPToResourceText(1000); }, "1k"},
      {"R int 1500000", [] { return UIExtentions::TEMPToResourceText(1500000); }, "1.5m"},
      {"R int 999999999", [] { return UIExtentions::TEMPToResourceText(999999999); }, "1000m"},
      {"R int 2000000000", [] { return UIExtentions::TEMPToResourceText(2000000000); }, "2b"},
  });
}

// The text is (multiplier - 1) * 100, and the second argument is the largest number of decimals,
// not a fixed one: 0.9 with one decimal gives -10%. The sign comes from the multiplier before
// rounding, which is why 0.999 gives -0% and 1.001 gives +0%.
TEST(Shell_Format, PercentsFromMultipliers) {
  RunTable({
      {"1.25, 0", [] { return UIExtentions::ToPercent(1.25f, 0); }, "+25%"},
      {"0.9, 1", [] { return UIExtentions::ToPercent(0.9f, 1); }, "-10%"},
      {"1.125, 1", [] { return UIExtentions::ToPercent(1.125f, 1); }, "+12.5%"},
      {"1.125, 0 ties to even", [] { return UIExtentions::ToPercent(1.125f, 0); }, "+12%"},
      {"1, 2", [] { return UIExtentions::ToPercent(1.0f, 2); }, "+0%"},
      {"1.05, 0", [] { return UIExtentions::ToPercent(1.05f, 0); }, "+5%"},
      {"1.025, 1", [] { return UIExtentions::ToPercent(1.025f, 1); }, "+2.5%"},
      {"just above 1 keeps its plus", [] { return UIExtentions::ToPercent(1.001f, 0); }, "+0%"},
      {"just below 1 keeps its minus", [] { return UIExtentions::ToPercent(0.999f, 0); }, "-0%"},
      {"2.5, 0", [] { return UIExtentions::ToPercent(2.5f, 0); }, "+150%"},
      {"0.5, 2", [] { return UIExtentions::ToPercent(0.5f, 2); }, "-50%"},
  });
}

// Only one unit is shown and the rest is cut off: 7300 s is a little over two hours and gives 2h,
// and 3599 s gives 59m because it is still short of an hour.
TEST(Shell_Format, HoursMinutesAndSeconds) {
  RunTable({
      {"3599 s", [] { return UIExtentions::ToTimeInHours(3599.0f); }, "59m"},
      {"3600 s", [] { return UIExtentions::ToTimeInHours(3600.0f); }, "1h"},
      {"59 s", [] { return UIExtentions::ToTimeInHours(59.0f); }, "0m"},
      {"7300 s", [] { return UIExtentions::ToTimeInHours(7300.0f); }, "2h"},
  });
  struct Split {
    float t;
    int h, m, s;
  };
  // 3725.5 s is 3600 + 2 * 60 + 5.5, so 1, 2 and 5; the fraction is dropped, and 59.9 s does not
  // round up to a minute.
  for (const Split& c : {Split{3725.5f, 1, 2, 5}, Split{59.9f, 0, 0, 59}, Split{7200.0f, 2, 0, 0}}) {
    // -1 is no possible result, so an output that is never written shows up.
    int h = -1, m = -1, s = -1;
    UIExtentions::GetHourMinuteSecond(c.t, h, m, s);
    EXPECT_EQ(h, c.h) << c.t;
    EXPECT_EQ(m, c.m) << c.t;
    EXPECT_EQ(s, c.s) << c.t;
  }
}

TEST(Shell_Format, TheDeviceSeparatorReplacesThePoint) {
  UIExtentions::SetDecimalSeparator(',');
  EXPECT_EQ(UIExtentions::OneDecimal(2.5f), "2,5");
  EXPECT_EQ(UIExtentions::ToPercent(1.125f, 1), "+12,5%");
  // The separator stays set for the whole process, so the other format tests depend on it being
  // put back.
  UIExtentions::SetDecimalSeparator('.');
}

class Shell_FormatTargets : public engine::testing::EngineTest {};

// The own label of the object passed in is changed together with active ones below it; an inactive
// child keeps its text.
TEST_F(Shell_FormatTargets, SetTextAllReachesActiveLabelsBelowOrTheOwnOne) {
  using engine::GameObject;
  using engine::Text;
  GameObject& parent = GameObject::Create("title");
  Text& own = parent.AddComponent<Text>();
  GameObject& child = GameObject::Create("shadow", &parent.transform());
  Text& shadow = child.AddComponent<Text>();
  GameObject& hidden = GameObject::Create("hidden", &parent.transform());
  Text& off = hidden.AddComponent<Text>();
  hidden.SetActive(false);
  UIExtentions::SetTextAll(parent, "Tier 2", 30);
  EXPECT_EQ(own.text, "Tier 2");
  EXPECT_EQ(shadow.text, "Tier 2");
  EXPECT_EQ(shadow.fontSize, 30);
  EXPECT_EQ(off.text, "") << "inactive labels are skipped";
  // The overload for a component takes the same path, here through the transform.
  UIExtentions::SetTextAll(parent.transform(), "x", -1);
  EXPECT_EQ(shadow.fontSize, 30) << "-1 keeps the size";

  GameObject& single = GameObject::Create("single");
  Text& label = single.AddComponent<Text>();
  UIExtentions::SetTextAll(single, "alone", 0);
  EXPECT_EQ(label.text, "alone");
  GameObject& bare = GameObject::Create("bare");
  UIExtentions::SetTextAll(bare, "nobody", 5);  // no label: nothing to do
}

TEST_F(Shell_FormatTargets, CenteringOnTheSpritePivot) {
  // Knows one sprite, 200 x 100 pixels with its pivot at (50, 25), and reports any other name as
  // not found.
  engine::SpriteMetricsSource::Set([](std::string_view name) -> std::optional<engine::SpriteMetrics> {
    if (name == "hero") return engine::SpriteMetrics{{200, 100}, {50, 25}, 100};
    return std::nullopt;
  });
  engine::Screen::Driver::SetSize(1000, 800);
  auto& canvas = engine::GameObject::Create("canvas").AddComponent<engine::Canvas>();
  auto& go = engine::GameObject::Create("picture", &canvas.transform());
  auto& image = go.AddComponent<engine::Image>();
  image.sprite = "hero";
  // Far from the origin, so that the move to (0, 0) can be seen.
  image.rectTransform().SetAnchoredPosition({300, -500});
  UIExtentions::CenterSpriteOnPivotX(image);
  // 50 / 200 = 0.25 across. This variant leaves the vertical pivot at 0.5, yet the position is
  // cleared on both axes.
  EXPECT_EQ(image.rectTransform().pivot(), (engine::Vector2{0.25f, 0.5f}));
  EXPECT_EQ(image.rectTransform().anchoredPosition(), (engine::Vector2{0, 0}));
  UIExtentions::CenterSpriteOnPivotXAndY(image);
  // The vertical pivot now follows the sprite as well: 25 / 100 = 0.25.
  EXPECT_EQ(image.rectTransform().pivot(), (engine::Vector2{0.25f, 0.25f}));

  image.sprite = "unknown";
  image.rectTransform().SetAnchoredPosition({5, 5});
  UIExtentions::CenterSpriteOnPivotXAndY(image);
  EXPECT_EQ(image.rectTransform().anchoredPosition(), (engine::Vector2{5, 5})) << "left as it is";
  // The source is global and would otherwise serve later tests too.
  engine::SpriteMetricsSource::Set(nullptr);
}

}  // namespace
