/*
 * Lays out one UI panel with a button, rich text, a radial fill and a clipping viewport, renders
 * it and checks the result in two ways. Solid areas are probed at single pixels, while text is
 * checked by pulling the text runs out of the frame's commands and counting the pixels of a given
 * colour inside each run's box. The fixture installs a real font for measuring, so the layout and
 * the boxes use the same metrics. The panel is saved as a PNG and read back, so the probes look at
 * the stored picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/TempAssetDir.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

const Color kBack{0.10f, 0.10f, 0.15f, 1.0f};
const Color kFace{0.20f, 0.50f, 0.90f, 1.0f};
const Color kDial{1.0f, 1.0f, 0.0f, 1.0f};
// Red and green match the colour tags in the rich text: hex 40 is 64 of 255, about 0.25.
const Color kRed{1.0f, 0.25f, 0.25f, 1.0f};
const Color kGreen{0.25f, 1.0f, 0.25f, 1.0f};
const Color kStrip{1.0f, 0.0f, 1.0f, 1.0f};

// Sums the differences of the three colour channels, so it runs from 0 to 3 for colours in the
// usual range. Alpha is left out.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// A 400 x 240 test panel over an overlay canvas, shot with the game's real font.
class Backend_UIScreenshot : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Sprites/Dial.json", R"({"size": [1, 1], "standIn": {"color": "#FFFF00", "outlineWidth": 0}})");
    std::string error;
    font_ = backend::sdl::OpenFontMeasurer(&error);
    // A fatal failure here makes gtest skip the test body but still run TearDown, so canvas_ may
    // be null there and TearDown does not touch it.
    ASSERT_NE(font_, nullptr) << error;
    // Only a raw pointer is handed over; font_ keeps ownership and has to live as long as it is
    // installed.
    TextMeasure::Install(font_.get());
    Screen::Driver::SetSize(400, 240);
    canvas_ = &GameObject::Create("Canvas").AddComponent<Canvas>();
  }
  // The measurer is uninstalled while font_ is still alive, as the fixture's members are destroyed
  // after TearDown.
  void TearDown() override {
    TextMeasure::Install(nullptr);
    Screen::Driver::Reset();
    EngineTest::TearDown();
    assets_.reset();
  }
  // Anchors are left at their defaults, so `anchored` is the offset from the parent's centre to
  // this object's centre. In the 400 x 240 panel, an offset of (-90, 60) puts the centre at (110,
  // 180).
  GameObject& Rect(const char* name, Component& parent, Vector2 anchored, Vector2 size) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    RectTransform& rt = RectTransform::Of(go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    return go;
  }
  Image& Block(const char* name, Component& parent, Vector2 anchored, Vector2 size, Color color) {
    Image& image = Rect(name, parent, anchored, size).AddComponent<Image>();
    image.color = color;
    return image;
  }
  Text& Label(const char* name, Component& parent, Vector2 anchored, Vector2 size, const char* text, int fontSize) {
    Text& t = Rect(name, parent, anchored, size).AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = Color::white();
    return t;
  }
  // Pixel at screen point (x, y) counted from the bottom-left, as the engine counts.
  static Color At(const backend::sdl::Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }
  // The limit of 0.06 applies to the sum of all three channels, not to each one.
  static void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_LT(Distance(got, want), 0.06f) << what << ": got " << got.r << ", " << got.g << ", " << got.b;
  }
  // Pixels close to `color` in the box of one text run (its advance, ascent to descent).
  static int Ink(const backend::sdl::Image& img, const TextRun& run, Color color) {
    // The run's position is the left end of its baseline, so the box reaches right by the advance,
    // down by the descent and up by the ascent.
    const Vector2 size = TextMeasure::Measure(run.text, run.size, run.bold, run.italic);
    const FontMetrics m = TextMeasure::Metrics(run.size, run.bold, run.italic);
    int n = 0;
    for (int x = static_cast<int>(run.position.x); x < static_cast<int>(run.position.x + size.x); ++x) {
      for (int y = static_cast<int>(run.position.y - m.descent); y < static_cast<int>(run.position.y + m.ascent); ++y) {
        // The limit of 0.2 drops most half-covered edge pixels. White, the red and the green lie
        // 1.5 apart from one another, so a pixel cannot count for two of them.
        n += Distance(At(img, x, y), color) < 0.2f;
      }
    }
    return n;
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
  std::unique_ptr<TextMeasurer> font_;
  Canvas* canvas_ = nullptr;
};

TEST_F(Backend_UIScreenshot, TestPanelShowsButtonRichTextRadialFillAndClip) {
  Image& panel = Block("panel", *canvas_, {}, {400, 240}, kBack);
  // Button: x 40..180, y 158..202, its label centred.
  Image& face = Block("button", panel, {-90, 60}, {140, 44}, kFace);
  face.gameObject().AddComponent<Button>();
  Text& press = Label("label", face, {}, {140, 44}, "Press", 22);
  press.alignment = TextAnchor::MiddleCenter;
  // Rich text: x 20..260, y 80..120, then the same word plain below for the bold comparison.
  Label("rich", panel, {-60, -20}, {240, 40},
        "Hot <color=#FF4040>fire</color> <b><color=#40FF40>bold</color></b>", 28);
  Text& plain = Label("plain", panel, {-60, -60}, {240, 40}, "<color=#40FF40>bold</color>", 28);
  // Radial 37.5 % from the bottom, clockwise, in x 280..360, y 100..180: the lower-left
  // quarter and the part of the upper-left one below the diagonal to the top-left corner.
  Image& dial = Block("dial", panel, {120, 20}, {80, 80}, Color::white());
  // The image's own colour is white, which leaves the yellow of the sprite as it is.
  dial.sprite = "Dial";
  dial.type = Image::Type::Filled;
  dial.fillMethod = Image::FillMethod::Radial360;
  // 0.375 of a turn is 135 degrees: 90 from the bottom round to the left, and 45 more up to the
  // diagonal.
  dial.SetFillAmount(0.375f);
  // A viewport x 280..360, y 10..40 clipping a wider strip.
  auto& viewport = Rect("viewport", panel, {120, -95}, {80, 30}).AddComponent<RectMask2D>();
  // Centred in the viewport, the strip spans x 170..470 and y 20..30. The probes at x 270 and 370
  // therefore lie on the strip and show the panel only because of the clip.
  Block("strip", viewport, {}, {300, 10}, kStrip);

  // No frame loop runs in this test, so the canvases are brought up to date by hand before the
  // frame is built.
  Canvas::ForceUpdateCanvases();
  const RenderFrame& frame = Graphics::BuildFrame();
  // Kept after the run, to be looked at.
  const auto file = std::filesystem::temp_directory_path() / "ember_ui_test_panel.png";
  std::string error;
  ASSERT_TRUE(backend::sdl::SaveScreenshot(frame, file.string(), &error)) << error;
  backend::sdl::Image img;
  ASSERT_TRUE(backend::sdl::LoadImageFile(file.string(), img, &error)) << error;
  ASSERT_EQ(img.width, 400);
  ASSERT_EQ(img.height, 240);

  ExpectColor(At(img, 10, 230), kBack, "the panel behind everything");
  ExpectColor(At(img, 44, 162), kFace, "inside the button's corner");
  ExpectColor(At(img, 36, 180), kBack, "left of the button");
  ExpectColor(At(img, 110, 205), kBack, "above the button");

  ExpectColor(At(img, 300, 120), kDial, "the dial's lower-left quarter");
  ExpectColor(At(img, 284, 104), kDial, "its lower-left corner");
  // From the dial's centre at (320, 140) this point is 30 left and 20 up, so below the diagonal.
  // The next one is 20 left and 35 up, so above it.
  ExpectColor(At(img, 290, 160), kDial, "upper left, below the diagonal");
  ExpectColor(At(img, 300, 175), kBack, "upper left, above the diagonal");
  ExpectColor(At(img, 340, 120), kBack, "the empty lower right");
  ExpectColor(At(img, 356, 176), kBack, "the empty upper right");
  ExpectColor(At(img, 300, 185), kBack, "above the dial");

  ExpectColor(At(img, 290, 25), kStrip, "the strip inside its viewport");
  ExpectColor(At(img, 270, 25), kBack, "clipped on the left");
  ExpectColor(At(img, 370, 25), kBack, "clipped on the right");

  // Text runs are picked out in drawing order, which the fixed indices below rely on. A new label
  // or a changed tag shifts them.
  std::vector<TextRun> runs;
  for (const DrawCommand& c : frame.commands) {
    if (auto* r = std::get_if<TextRun>(&c)) runs.push_back(*r);
  }
  ASSERT_EQ(runs.size(), 6u);  // Press | "Hot ", "fire", " ", "bold" | "bold"
  EXPECT_EQ(runs[0].text, "Press");
  const int pressInk = Ink(img, runs[0], Color::white());
  EXPECT_GT(pressInk, 40) << "the label shows on the button";
  // Half the measured width added to the left end must give the button's centre, x 110.
  EXPECT_NEAR(runs[0].position.x + TextMeasure::Measure("Press", 22).x * 0.5f, 110.0f, 1.0f) << "centred";

  EXPECT_EQ(runs[1].text, "Hot ");
  EXPECT_EQ(runs[2].text, "fire");
  EXPECT_EQ(runs[4].text, "bold");
  EXPECT_TRUE(runs[4].bold);
  EXPECT_GT(Ink(img, runs[1], Color::white()), 40) << "the plain run in the text's colour";
  // Finding none of the neighbouring run's colour shows that each colour tag ends where it should.
  EXPECT_EQ(Ink(img, runs[1], kRed), 0);
  EXPECT_GT(Ink(img, runs[2], kRed), 40) << "the red run";
  EXPECT_EQ(Ink(img, runs[2], Color::white()), 0);
  const int boldInk = Ink(img, runs[4], kGreen);
  EXPECT_EQ(Ink(img, runs[4], kRed), 0);
  // The word must stay on one line, or its ink would be spread over several runs and the
  // comparison would not hold.
  ASSERT_EQ(plain.layout().lines.size(), 1u);
  const TextRun& plainRun = runs[5];
  ASSERT_EQ(plainRun.text, "bold");
  EXPECT_FALSE(plainRun.bold);
  const int plainInk = Ink(img, plainRun, kGreen);
  EXPECT_GT(plainInk, 40);
  // Both runs show the same word at the same size and colour, so more ink means thicker strokes.
  // The margin of 15 % keeps small differences in smoothing from passing as bold.
  EXPECT_GT(boldInk, plainInk * 1.15) << "the bold run is set in the heavier face";
}

}  // namespace
}  // namespace engine
