#pragma once
#include <array>
#include <string>

#include "game/run/helpers/Published.h"

class GridData;

namespace Base {

// The construction table of the base camp: minutes by tier, and the pictures of a
// construction site.
class ConstructionData final : public Published<ConstructionData> {
 public:
  static constexpr std::array<int, 14> constructionTimes = {1,    15,   30,   60,   120,  240,  480,
                                                            960,  1440, 2160, 3240, 4860, 7290, 10935};
  std::array<std::string, 4> constructionSprites;  // from a small site to a large one

  // Seconds a construction of `tier` takes on a tile of `data` (none: an even tile), whole.
  // A tier from 12 on takes the longest time. Throws std::out_of_range below -1.
  static float GetConstructionTimeInSeconds(int tier, const GridData* data);
  // The site's picture by the building's level (not its tier).
  static std::string GetConstructionSprite(int level);
};

}  // namespace Base
