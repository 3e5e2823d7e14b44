/*
 * Checks the sprite assets against their pictures, and the game's data against the sprite assets.
 * One test rasterises each sprite that names an image and examines the size and alpha of the
 * surface; the other walks the JSON files under the resource root and looks up on disk the sprite
 * names it meets. The fixture clears the resource and picture caches first, so that nothing loaded
 * by an earlier test is reused. Minimum counts keep a test from passing when it found nothing to
 * look at.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    // Left to the next test, which fails for a sprite without a picture.
    if (s->image.empty()) continue;
    SCOPED_TRACE(s->path());
    backend::sdl::SdlPictures::Picture p = backend::sdl::SdlPictures::Shared().Get(*s, 128.0f);
    ASSERT_NE(p.surface, nullptr);
    const float aspect = s->size.x / s->size.y;
    // The longer side gets the 128 pixels and the other follows the aspect: a 2 by 1 sprite gives
    // 128 by 64, a 1 by 2 sprite 64 by 128. One pixel is allowed for rounding.
    EXPECT_NEAR(p.surface->w, aspect >= 1.0f ? 128.0f : 128.0f * aspect, 1.0f);
    EXPECT_NEAR(p.surface->h, aspect >= 1.0f ? 128.0f / aspect : 128.0f, 1.0f);
    int opaque = 0;
    SDL_LockSurface(p.surface);
    for (int y = 0; y < p.surface->h; ++y) {
      // Rows lie `pitch` bytes apart, which can be more than four times the width.
      const auto* row = static_cast<const uint8_t*>(p.surface->pixels) + static_cast<size_t>(y) * p.surface->pitch;
      // The fourth byte of a pixel is its alpha; above 200 it counts as solid, so a faint haze is
      // not enough.
      for (int x = 0; x < p.surface->w; ++x) opaque += row[x * 4 + 3] > 200;
    }
    SDL_UnlockSurface(p.surface);
    EXPECT_GT(opaque, 0) << "nothing drawn";
    ++checked;
  }
  EXPECT_GT(checked, 0);
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

// The shipped game shows no stand-in: every sprite asset names its picture, and every sprite
// the data names is an asset (a name without one is drawn as a made-up stand-in).
TEST_F(Content_Pictures, EverySpriteHasAPictureAndEveryNamedSpriteIsAnAsset) {
  for (const engine::Sprite* s : AllSprites()) EXPECT_FALSE(s->image.empty()) << s->path() << " has no picture";

  // The members that hold sprite names, wherever they appear in the data.
  const std::set<std::string> kSpriteMembers{"sprite", "icon", "spellFrame", "bar", "numbers", "iconBackground",
                                             "talentBackground", "talentFrame", "frames", "flashSprite",
                                             "characterSprite", "floorSprite", "groundSprites", "closedSprite",
                                             "typeSprite", "background", "frame", "iconBorder", "iconTierBorder",
                                             "borders", "bordersOutline"};
  const std::filesystem::path root = engine::Resources::Root();
  int named = 0;
  // A std::function, because the lambda has to call itself.
  std::function<void(const nlohmann::json&, const std::string&, const std::string&)> walk =
      [&](const nlohmann::json& v, const std::string& member, const std::string& file) {
        if (v.is_object()) {
          for (const auto& [k, x] : v.items()) walk(x, k, file);
        } else if (v.is_array()) {
          // Elements keep the member name of their array, so both names in "frames": ["a", "b"]
          // are checked as "frames".
          for (const auto& x : v) walk(x, member, file);
        } else if (v.is_string() && kSpriteMembers.count(member) && !v.get<std::string>().empty()) {
          ++named;
          const std::string name = v.get<std::string>();
          EXPECT_TRUE(std::filesystem::exists(root / "Sprites" / (name + ".json")))
              << file << ": " << member << " names '" << name << "', which is no sprite asset";
        }
      };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto rel = std::filesystem::relative(entry.path(), root).generic_string();
    // Sprite assets are the targets of the lookup, not its source. generic_string gives forward
    // slashes, which the prefix test needs.
    if (entry.path().extension() != ".json" || rel.starts_with("Sprites/")) continue;
    std::ifstream in(entry.path());
    // Parsing without exceptions turns malformed text into a discarded value, in which `walk`
    // finds no names.
    walk(nlohmann::json::parse(in, nullptr, false), "", rel);
  }
  EXPECT_GT(named, 500);
}

}  // namespace
