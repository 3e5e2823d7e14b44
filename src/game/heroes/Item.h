#pragma once
#include <array>
#include <string>

#include "game/heroes/ItemStatTypes.h"

namespace engine {
class Archive;
}  // namespace engine

class StaticItem;

// A ring the player owns: its ring type, tier and the split of its strength between the
// type's two stats. Stored whole in the ring inventory and in a hero's ring slots. A
// default-constructed ring (how records are read) has no type yet.
class Item {
 public:
  static constexpr int kTierCount = 4;  // Minor, Superior, Heroic, Legendary
  static constexpr std::array<const char*, kTierCount> kTierNames{"Minor", "Superior", "Heroic", "Legendary"};

  Item() = default;
  // A ring as stored.
  Item(std::string staticId, int tier, std::array<float, 2> amountDistributions)
      : StaticId(std::move(staticId)), tier(tier), amountDistributions(amountDistributions) {}
  // A tier-0 ring of `type` with a fresh split; none leaves it without a type.
  explicit Item(const ::StaticItem* type) { CreateData(type); }
  // A tier-0 ring of a random registered type (AllItems::GetRandomItem), fresh split.
  static Item Random();

  std::string StaticId;  // Id of the ring type
  int tier = 0;
  // Shares of the first and second stat: they add up to 1 and the first is never smaller.
  std::array<float, 2> amountDistributions{};

  // Takes the type's Id and draws the split from the shared generator; nothing for none.
  void CreateData(const ::StaticItem* type);
  // The registered ring type; nullptr when the Id names none (a ring from an older or
  // damaged record), in which case the ring adds nothing.
  const ::StaticItem* StaticItem() const;
  // The type's two stats; both TOTAL for a ring without a registered type.
  std::array<ItemStatTypes, 2> GetStatTypes() const;
  // The ring's value for each of its two stats: base amount x tier factor x share.
  std::array<float, 2> GetStats() const;
  // "<tier name> Ring of <type name>"; an unknown tier gives an empty tier name.
  std::string GetName() const;
  // Sprite name of the type's icon for tier + extraLevel; empty outside the icons.
  std::string GetSprite(int extraLevel) const;

  void Visit(engine::Archive& a);
  bool operator==(const Item&) const = default;
};
