/*
 * Turns a hero's talents into a plain grid of flags; later changes to the talents do not reach a
 * snapshot already filled.
 */
#include "game/heroes/CharacterTalentData.h"

void CharacterTalentData::SetTalents(const engine::Grid2D<const CharacterTalent*>& grid) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const CharacterTalent* t = grid.Contains(r, c) ? grid.Get(r, c) : nullptr;
      talents.Set(r, c, t && t->IsActive());
    }
  }
}

int CharacterTalentData::NumberOfActiveTalents() const {
  int n = 0;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) n += talents.Get(r, c) ? 1 : 0;
  }
  return n;
}

std::unique_ptr<CharacterTalentData> CharacterTalentData::Create(std::string_view className) {
  return Registry::Create(className);
}

int CharacterTalentData::ChainLevel(std::initializer_list<bool> cells) {
  int level = 0;
  int i = 0;
  for (bool picked : cells) {
    ++i;
    // The deepest pick wins even when shallower cells are not picked: (yes, no, yes) gives 3.
    if (picked) level = i;
  }
  return level;
}
