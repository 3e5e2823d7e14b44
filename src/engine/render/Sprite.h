#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/util/EnumNames.h"

namespace engine {

enum class StandInShape { Rectangle, Circle, Triangle, Diamond, Hexagon };

// How a sprite looks while it has no image: a filled shape with an outline and an optional
// letter, so every object stays visible and tells itself apart without art.
struct StandIn {
  StandInShape shape = StandInShape::Rectangle;
  Color color = Color::gray();
  Color outline = Color(0.1f, 0.1f, 0.12f, 1.0f);
  // Outline thickness as a fraction of the shorter side; 0 draws none.
  float outlineWidth = 0.06f;
  // One or a few UTF-8 characters drawn in the middle; empty draws none.
  std::string letter;
  Color letterColor = Color::white();
  void Visit(Archive& a);
};

// A picture by name: the data asset "Sprites/<name>" (file assets/Sprites/<name>.json).
// `image` is a picture file below the asset folder; backends draw it where it loads and the
// stand-in otherwise.
class Sprite : public Asset {
 public:
  std::string image;
  Vector2 size{1.0f, 1.0f};    // native size in world units
  Vector2 pivot{0.5f, 0.5f};   // the point that sits on the transform, in [0, 1] of the size
  // The longest side, in pixels, its picture is ever rasterised at (0: as large as it is
  // drawn). A large soft picture (a whole chunk's ground) looks the same from fewer pixels.
  int maxPixels = 0;
  // Borders that keep their size when a sliced interface image stretches the sprite (left,
  // bottom, right, top, in the units of `size`); all zero: the sprite stretches whole.
  std::array<float, 4> slice{};
  StandIn standIn;

  void Visit(Archive& a) override;

  bool sliced() const { return slice[0] > 0.0f || slice[1] > 0.0f || slice[2] > 0.0f || slice[3] > 0.0f; }

  // The name the sprite is found by ("Enemies/Skeleton").
  std::string spriteName() const;
  // Stable for the life of the asset cache; backends key their textures by it.
  const std::string& cacheKey() const { return generated_ ? generatedKey_ : path(); }
  // True for a stand-in made up for a name that has no asset.
  bool generated() const { return generated_; }
  // Absolute path of `image`, empty when there is none.
  std::string imagePath() const;

  // The sprite of that name ("Hero", "Enemies/Skeleton"). A name without an asset gets a
  // generated stand-in (a rectangle in a colour drawn from the name, with its first letter),
  // logged once as a warning; a broken asset is logged as an error and stands in the same
  // way. The reference stays valid until the asset cache is cleared (stand-ins: for good).
  static const Sprite& Find(std::string_view name);

 private:
  friend struct SpriteStandIns;
  std::string generatedKey_;  // "?<name>" for a generated stand-in
  bool generated_ = false;
};

}  // namespace engine

EMBER_ENUM_NAMES(engine::StandInShape, {engine::StandInShape::Rectangle, "Rectangle"},
                 {engine::StandInShape::Circle, "Circle"}, {engine::StandInShape::Triangle, "Triangle"},
                 {engine::StandInShape::Diamond, "Diamond"}, {engine::StandInShape::Hexagon, "Hexagon"})
