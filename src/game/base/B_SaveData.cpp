#include "game/base/B_SaveData.h"

#include "engine/serial/Archive.h"
#include "game/base/grid/BaseField.h"

namespace Base {

void B_SaveData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Level, start level and extra tier pick rows of the cost and time tables (their upper
  // bounds belong to the building kinds); the position picks a tile of the field, the phase a
  // step of the construction. A record out of these ranges is dropped on load.
  a.Member("staticDataName", staticDataName)
      .Member("level", level, AtLeast(-1))
      .Member("startLevel", startLevel, AtLeast(-1))
      .Member("positionIndex", positionIndex, Index(0, BaseField::kTiles - 1))
      .Member("extraTier", extraTier, AtLeast(0))
      .Member("constructionTime", constructionTime, AtLeast(0))
      .Member("constructionPhase", constructionPhase, Index(UnderConstruction, Done))
      .Member("hasUsedAdReduction", hasUsedAdReduction)
      .Member("storedResources", storedResources, AtLeast(0));
}

}  // namespace Base
