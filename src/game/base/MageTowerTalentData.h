#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/util/Grid2D.h"
#include "game/base/ResearchBoost.h"

namespace engine {
class Archive;
}  // namespace engine

// The research record: research points earned, the levels picked per node of the 5 x 3
// research grid, and the research speed boost. Stored in the research part.
class MageTowerTalentData {
 public:
  static constexpr int kRows = 5;
  static constexpr int kCols = 3;
  static constexpr int kMaxTalentPoints = 35;  // the levels of the whole tree
  // Nodes of columns 0 and 1 have three levels, those of column 2 one.
  static constexpr int MaxNodeLevel(int col) { return col == 2 ? 1 : 3; }
  static const std::array<std::array<const char*, kCols>, kRows> kBuildingNames;

  MageTowerTalentData() = default;

  std::optional<ResearchBoost> boost;  // none in a new record; the research handler attaches one
  int talentPoints = 1;
  engine::Grid2D<int> talentLevels{kRows, kCols, 0};

  // The node named after a research building; false (and 0, 0) when no node has that name.
  bool GetIndexes(const std::string& name, int& xCord, int& yCord) const;
  bool HasUnlockedBuilding(const std::string& name) const;
  // Picked levels - 1; -1 for a name that is not in the grid.
  int GetMaxLevel(const std::string& name) const;

  void Visit(engine::Archive& a);
  bool operator==(const MageTowerTalentData&) const = default;
};
