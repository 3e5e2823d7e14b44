#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/heroes/ItemStatTypes.h"

// A ring type, a data asset of "Items". Its asset name is the ring type's display name
// ("Minor Ring of <name>"); rings store its `Id`.
class StaticItem : public engine::Asset {
 public:
  static constexpr int kTierCount = 4;

  std::string Id;                    // unique key of the ring type
  std::vector<std::string> icon;     // sprite name per tier, four entries
  std::array<ItemStatTypes, 2> stats{ItemStatTypes::Damage, ItemStatTypes::Health};  // first, second

  void Visit(engine::Archive& a) override;
};
