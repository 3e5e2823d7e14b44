#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "backend/sdl/SdlPictures.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

class Content_Pictures : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::Clear();
    backend::sdl::SdlPictures::Shared().Clear();
  }
  static std::vector<const engine::Sprite*> AllSprites() {
    return engine::Resources::LoadAll<engine::Sprite>("Sprites", true);
  }
};

// Each picture rasterises at the sprite's proportions and shows something: a picture drawn for
// other proportions comes out squeezed, an empty one shows nothing at all.
TEST_F(Content_Pictures, EveryPictureLoadsAtItsSpritesProportions) {
  const auto sprites = AllSprites();
  ASSERT_GT(sprites.size(), 300u);
  int checked = 0;
  for (const engine::Sprite* s : sprites) {
    if (s->image.empty()) continue;
    SCOPED_TRACE(s->path());
    backend::sdl::SdlPictures::Picture p = backend::sdl::SdlPictures::Shared().Get(*s, 128.0f);
    ASSERT_NE(p.surface, nullptr);
    const float aspect = s->size.x / s->size.y;
    EXPECT_NEAR(p.surface->w, aspect >= 1.0f ? 128.0f : 128.0f * aspect, 1.0f);
    EXPECT_NEAR(p.surface->h, aspect >= 1.0f ? 128.0f / aspect : 128.0f, 1.0f);
    int opaque = 0;
    SDL_LockSurface(p.surface);
    for (int y = 0; y < p.surface->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(p.surface->pixels) + static_cast<size_t>(y) * p.surface->pitch;
      for (int x = 0; x < p.surface->w; ++x) opaque += row[x * 4 + 3] > 200;
    }
    SDL_UnlockSurface(p.surface);
    EXPECT_GT(opaque, 0) << "nothing drawn";
    ++checked;
  }
  EXPECT_GT(checked, 0);
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

}  // namespace
