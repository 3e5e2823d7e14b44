/*
 * Turns a construction tier and a tile's speed into whole seconds, and a building level into a
 * site picture.
 */
#include "game/base/building/ConstructionData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/base/grid/GridData.h"

namespace Base {

float ConstructionData::GetConstructionTimeInSeconds(int tier, const GridData* data) {
  if (tier < -1) throw std::out_of_range("construction tier " + std::to_string(tier) + " has no time");
  // The table starts at tier -1, hence the shift by one: tier 1 reads index 2, 30 minutes, which
  // is 1800 seconds at speed 1 and 1200 at speed 1.5.
  const int index = std::min(tier + 1, static_cast<int>(constructionTimes.size()) - 1);
  const float speed = data ? data->ConstructionSpeed() : 1.0f;
  const float seconds = static_cast<float>(constructionTimes[static_cast<size_t>(index)]) * 60.0f * (1.0f / speed);
  // Whole seconds, halves to even (the default rounding mode).
  return std::nearbyint(seconds);
}

std::string ConstructionData::GetConstructionSprite(int level) {
  const ConstructionData* data = inst.get();
  if (!data) return {};
  // Levels up to 1, including -1, use picture 0; 2 to 4 use 1; 5 to 7 use 2.
  const int picture = level >= 8 ? 3 : level >= 5 ? 2 : level >= 2 ? 1 : 0;
  return data->constructionSprites[static_cast<size_t>(picture)];
}

}  // namespace Base
