#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "game/skills/SpellType.h"

// Display data of one element or family, referred to by skills, set bonuses and heroes. Its
// asset name is the type's display name (cards, quest notes). Sprites are named.
class SpellTypeData : public engine::Asset {
 public:
  SpellType type = SpellType::Fire;
  // Entries 0 and 1 are the ends of the gradient of talent cards and element effects.
  std::vector<engine::Color> particleColor;
  engine::Color setBonusInfoColor = engine::Color::white();
  std::string spellFrame;
  std::string bar;
  std::vector<std::string> numbers;
  std::string iconBackground;
  std::string talentBackground;
  std::string talentFrame;

  void Visit(engine::Archive& a) override;
};
