#include "game/heroes/CharacterSaveData.h"

#include <algorithm>

void CharacterSaveData::UpdateThreatLevel(int amount) {
  threatLevel = std::clamp(threatLevel + amount, 0, kMaxThreat);
}

void CharacterSaveData::OnPrestiege() {
  experience = 0;
  level = 1;
  threatLevel = 0;
  talents = Grid2D<bool>(kTalentRows, kTalentCols, false);
  equipedItems = std::vector<std::optional<Item>>(kRingSlots);
}

void CharacterSaveData::Read(savejson::Reader& r) {
  r.Read("isUnlocked", isUnlocked)
      .Read("name", name)
      .Read("experience", experience)
      .Read("level", level)
      .Read("threatLevel", threatLevel)
      .Read("talents", talents)
      .Read("hasBounty", hasBounty)
      .Read("equipedItems", equipedItems);
  // The level picks a row of the experience curve.
  r.Min("level", level, 1);
  // The grid is indexed by talent tier and column; older saves hold two columns, which the
  // hero model widens when it attaches the record.
  if (talents.rows() != kTalentRows || talents.cols() < 2 || talents.cols() > kTalentCols) {
    r.Fail("talents", "must be 7 rows of 2 or 3");
  }
}

void CharacterSaveData::Write(savejson::Writer& w) const {
  w.Write("isUnlocked", isUnlocked)
      .Write("name", name)
      .Write("experience", experience)
      .Write("level", level)
      .Write("threatLevel", threatLevel)
      .Write("talents", talents)
      .Write("hasBounty", hasBounty)
      .Write("equipedItems", equipedItems);
}
