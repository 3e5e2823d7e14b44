/*
 * Samples the alpha of a sprite's image file at points given as fractions of its size, and checks
 * that a sprite whose file is missing yields no value.
 */
#include <gtest/gtest.h>

#include "backend/sdl/SdlSpriteAlpha.h"
#include "engine/render/Sprite.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace {

class Backend_SpriteAlpha : public engine::testing::EngineTest {};

TEST_F(Backend_SpriteAlpha, TheImageFilesOwnAlphaAnswersTopRowFirst) {
  engine::testing::TempAssetDir assets;
  // Solid only in its upper-right quarter (SVG's y runs down).
  assets.Write("Sprites/Corner.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
               R"(<rect x="20" y="0" width="20" height="10" fill="#336699"/></svg>)");
  assets.Write("Sprites/Corner.json", R"({"image": "Sprites/Corner.svg"})");
  assets.Write("Sprites/Lost.json", R"({"image": "Sprites/Lost.svg"})");
  backend::sdl::SdlSpriteAlpha sampler;
  const engine::Sprite& corner = engine::Sprite::Find("Corner");
  // The v coordinate runs up, against the SVG's y: v 0.75 falls in the file's upper half. One
  // point per quarter would expose a flip on either axis.
  const struct {
    engine::Vector2 uv;
    float alpha;
  } cases[] = {{{0.75f, 0.75f}, 1.0f}, {{0.25f, 0.75f}, 0.0f}, {{0.75f, 0.25f}, 0.0f}, {{0.25f, 0.25f}, 0.0f}};
  for (const auto& c : cases) {
    const auto a = sampler.Alpha(corner, c.uv);
    ASSERT_TRUE(a) << "the picture loads";
    EXPECT_NEAR(*a, c.alpha, 0.01f) << c.uv.x << "," << c.uv.y;
  }
  // An empty result differs from an alpha of 0: it tells the caller that no picture could be
  // sampled.
  EXPECT_FALSE(sampler.Alpha(engine::Sprite::Find("Lost"), {0.5f, 0.5f})) << "its stand-in answers instead";
}

}  // namespace
