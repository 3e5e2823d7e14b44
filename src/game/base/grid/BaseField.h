#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/base/grid/GridData.h"

// The layout of the base camp's field ("Base/Field"): rows of tiles, top row first, each
// with its terrain kind and its band, and the tiles a brand-new base starts with unlocked.
// A tile's index counts along the rows (row x kColumns + column), the top left tile is 0.
class BaseField : public engine::Asset {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 9;
  static constexpr int kTiles = kColumns * kRows;
  static constexpr int kCastleTile = 40;  // the field's centre
  static constexpr int kBands = 3;

  float tileSize = 1.0f;  // world units
  // One character per terrain kind.
  std::map<std::string, engine::AssetRef<GridData>> kinds;
  std::vector<std::string> terrain;  // kRows texts of kColumns characters
  std::vector<std::string> bands;    // kRows texts of the digits 1..kBands
  std::vector<int> startUnlocked;

  const GridData* Kind(int tile) const;
  int Band(int tile) const;
  // Tiles of `band` or lower.
  int TilesUpToBand(int band) const;

  void Visit(engine::Archive& a) override;

 private:
  char At(const std::vector<std::string>& rows, int tile) const;
};
