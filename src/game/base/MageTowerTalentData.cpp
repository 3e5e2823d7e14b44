#include "game/base/MageTowerTalentData.h"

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
  return GetIndexes(name, x, y) && talentLevels.Get(x, y) > 0;
}

int MageTowerTalentData::GetMaxLevel(const std::string& name) const {
  int x = 0, y = 0;
  return GetIndexes(name, x, y) ? talentLevels.Get(x, y) - 1 : -1;
}

void MageTowerTalentData::Read(savejson::Reader& r) {
  r.Read("boost", boost).Read("talentPoints", talentPoints).Read("talentLevels", talentLevels);
  if (talentLevels.rows() != kRows || talentLevels.cols() != kCols) {
    r.Fail("talentLevels", "must be 5 rows of 3");
  }
  // A picked level selects the node's effect by level.
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      r.Range("talentLevels[" + std::to_string(row) + "][" + std::to_string(col) + "]", talentLevels.Get(row, col), 0,
              MaxNodeLevel(col));
    }
  }
}

void MageTowerTalentData::Write(savejson::Writer& w) const {
  w.Write("boost", boost).Write("talentPoints", talentPoints).Write("talentLevels", talentLevels);
}
