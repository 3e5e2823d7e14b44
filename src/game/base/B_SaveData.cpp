#include "game/base/B_SaveData.h"

#include "engine/serial/Archive.h"

namespace Base {

void B_SaveData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Level, start level and extra tier pick rows of the cost and time tables; the position
  // picks a tile, the phase a step of the construction. The upper bounds belong to the
  // building kinds and the grid.
  a.Member("staticDataName", staticDataName)
      .Member("level", level, AtLeast(-1))
      .Member("startLevel", startLevel, AtLeast(-1))
      .Member("positionIndex", positionIndex, IndexFrom(0))
      .Member("extraTier", extraTier, AtLeast(0))
      .Member("constructionTime", constructionTime, AtLeast(0))
      .Member("constructionPhase", constructionPhase, Index(UnderConstruction, Done))
      .Member("hasUsedAdReduction", hasUsedAdReduction)
      .Member("storedResources", storedResources, AtLeast(0));
}

}  // namespace Base
