/*
 * Checks the text measurer opened through the SDL backend against the engine's built-in
 * approximation and against fixed ascent and descent ratios. Each test opens its own measurer and
 * stops at once if that fails, because everything after it dereferences the pointer. The first
 * test also swaps the measurer behind the static TextMeasure::Measure and back again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "engine/render/TextMeasure.h"

namespace engine {
namespace {

TEST(Backend_Text, TheRealFontMeasuresCloseToTheApproximation) {
  std::string error;
  std::unique_ptr<TextMeasurer> font = backend::sdl::OpenFontMeasurer(&error);
  ASSERT_NE(font, nullptr) << error;
  struct Case {
    const char* text;
    float size;
    bool bold;
  };
  for (const Case& c : {Case{"Emberwake", 24, false}, Case{"Level 12 — 3400 XP", 18, false},
                        Case{"över units på mark", 32, true}, Case{"WWWW iiii 0000", 40, false}}) {
    Vector2 real = font->Measure(c.text, c.size, c.bold, false);
    Vector2 approx = TextMeasure::Approximation().Measure(c.text, c.size, c.bold, false);
    EXPECT_GT(real.x, 0.0f);
    EXPECT_NEAR(real.x / approx.x, 1.0f, 0.12f) << c.text;
    EXPECT_NEAR(real.y, approx.y, c.size * 0.1f) << c.text;
  }
  FontMetrics m = font->Metrics(50, false, false);
  EXPECT_NEAR(m.ascent, 0.928f * 50, 3);
  EXPECT_NEAR(m.descent, 0.236f * 50, 3);
  EXPECT_GT(font->Measure("Wide", 30, true, false).x, font->Measure("Wide", 30, false, false).x) << "bold is wider";
  EXPECT_EQ(font->Measure("", 30, false, false).x, 0.0f);

  // Install takes a raw pointer while the unique_ptr here keeps ownership, so the later
  // Install(nullptr) must run before font is destroyed at the end of the test.
  TextMeasure::Install(font.get());
  EXPECT_EQ(TextMeasure::Measure("Emberwake", 24).x, font->Measure("Emberwake", 24, false, false).x);
  TextMeasure::Install(nullptr);
  EXPECT_EQ(TextMeasure::Measure("Emberwake", 24).x, TextMeasure::Approximation().Measure("Emberwake", 24, false, false).x);
}

// Text in the world has em sizes of a fraction of a unit; it must measure as it will be drawn
// once scaled to pixels, not as a font of one pixel.
TEST(Backend_Text, WorldSizedTextMeasuresInProportionToTheFont) {
  std::string error;
  std::unique_ptr<TextMeasurer> font = backend::sdl::OpenFontMeasurer(&error);
  ASSERT_NE(font, nullptr) << error;
  for (float size : {0.176f, 0.5f, 3.0f}) {
    // The reference is the width at 48 scaled down linearly: for size 0.5 it is the 48 width
    // divided by 96. Rounding small sizes to whole pixels would miss the 2% tolerance.
    const float wide = font->Measure("6m 54s", 48, true, false).x * size / 48;
    EXPECT_NEAR(font->Measure("6m 54s", size, true, false).x, wide, wide * 0.02f) << size;
    EXPECT_NEAR(font->Metrics(size, false, false).ascent, 0.928f * size, 0.1f * size) << size;
  }
}

}  // namespace
}  // namespace engine
