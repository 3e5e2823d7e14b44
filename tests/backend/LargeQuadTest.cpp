#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend/sdl/SdlGeometry.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Frames of 1920 x 1080 pixels drawn straight from draw commands, as a screenshot of a full
// screen would be.
class Backend_LargeQuad : public testing::EngineTest {
 protected:
  static constexpr int kW = 1920, kH = 1080;

  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets_.reset();
  }

  // A square picture of `texels` a side in four quarters: red top-left, green top-right,
  // blue bottom-left, white bottom-right.
  void WriteQuarters(const std::string& name, int texels) {
    backend::sdl::Image img;
    img.width = img.height = texels;
    for (int y = 0; y < texels; ++y) {
      for (int x = 0; x < texels; ++x) {
        // Row 0 is the top of the picture, so bottom means the larger y. Red and green are both
        // also set in the bottom-right quarter, where blue is set too, which makes it white.
        bool right = x >= texels / 2, bottom = y >= texels / 2;
        uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
        uint8_t g = (right && !bottom) || (right && bottom) ? 255 : 0;
        uint8_t b = bottom ? 255 : 0;
        img.rgba.insert(img.rgba.end(), {r, g, b, 255});
      }
    }
    // The PNG is saved straight to disk rather than through assets_->Write, so its folder is
    // created first. The JSON then names the image by its path relative to the asset root.
    std::filesystem::create_directories(assets_->root() / "Sprites/Images");
    std::string file = "Sprites/Images/" + name + ".png";
    ASSERT_TRUE(backend::sdl::SavePng(img, (assets_->root() / file).string()));
    assets_->Write("Sprites/" + name + ".json", R"({"size": [2, 2], "image": ")" + file + R"("})");
  }

  // The quad keeps a pointer to the sprite that Find returns, not a copy.
  static SpriteQuad Quad(const char* sprite, Vector2 center, Vector2 size) {
    SpriteQuad q;
    q.sprite = &engine::Sprite::Find(sprite);
    q.center = center;
    q.size = size;
    return q;
  }
  static backend::sdl::Image Shoot(const std::vector<DrawCommand>& commands) {
    RenderFrame frame;
    frame.width = kW;
    frame.height = kH;
    // None of the test pictures contains black, so a black pixel inside one means that nothing was
    // drawn there.
    frame.clearColor = Color::black();
    frame.commands = commands;
    backend::sdl::Image img;
    std::string error;
    // A failed render is reported but does not stop the test; the image is returned as it stands,
    // so callers that need a full frame check its size themselves.
    EXPECT_TRUE(backend::sdl::RenderFrameToImage(frame, img, &error)) << error;
    return img;
  }
  // The pixel at (x, y) counted from the bottom-left, as the engine counts.
  static Color At(const backend::sdl::Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }
  // Alpha is not compared; each colour channel may differ by just under 0.03, which leaves room
  // for rounding and filtering.
  static bool Near(Color got, Color want) {
    return std::fabs(got.r - want.r) < 0.03f && std::fabs(got.g - want.g) < 0.03f && std::fabs(got.b - want.b) < 0.03f;
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
};

TEST_F(Backend_LargeQuad, PicturesOfAnySizeDrawWholeWithoutCracks) {
  struct Case {
    const char* what;
    int texels;
    Vector2 center;
    Vector2 size;
  };
  // Each large enough that one pair of triangles overflows the rasteriser unsplit.
  const Case cases[] = {
      {"512 texels at 1100 x 1000", 512, {960, 540}, {1100, 1000}},
      {"512 texels over the full screen", 512, {960, 540}, {1920, 1080}},
      {"256 texels far beyond the screen", 256, {960, 540}, {9000, 7000}},
      {"1024 texels, off centre", 1024, {700, 600}, {1600, 1400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "Quarters" + std::to_string(c.texels);
    WriteQuarters(name, c.texels);
    auto img = Shoot({Quad(name.c_str(), c.center, c.size)});
    ASSERT_EQ(img.width, kW);
    // A point a quarter of the way into each quarter, kept on the screen.
    auto probe = [&](float fx, float fy) {
      // For the 9000 x 7000 case the top-left probe lands at (-1290, 2290) and is clamped to (0,
      // 1079). That is still the top-left quarter, because the picture's centre is on the screen.
      int x = static_cast<int>(c.center.x + fx * c.size.x), y = static_cast<int>(c.center.y + fy * c.size.y);
      return At(img, std::clamp(x, 0, kW - 1), std::clamp(y, 0, kH - 1));
    };
    EXPECT_TRUE(Near(probe(-0.25f, 0.25f), Color::red())) << "top-left quarter";
    EXPECT_TRUE(Near(probe(0.25f, 0.25f), Color::green())) << "top-right quarter";
    EXPECT_TRUE(Near(probe(-0.25f, -0.25f), Color::blue())) << "bottom-left quarter";
    EXPECT_TRUE(Near(probe(0.25f, -0.25f), Color::white())) << "bottom-right quarter";
    // The pieces meet edge to edge: no background shows anywhere inside the picture.
    int x0 = std::max(0, static_cast<int>(c.center.x - c.size.x / 2) + 1);
    // The bounds are pulled in by a pixel so that blended edge pixels don't count, then cut to the
    // screen: the 1100-wide case scans x from 411 to 1509.
    int x1 = std::min(kW - 1, static_cast<int>(c.center.x + c.size.x / 2) - 1);
    int y0 = std::max(0, static_cast<int>(c.center.y - c.size.y / 2) + 1);
    int y1 = std::min(kH - 1, static_cast<int>(c.center.y + c.size.y / 2) - 1);
    int holes = 0;
    for (int y = y0; y <= y1; y += 3) {
      for (int x = x0; x <= x1; ++x) holes += Near(At(img, x, y), Color::black());
    }
    EXPECT_EQ(holes, 0) << "background pixels inside the picture";
  }
}

TEST_F(Backend_LargeQuad, LargeStandInsAndShapesDrawToo) {
  assets_->Write("Sprites/Big.json", R"({"size": [2, 2], "standIn": {"color": "#FF0000", "outlineWidth": 0}})");
  // The farthest screen corner is about 1102 from the centre and the square's half side is 1200,
  // so it covers the screen at any rotation.
  SpriteQuad turned = Quad("Big", {960, 540}, {2400, 2400});
  turned.rotation = 30.0f;
  // The ellipse's edge lies about 3000 from the centre, far outside the screen, so just its clear
  // fill lies over the square and the red must show through.
  Shape ring{ShapeKind::Ellipse, {960, 540}, {6000, 6000}, 0, Color::clear(), Color::green(), 100};
  auto img = Shoot({turned, ring});
  for (auto [x, y] : {std::pair{960, 540}, {5, 5}, {1914, 1074}}) {
    EXPECT_TRUE(Near(At(img, x, y), Color::red())) << "the turned stand-in covers " << x << "," << y;
  }
}

TEST_F(Backend_LargeQuad, SplittingKeepsSafeTrianglesAndDropsOnlyHiddenPieces) {
  using backend::sdl::SplitForRasteriser;
  const SDL_Color white{255, 255, 255, 255};
  // Two triangles sharing the diagonal from (x0, y0) to (x1, y1), six vertices in all, with
  // texture coordinates running from 0 to 1 across the quad.
  auto quad = [&](float x0, float y0, float x1, float y1) {
    return std::vector<SDL_Vertex>{{{x0, y0}, white, {0, 0}}, {{x1, y0}, white, {1, 0}}, {{x1, y1}, white, {1, 1}},
                                   {{x0, y0}, white, {0, 0}}, {{x1, y1}, white, {1, 1}}, {{x0, y1}, white, {0, 1}}};
  };
  // Half the absolute cross product of two edges, summed per triangle, so winding does not matter.
  // The products are taken in double because sides of 100000 give values beyond float's exact
  // range. A lost or doubled piece shifts the sum.
  auto area = [](const std::vector<SDL_Vertex>& v) {
    double sum = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      SDL_FPoint a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
      sum += std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
  };
  const SDL_FRect screen{0, 0, kW, kH};

  auto small = quad(10, 10, 200, 200);
  EXPECT_EQ(SplitForRasteriser(small, 512, screen).size(), small.size()) << "a small picture stays one quad";

  auto big = quad(0, 0, 1100, 1000);
  auto pieces = SplitForRasteriser(big, 512, screen);
  EXPECT_GT(pieces.size(), big.size());
  EXPECT_NEAR(area(pieces), 1100.0 * 1000.0, 1.0) << "the pieces cover the quad exactly";
  EXPECT_EQ(SplitForRasteriser(big, 0, screen).size(), big.size()) << "untextured, the same quad is safe";

  auto huge = quad(-50000, -50000, 50000, 50000);
  auto visible = SplitForRasteriser(huge, 64, screen);
  EXPECT_GT(area(visible), static_cast<double>(kW) * kH) << "the screen is still covered";
  // Under 3000 vertices means fewer than 1000 triangles for a quad 100000 on a side.
  EXPECT_LT(visible.size(), 3000u) << "hidden pieces are dropped";
}

TEST_F(Backend_LargeQuad, FlippedStandInsKeepTheirLetterReadable) {
  assets_->Write("Sprites/Hero.json",
                 R"({"size": [2, 2], "standIn": {"color": "#3060C0", "letter": "B", "letterColor": "#FFFFFF"}})");
  assets_->Write("Sprites/Arrowhead.json",
                 R"({"size": [2, 2], "standIn": {"shape": "Triangle", "color": "#FF0000", "outlineWidth": 0}})");
  SpriteQuad hero = Quad("Hero", {200, 200}, {200, 200});
  auto upright = Shoot({hero});
  for (auto [fx, fy] : {std::pair{true, false}, {false, true}, {true, true}}) {
    SpriteQuad flipped = hero;
    flipped.flipX = fx;
    flipped.flipY = fy;
    auto img = Shoot({flipped});
    int differ = 0;
    // The loop covers exactly the 200 x 200 square around (200, 200). A mirrored B would differ
    // from the upright one, so zero differences means the letter was left unflipped.
    for (int y = 100; y < 300; ++y) {
      for (int x = 100; x < 300; ++x) differ += !Near(At(img, x, y), At(upright, x, y));
    }
    EXPECT_EQ(differ, 0) << "a symmetric stand-in looks the same flipped " << fx << fy << ", letter included";
  }

  // The quad spans 760 to 1160 across and 340 to 740 up, so both probes sit 10 pixels in from its
  // left corners, where a triangle fills the wide end and leaves the pointed end empty.
  SpriteQuad head = Quad("Arrowhead", {960, 540}, {400, 400});
  head.flipY = true;
  auto down = Shoot({head});
  EXPECT_TRUE(Near(At(down, 770, 730), Color::red())) << "flipped upside down, the wide side is at the top";
  EXPECT_TRUE(Near(At(down, 770, 350), Color::black())) << "and the point at the bottom";

  WriteQuarters("Painted", 64);
  SpriteQuad painted = Quad("Painted", {960, 540}, {400, 400});
  painted.flipX = true;
  auto mirrored = Shoot({painted});
  // This point is in the middle of the top-left quarter, which is red in the file; mirroring
  // brings the green quarter there.
  EXPECT_TRUE(Near(At(mirrored, 860, 640), Color::green())) << "a picture file still mirrors";
}

}  // namespace
}  // namespace engine
