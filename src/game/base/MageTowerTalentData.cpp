/*
 * Finds research nodes by building name in a fixed 5 x 3 table and reads the picked level stored
 * at the same row and column. Both level queries go through GetIndexes, and Visit sets the limits
 * for stored values.
 */
#include "game/base/MageTowerTalentData.h"

#include "engine/serial/Archive.h"

const std::array<std::array<const char*, MageTowerTalentData::kCols>, MageTowerTalentData::kRows>
    MageTowerTalentData::kBuildingNames = {{
        {"Seer's Lodge", "Dojo", "Tree of Wisdom"},
        {"Union HQ", "Market", "Trading Post"},
        {"Shrine", "Church", "Temple"},
        {"Training Grounds", "Theater", "Colosseum"},
        {"Observatory", "Tavern", "Ryokan"},
    }};

bool MageTowerTalentData::GetIndexes(const std::string& name, int& xCord, int& yCord) const {
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      if (name == kBuildingNames[row][col]) {
        xCord = row;
        yCord = col;
        return true;
      }
    }
  }
  xCord = 0;
  yCord = 0;
  return false;
}

bool MageTowerTalentData::HasUnlockedBuilding(const std::string& name) const {
  int x = 0, y = 0;
  // The lookup runs first and fills x and y; an unknown name ends the test there, so its 0, 0 is
  // not taken for the Seer's Lodge.
  return GetIndexes(name, x, y) && talentLevels.Get(x, y) > 0;
}

int MageTowerTalentData::GetMaxLevel(const std::string& name) const {
  int x = 0, y = 0;
  // Three picked levels give 2 and one gives 0. A known node with none picked gives -1, the same
  // as an unknown name.
  return GetIndexes(name, x, y) ? talentLevels.Get(x, y) - 1 : -1;
}

void MageTowerTalentData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Points never pass the 35 levels of the tree; a picked level selects the node's effect.
  a.Member("boost", boost)
      .Member("talentPoints", talentPoints, Range(0, kMaxTalentPoints))
      .Member("talentLevels", talentLevels,
              Shape(kRows, kCols).Cells([](int, int col) { return Range(0, MaxNodeLevel(col)); }));
}
