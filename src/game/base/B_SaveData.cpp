#include "game/base/B_SaveData.h"

namespace Base {

void B_SaveData::Read(savejson::Reader& r) {
  r.Read("staticDataName", staticDataName)
      .Read("level", level)
      .Read("startLevel", startLevel)
      .Read("positionIndex", positionIndex)
      .Read("extraTier", extraTier)
      .Read("constructionTime", constructionTime)
      .Read("constructionPhase", constructionPhase)
      .Read("hasUsedAdReduction", hasUsedAdReduction)
      .Read("storedResources", storedResources);
  // Level, start level and extra tier pick rows of the cost and time tables; the position
  // picks a tile. The upper bounds belong to the building kinds and the grid.
  r.Min("level", level, -1);
  r.Min("startLevel", startLevel, -1);
  r.Min("positionIndex", positionIndex, 0);
  r.Min("extraTier", extraTier, 0);
  r.Range("constructionPhase", constructionPhase, UnderConstruction, Done);
}

void B_SaveData::Write(savejson::Writer& w) const {
  w.Write("staticDataName", staticDataName)
      .Write("level", level)
      .Write("startLevel", startLevel)
      .Write("positionIndex", positionIndex)
      .Write("extraTier", extraTier)
      .Write("constructionTime", constructionTime)
      .Write("constructionPhase", constructionPhase)
      .Write("hasUsedAdReduction", hasUsedAdReduction)
      .Write("storedResources", storedResources);
}

}  // namespace Base
