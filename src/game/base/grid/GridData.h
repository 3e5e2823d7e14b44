#pragma once
#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "game/base/resources/Resource.h"

// A terrain kind of the base camp's tiles ("Base/GridData/<Name>"); its asset name is the
// tile's name on the info sheet. A building on the tile is built and produces at the tile's
// modifiers.
class GridData : public engine::Asset {
 public:
  static constexpr int kConstructionSpeed = 0;
  static constexpr int kModifiers = 5;

  std::string sprite;          // the tile's picture
  std::string gridInfoSprite;  // its picture on the info sheet
  // 0: construction speed (construction time is divided by it); 1 to 4: production of wood,
  // clay, stone and iron.
  std::array<float, kModifiers> modifier{};

  float ConstructionSpeed() const { return modifier[kConstructionSpeed]; }
  // The production factor of a producer of `r` (one of the four building resources).
  float Production(Base::Resource r) const { return modifier[static_cast<size_t>(Base::ResourceIndex(r)) + 1]; }

  void Visit(engine::Archive& a) override;
};
