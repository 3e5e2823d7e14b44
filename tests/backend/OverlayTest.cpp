#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backend/sdl/SdlScreenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A full-screen shade over a white frame, as the level-up screen and every run overlay draw
// it: each pixel of the screen must come out darkened, at every screen size.
class Backend_Overlay : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Sprites/Shade.json", R"({"size": [1, 1], "standIn": {"color": "#000000", "outlineWidth": 0}})");
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets_.reset();
  }

  static backend::sdl::Image Shoot(int w, int h, DrawCommand command) {
    RenderFrame frame;
    frame.width = w;
    frame.height = h;
    frame.clearColor = Color::white();
    frame.commands = {std::move(command)};
    backend::sdl::Image img;
    std::string error;
    EXPECT_TRUE(backend::sdl::RenderFrameToImage(frame, img, &error)) << error;
    return img;
  }

  // Pixels of a coarse grid, the four corners and the middles of the edges that kept the
  // white of the frame.
  static int Undimmed(const backend::sdl::Image& img) {
    int bright = 0;
    auto probe = [&](int x, int y) { bright += img.At(x, y).r > 0.5f; };
    for (int y = 0; y < img.height; y += 23) {
      for (int x = 0; x < img.width; x += 23) probe(x, y);
    }
    const int r = img.width - 1, b = img.height - 1;
    for (auto [x, y] : {std::pair{0, 0}, {r, 0}, {0, b}, {r, b}, {r / 2, 0}, {r / 2, b}, {0, b / 2}, {r, b / 2}}) probe(x, y);
    return bright;
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
};

TEST_F(Backend_Overlay, AFullScreenShadeDimsEveryCornerAtEverySize) {
  const Color shade(0.0f, 0.0f, 0.0f, 0.72f);
  for (auto [w, h] : {std::pair{1920, 1080}, {1280, 720}, {2560, 1440}, {1080, 1920}, {3840, 2160}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const Vector2 middle{w * 0.5f, h * 0.5f}, size{static_cast<float>(w), static_cast<float>(h)};
    EXPECT_EQ(Undimmed(Shoot(w, h, Shape{ShapeKind::Rectangle, middle, size, 0.0f, shade})), 0) << "a plain shade";

    SpriteQuad picture;
    picture.sprite = &Sprite::Find("Shade");
    picture.center = middle;
    picture.size = size;
    picture.color = shade;
    EXPECT_EQ(Undimmed(Shoot(w, h, picture)), 0) << "a picture stretched over the screen";

    Mesh mesh;  // the two triangles of a filled image
    const Vector2 corners[4] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.vertices.push_back({corners[i], shade, {}});
    EXPECT_EQ(Undimmed(Shoot(w, h, mesh)), 0) << "two triangles";
  }
}

}  // namespace
}  // namespace engine
