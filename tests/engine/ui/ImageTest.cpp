/*
 * Checks the shape a filled image shows, its native size and its alpha-based hit test. Fill tests
 * read VisibleShape as a polygon in a unit square and judge it by area and by the corners it must
 * have. Size and alpha tests take sprite data from a replaceable lookup, from a sampler, or from
 * JSON files written to a temporary asset directory. The lookup and the sampler are installed
 * globally, so each test that sets one removes it before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestHelpers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAlpha.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;

// Shoelace sum over each edge, with the modulo closing the last point to the first. An empty
// polygon gives 0. A clockwise one gives a negative area, so comparing with a positive share also
// checks the winding.
float Area(const std::vector<Vector2>& poly) {
  float a = 0.0f;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vector2 p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;  // positive when counter-clockwise
}

// Looks for a vertex at p, within a small tolerance on each axis. It is not an inside test: a
// point in the middle of the polygon gives false.
bool Contains(const std::vector<Vector2>& poly, Vector2 p) {
  for (const Vector2& v : poly) {
    if (std::fabs(v.x - p.x) < 1e-4f && std::fabs(v.y - p.y) < 1e-4f) return true;
  }
  return false;
}

class Engine_UIImage : public testing::EngineTest {
 protected:
  // Makes a fresh canvas and image on each call, so one case's fill cannot affect another. The
  // meaning of origin depends on the method: for Horizontal, 1 is the right edge, and for
  // Vertical, 0 is the bottom.
  Image& Filled(Image::FillMethod m, int origin, float amount, bool clockwise = true) {
    Image& img = MakeImage("fill", MakeCanvas(), {}, {100, 100});
    img.type = Image::Type::Filled;
    img.fillMethod = m;
    img.fillOrigin = origin;
    img.fillClockwise = clockwise;
    img.SetFillAmount(amount);
    return img;
  }
};

TEST_F(Engine_UIImage, LinearFillsShowTheirShareFromTheOrigin) {
  auto right = Filled(Image::FillMethod::Horizontal, 1, 0.3f).VisibleShape();
  EXPECT_NEAR(Area(right), 0.3f, 1e-5f);
  // A share of 0.3 from the right leaves the strip from 0.7 to 1.
  EXPECT_TRUE(Contains(right, {0.7f, 0.0f}) && Contains(right, {1, 1}));
  auto bottom = Filled(Image::FillMethod::Vertical, 0, 0.25f).VisibleShape();
  EXPECT_TRUE(Contains(bottom, {1, 0.25f}));
  EXPECT_TRUE(Filled(Image::FillMethod::Vertical, 0, 0.0f).VisibleShape().empty());
  // Out of range on purpose: the setter clamps 1.7 to 1, and the whole square shows.
  Image& img = Filled(Image::FillMethod::Horizontal, 0, 1.7f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
  EXPECT_NEAR(Area(img.VisibleShape()), 1.0f, 1e-6f);
  img.type = Image::Type::Simple;
  // The type is Simple by now, so the stored 0.1 has no effect on the shape.
  img.SetFillAmount(0.1f);
  EXPECT_NEAR(Area(img.VisibleShape()), 1.0f, 1e-6f) << "only filled images cut";
}

TEST_F(Engine_UIImage, RadialFillsSweepFromTheirOriginInTheirDirection) {
  struct Case {
    Image::FillMethod m;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 mustContain;
  };
  using M = Image::FillMethod;
  const Case cases[] = {
      // A full turn around the centre: octants are equal in area.
      {M::Radial360, 0, true, 0.25f, 0.25f, {0, 0}},    // from the bottom, clockwise: towards the left
      {M::Radial360, 0, false, 0.25f, 0.25f, {1, 0}},   // counter-clockwise: towards the right
      {M::Radial360, 2, true, 0.125f, 0.125f, {1, 1}},  // from the top, clockwise: the upper-right corner
      {M::Radial360, 0, true, 0.75f, 0.75f, {1, 1}},
      // Half a turn around the bottom edge's middle, clockwise from the left.
      {M::Radial180, 0, true, 0.5f, 0.5f, {0, 1}},
      // A quarter turn around the lower-left corner, clockwise from straight up.
      {M::Radial90, 0, true, 0.5f, 0.5f, {1, 1}},
      {M::Radial90, 0, false, 0.5f, 0.5f, {1, 1}},
  };
  for (const Case& c : cases) {
    auto shape = Filled(c.m, c.origin, c.amount, c.clockwise).VisibleShape();
    EXPECT_NEAR(Area(shape), c.area, 1e-4f) << static_cast<int>(c.m) << " origin " << c.origin;
    // Area alone cannot tell the direction: the first two cases both cover a quarter, one on the
    // lower left and one on the lower right.
    EXPECT_TRUE(Contains(shape, c.mustContain)) << static_cast<int>(c.m) << " origin " << c.origin;
  }
}

TEST_F(Engine_UIImage, NativeSizeComesFromTheSpriteLookup) {
  // Stands in for the sprite files. Both known sprites are 64 x 32 pixels and differ in the last
  // number, which scales the native size.
  SpriteMetricsSource::Set([](std::string_view name) -> std::optional<SpriteMetrics> {
    if (name == "icon") return SpriteMetrics{{64, 32}, {16, 8}, 100};
    if (name == "hd") return SpriteMetrics{{64, 32}, {0, 0}, 200};
    return std::nullopt;
  });
  Image& img = MakeImage("icon", MakeCanvas(), {}, {10, 10});
  img.sprite = "icon";
  img.SetNativeSize();
  EXPECT_EQ(img.rectTransform().size(), (Vector2{64, 32}));
  EXPECT_FLOAT_EQ(img.preferredWidth(), 64.0f);
  img.sprite = "hd";
  // Twice the density gives half the size: 64 * 100 / 200 = 32. This reads the size without
  // applying it, so the rect keeps the 64 x 32 that the check on the missing sprite relies on.
  EXPECT_EQ(img.nativeSize(), (Vector2{32, 16}));
  img.sprite = "missing";
  img.SetNativeSize();
  EXPECT_EQ(img.rectTransform().size(), (Vector2{64, 32})) << "an unknown sprite changes nothing";
  // Without this the lookup would stay in place for later tests, including those that expect
  // sprites to come from assets.
  SpriteMetricsSource::Set(nullptr);
}

TEST_F(Engine_UIImage, WithoutALookupSpritesComeFromTheSpriteAssets) {
  testing::TempAssetDir assets;
  assets.Write("Sprites/Icon.json", R"({"type": "Sprite", "size": [0.64, 0.32], "pivot": [0.25, 0.5]})");
  Image& img = MakeImage("icon", MakeCanvas(), {}, {10, 10});
  img.sprite = "Icon";
  auto m = img.spriteMetrics();
  ASSERT_TRUE(m.has_value());
  // The file gives the size in world units and the pivot as a fraction: 0.64 * 100 = 64 pixels,
  // and 0.25 * 64 = 16 for the pivot.
  EXPECT_NEAR(m->pixelSize.x, 64.0f, 1e-4f) << "100 pixels to the world unit";
  EXPECT_NEAR(m->pivotPixels.x, 16.0f, 1e-4f);
  EXPECT_NEAR(m->pivotPixels.y, 16.0f, 1e-4f);
  img.sprite = "NoSuchSprite";
  EXPECT_FALSE(img.spriteMetrics().has_value()) << "a stand-in has no size of its own";
}

// A picture reader that knows one sprite: clear on its left half, solid on its right.
class HalfClearSampler final : public SpriteAlphaSampler {
 public:
  std::optional<float> Alpha(const Sprite& sprite, Vector2 uv) override {
    if (sprite.spriteName() != "Half") return std::nullopt;
    return uv.x < 0.5f ? 0.0f : 1.0f;
  }
};

TEST_F(Engine_UIImage, AnAlphaThresholdLetsTouchesThroughClearParts) {
  testing::TempAssetDir assets;
  assets.Write("Sprites/Round.json", R"({"standIn": {"shape": "Circle", "color": "#FF0000FF"}})");
  assets.Write("Sprites/Faint.json", R"({"standIn": {"shape": "Rectangle", "color": "#FF000008", "outlineWidth": 0}})");
  assets.Write("Sprites/Half.json", R"({"image": "Half.svg", "standIn": {"shape": "Rectangle"}})");
  assets.Write("Sprites/Unread.json", R"({"image": "Unread.svg", "standIn": {"shape": "Diamond"}})");
  HalfClearSampler sampler;
  // The sampler is a local passed by pointer, so it has to be uninstalled before this test
  // returns.
  SpriteAlpha::Install(&sampler);
  Canvas& canvas = MakeCanvas();  // the image spans 450..550 x 350..450 on screen
  Image& image = MakeImage("button", canvas, {}, {100, 100});
  // The corner is 47 pixels from the centre on both axes. That is inside the rectangle but about
  // 66 away in a straight line, outside a circle of radius 50, and outside the diamond too. Left
  // and right fall at 0.2 and 0.8 of the width.
  const Vector2 centre{500, 400}, corner{453, 447}, left{470, 400}, right{530, 400};
  const struct {
    const char* sprite;
    float threshold;
    Vector2 at;
    bool hit;
  } cases[] = {
      {"Round", 0.0f, corner, true},   // no threshold: the whole rectangle
      {"Round", 0.1f, corner, false},  // outside the drawn circle
      {"Round", 0.1f, centre, true},
      {"Faint", 0.1f, centre, false},  // drawn, but almost clear
      {"", 0.1f, corner, true},        // a colour block has no picture to read
      {"Half", 0.1f, left, false},     // the image file's own alpha
      {"Half", 0.1f, right, true},
      {"Unread", 0.1f, corner, false},  // its image unreadable: the stand-in that shows instead
      {"Unread", 0.1f, centre, true},
  };
  for (const auto& c : cases) {
    image.sprite = c.sprite;
    image.alphaHitTestMinimumThreshold = c.threshold;
    EXPECT_EQ(image.HitTest(c.at), c.hit) << c.sprite << " " << c.threshold << " at " << c.at.x << "," << c.at.y;
  }
  SpriteAlpha::Install(nullptr);
  image.sprite = "Half";
  EXPECT_TRUE(image.HitTest(left)) << "without a reader, its rectangle stand-in";
}

}  // namespace
}  // namespace engine
