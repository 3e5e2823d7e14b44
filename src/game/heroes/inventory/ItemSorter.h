#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/heroes/Item.h"
#include "game/heroes/ItemStatTypes.h"

// The filter and order of one ring list: a tier filter, up to two stat filters, and an
// optional ring whose type is listed first. Each list view owns one.
class ItemSorter {
 public:
  enum class Rarity { Minor = 0, Superior = 1, Heroic = 2, All = 3 };

  ItemStatTypes filter1 = ItemStatTypes::TOTAL;  // TOTAL: no filter
  ItemStatTypes filter2 = ItemStatTypes::TOTAL;
  Rarity rarity = Rarity::All;  // anything but All keeps that tier only (Legendary only under All)
  std::optional<Item> itemOnTop;

  void ResetFilters();
  void UpdateFilers(const std::array<ItemStatTypes, 2>& filters);
  void UpdateRatityFilter(Rarity r) { rarity = r; }

  // The rings that pass, ordered: by the key stat (largest first) when a stat filter is set,
  // then grouped by type (the top ring's type first), each other group best tier first.
  // The input is left as it is.
  std::vector<Item> SortItems(const std::vector<Item>& input) const;

  // A ring's value of `stat`: its first value if that is its first stat, else its second.
  static float ValueOf(const Item& ring, ItemStatTypes stat);
};
