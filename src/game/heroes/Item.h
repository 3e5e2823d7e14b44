#pragma once
#include <array>
#include <string>

#include "game/shell/save/SaveJson.h"

// A ring the player owns: its ring type, tier and the split of its strength between the
// type's two stats. Stored whole in the ring inventory and in a hero's ring slots.
class Item {
 public:
  static constexpr int kTierCount = 4;  // Minor, Superior, Heroic, Legendary

  std::string StaticId;  // Id of the ring type
  int tier = 0;
  std::array<float, 2> amountDistributions{};

  void Read(savejson::Reader& r);
  void Write(savejson::Writer& w) const;
  bool operator==(const Item&) const = default;
};
