#include "game/heroes/CharacterSaveData.h"

#include "engine/serial/Archive.h"
#include "game/heroes/Character.h"

#include <algorithm>

void CharacterSaveData::UpdateThreatLevel(int amount) {
  threatLevel = std::clamp(threatLevel + amount, 0, kMaxThreat);
}

void CharacterSaveData::OnPrestiege() {
  experience = 0;
  level = 1;
  threatLevel = 0;
  talents = engine::Grid2D<bool>(kTalentRows, kTalentCols, false);
  equipedItems = std::vector<std::optional<Item>>(kRingSlots);
}

void CharacterSaveData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // The level picks a row of the experience curve and stops at the hero's top level (the
  // name is read first). The grid is indexed by talent tier and column; older saves hold two
  // columns, which the hero model widens when it attaches the record.
  a.Member("isUnlocked", isUnlocked).Member("name", name);
  a.Member("experience", experience, AtLeast(0))
      .Member("level", level, Range(1, Character::MaxLevelOf(name)))
      .Member("threatLevel", threatLevel, Range(0, kMaxThreat))
      .Member("talents", talents, Shape(kTalentRows, kTalentCols).Or(kTalentRows, 2))
      .Member("hasBounty", hasBounty)
      .Member("equipedItems", equipedItems, Length(kRingSlots));
}
