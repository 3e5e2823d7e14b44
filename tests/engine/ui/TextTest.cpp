/*
 * Checks the way from a marked-up string to laid-out lines: tags become styled spans, and spans
 * are wrapped, truncated and aligned into lines of runs, at a fixed or best-fit font size. A
 * measurer with fixed character widths replaces the real font, so expected positions can be worked
 * out by hand. It has to be installed before a text is measured.
 */
#include <gtest/gtest.h>

#include "UITestHelpers.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

// Half the font size per character (bold: a whole one), lines one font size apart.
class GridMeasurer final : public TextMeasurer {
 public:
  // Counts code points, not bytes, so an accented letter is one character wide. Four letters at
  // size 10 are 4 x 10 x 0.5 = 20 wide, in bold 40; italic changes nothing. The loop has no step
  // of its own because NextCodePoint moves i forward.
  Vector2 Measure(std::string_view utf8, float size, bool bold, bool) override {
    float n = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
      NextCodePoint(utf8, i);
      n += 1.0f;
    }
    return {n * size * (bold ? 1.0f : 0.5f), size};
  }
  FontMetrics Metrics(float size, bool, bool) override { return {0.8f * size, 0.2f * size, size}; }
};

class Engine_UIText : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TextMeasure::Install(&measurer_);
    // A changed measurer is otherwise picked up with the next frame, and most tests here lay text
    // out without running one.
    RefreshTextMeasureEpoch();
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    TextMeasure::Install(nullptr);
    EngineTest::TearDown();
  }
  Text& MakeText(std::string text, Vector2 size, int fontSize = 10) {
    Canvas& canvas = MakeCanvas();
    Text& t = MakeRect("label", canvas, {}, size).gameObject().AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    return t;
  }
  GridMeasurer measurer_;
};

TEST_F(Engine_UIText, RichTextTagsSplitTheTextIntoStyledSpans) {
  StyledSpan base;
  base.color = Color(1, 1, 1, 0.5f);
  base.fontSize = 20;
  // Closing a tag brings back the style from before it, and the unclosed italic runs to the end.
  // The colour tag gives no alpha, so b and c keep the base's 0.5.
  const auto spans = ParseRichText("a<color=#FF0000>b<size=35><b>c</b></size></color><i>d", base, true);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_EQ(spans[1].text, "b");
  EXPECT_EQ(spans[1].color, Color(1, 0, 0, 0.5f)) << "tag colour, faded with the base";
  EXPECT_EQ(spans[2].text, "c");
  EXPECT_FLOAT_EQ(spans[2].fontSize, 35.0f);
  EXPECT_EQ(spans[2].style, FontStyle::Bold);
  EXPECT_EQ(spans[2].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(spans[3].text, "d");
  EXPECT_EQ(spans[3].style, FontStyle::Italic);
  EXPECT_EQ(spans[3].color, base.color);
  EXPECT_FLOAT_EQ(spans[3].fontSize, 20.0f);
}

TEST_F(Engine_UIText, UnknownMalformedAndUnmatchedTagsStayText) {
  StyledSpan base;
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"<u>x</u>", "<u>x</u>"},
      {"<color=red>x", "<color=red>x"},
      {"<color=#12345>x", "<color=#12345>x"},
      {"<size=-3>x", "<size=-3>x"},
      {"</b>x", "</b>x"},
      {"a < b", "a < b"},
      {"<b", "<b"},
      {"<color=#ff00ff>x", "x"},  // lower-case hex is a colour
      {"<b>x", "x"},              // open to the end
  };
  for (const Case& c : cases) {
    std::string shown;
    // Recognised tags vanish from the spans while rejected ones stay as characters, so joining the
    // spans shows which happened.
    for (const auto& s : ParseRichText(c.text, base, true)) shown += s.text;
    EXPECT_EQ(shown, c.shown) << c.text;
  }
  EXPECT_EQ(ParseRichText("<b>x</b>", base, false).front().text, "<b>x</b>") << "rich text off";
}

TEST_F(Engine_UIText, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
  // 5 units per character at size 10.
  Text& t = MakeText("aaaa bbbb cc\n\ndd", {40, 100});
  const TextLayout& l = t.layout();
  // The width of 40 holds 8 characters. The first two words with their space need 9, or 45 units,
  // so the break falls at the first space. The fourth line starts at 3 x 10 = 30, the empty line
  // counting in full.
  ASSERT_EQ(l.lines.size(), 4u);
  EXPECT_EQ(l.lines[0].runs[0].text, "aaaa");
  EXPECT_EQ(l.lines[1].runs[0].text, "bbbb cc") << "35 units fit in 40; the space at the break is gone";
  EXPECT_EQ(l.lines[2].runs.size(), 0u) << "two newlines leave an empty line";
  EXPECT_EQ(l.lines[3].runs[0].text, "dd");
  EXPECT_FLOAT_EQ(l.lines[3].top, 30.0f);

  // Twelve characters are 60 units: eight fill the first line and four are left. Text is a plain
  // field, so the next query has to notice that it changed.
  t.text = "abcdefghijkl";
  EXPECT_EQ(t.lineCount(), 2) << "a word wider than the line breaks between characters";
  EXPECT_EQ(t.layout().lines[0].runs[0].text, "abcdefgh");
  EXPECT_TRUE(t.layout().splitWord);

  t.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  t.text = "aaaa bbbb cc";
  EXPECT_EQ(t.lineCount(), 1);
  EXPECT_FLOAT_EQ(t.layout().width, 60.0f);
}

TEST_F(Engine_UIText, AlignmentTruncationAndPreferredSizes) {
  Text& t = MakeText("ab\nabcd\nx\ny", {100, 25});
  t.alignment = TextAnchor::MiddleRight;
  const TextLayout& l = t.layout();
  // Two lines take 20 units and a third would need 30. The spare 5 is halved for a top of 2.5;
  // with all four lines the same sum gives (25 - 40) / 2 = -7.5.
  ASSERT_EQ(l.lines.size(), 2u) << "only whole lines that fit in 25 units";
  EXPECT_FLOAT_EQ(l.lines[0].x, 90.0f);
  EXPECT_FLOAT_EQ(l.lines[1].x, 80.0f);
  EXPECT_FLOAT_EQ(l.lines[0].top, 2.5f) << "the kept block is centred";
  EXPECT_FLOAT_EQ(t.preferredWidth(), 20.0f);
  EXPECT_FLOAT_EQ(t.preferredHeight(), 40.0f) << "every line, truncation aside";

  t.verticalOverflow = Text::VerticalWrapMode::Overflow;
  EXPECT_EQ(t.lineCount(), 4);
  EXPECT_FLOAT_EQ(t.layout().lines[0].top, -7.5f) << "overflowing both ways from the middle";
}

TEST_F(Engine_UIText, RunsKeepTheirStylesAndPositions) {
  Text& t = MakeText("ab <b>cd</b> <size=20>e</size>", {200, 50});
  const TextLayoutLine& line = t.layout().lines.at(0);
  // The space between the two tags is a run of its own: 15 for the first run, 20 for the bold one
  // and 5 for the space put the last at 40.
  ASSERT_EQ(line.runs.size(), 4u);
  EXPECT_EQ(line.runs[0].text, "ab ");
  EXPECT_EQ(line.runs[1].text, "cd");
  EXPECT_FLOAT_EQ(line.runs[1].x, 15.0f);
  EXPECT_FLOAT_EQ(line.runs[1].width, 20.0f) << "bold measures wider";
  EXPECT_FLOAT_EQ(line.runs[3].x, 40.0f);
  EXPECT_FLOAT_EQ(line.runs[3].fontSize, 20.0f);
  EXPECT_FLOAT_EQ(line.height, 20.0f) << "the tallest run sets the line";
}

TEST_F(Engine_UIText, BestFitTakesTheLargestSizeThatFitsWithoutSplittingWords) {
  Text& t = MakeText("hello world", {60, 100});
  t.resizeTextForBestFit = true;
  t.resizeTextMinSize = 4;
  t.resizeTextMaxSize = 40;
  // "hello" at size s is 2.5 s wide: 24 is the largest that keeps it within 60.
  EXPECT_EQ(t.resolvedFontSize(), 24);
  EXPECT_EQ(t.lineCount(), 2);
  // At 15 two lines fill the 30 exactly. Keeping the text on one line would need 5.5 s within 60,
  // which allows no more than 10.
  RectTransform::Of(t.gameObject()).SetSizeDelta({60, 30});
  EXPECT_EQ(t.resolvedFontSize(), 15) << "two lines of height s within 30";
  t.resizeTextMaxSize = 8;
  EXPECT_EQ(t.resolvedFontSize(), 8);
}

TEST_F(Engine_UIText, ANewMeasurerRedoesTheLayoutFromTheNextFrame) {
  Text& t = MakeText("abcd", {500, 100});
  EXPECT_FLOAT_EQ(t.preferredWidth(), 20.0f);
  EXPECT_FLOAT_EQ(t.layout().lines.at(0).ascent, 8.0f) << "the baseline's depth below the line top";
  TextMeasure::Install(nullptr);
  Step(1);
  EXPECT_FLOAT_EQ(t.preferredWidth(), TextMeasure::Approximation().Measure("abcd", 10, false, false).x);
}

TEST_F(Engine_UIText, MalformedUtf8ReadsAsReplacementCharacters) {
  const std::string text = "a\xC3\xA5\xE2\x82\xAC\xF0\x9F\x94\xA5\xC3";  // a, a-ring, euro, fire, cut off
  std::vector<char32_t> cps;
  for (size_t i = 0; i < text.size();) cps.push_back(NextCodePoint(text, i));
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', 0xE5, 0x20AC, 0x1F525, 0xFFFD}));
  const std::string bad = "\x80x";
  size_t i = 0;
  // The stray continuation byte uses up just itself, so the x after it is still read.
  EXPECT_EQ(NextCodePoint(bad, i), 0xFFFDu);
  EXPECT_EQ(NextCodePoint(bad, i), U'x');
}

TEST_F(Engine_UIText, TextInALayoutGetsItsPreferredHeightAtTheGivenWidth) {
  Canvas& canvas = MakeCanvas();
  auto& column = MakeRect("column", canvas, {}, {40, 300}).gameObject().AddComponent<VerticalLayoutGroup>();
  // Without this the label would be stretched over the column's height instead of keeping its own.
  column.childForceExpandHeight = false;
  Text& t = MakeRect("label", column, {}, {10, 10}).gameObject().AddComponent<Text>();
  t.text = "aaaa bbbb cccc";
  t.fontSize = 10;
  // The width has to be settled before the height is asked for: at the starting width of 10 the
  // text would break into six lines, at 40 it takes three.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(column.gameObject()));
  EXPECT_EQ(RectTransform::Of(t.gameObject()).size(), (Vector2{40, 30}));
  EXPECT_EQ(t.lineCount(), 3);
}

}  // namespace
}  // namespace engine
