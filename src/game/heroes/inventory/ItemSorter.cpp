/*
 * Produces the filtered and ordered copy of a ring list that a view shows. SortItems drops rings
 * by tier, then by stat, sorts the rest by the key stat and regroups them by type, so the stat
 * order decides which type comes first and how rings of equal tier stand within a group. The
 * filters are plain state that stays set from one call to the next until changed or reset.
 */
#include "game/heroes/inventory/ItemSorter.h"

#include <algorithm>
#include <string>

void ItemSorter::ResetFilters() {
  itemOnTop.reset();
  filter1 = filter2 = ItemStatTypes::TOTAL;
  rarity = Rarity::All;
}

void ItemSorter::UpdateFilers(const std::array<ItemStatTypes, 2>& filters) {
  filter1 = filters[0];
  filter2 = filters[1];
}

float ItemSorter::ValueOf(const Item& ring, ItemStatTypes stat) {
  const auto types = ring.GetStatTypes();
  const auto values = ring.GetStats();
  return types[0] == stat ? values[0] : values[1];
}

std::vector<Item> ItemSorter::SortItems(const std::vector<Item>& input) const {
  std::vector<Item> list;
  for (const Item& ring : input) {
    if (rarity == Rarity::All || ring.tier == static_cast<int>(rarity)) list.push_back(ring);
  }

  const bool one = (filter1 == ItemStatTypes::TOTAL) != (filter2 == ItemStatTypes::TOTAL);
  const bool both = filter1 != ItemStatTypes::TOTAL && filter2 != ItemStatTypes::TOTAL;
  if (one || both) {
    std::erase_if(list, [&](const Item& ring) {
      const auto t = ring.GetStatTypes();
      // Two filters ask for exactly that pair of stats, in either order.
      if (both) return !((t[0] == filter1 && t[1] == filter2) || (t[0] == filter2 && t[1] == filter1));
      const ItemStatTypes f = filter1 != ItemStatTypes::TOTAL ? filter1 : filter2;
      return t[0] != f && t[1] != f;
    });
    // A stable sort keeps equal rings in list order, as neighbour exchanges would.
    const ItemStatTypes key = filter1 != ItemStatTypes::TOTAL ? filter1 : filter2;
    std::stable_sort(list.begin(), list.end(),
                     [key](const Item& a, const Item& b) { return ValueOf(a, key) > ValueOf(b, key); });
  }

  // Groups by type, in order of first appearance.
  std::vector<std::vector<Item>> groups;
  // ids[i] is the type of groups[i]; both grow together, so a position found in one is valid in
  // the other.
  std::vector<std::string> ids;
  for (Item& ring : list) {
    auto at = std::find(ids.begin(), ids.end(), ring.StaticId);
    if (at == ids.end()) {
      ids.push_back(ring.StaticId);
      groups.emplace_back();
      at = ids.end() - 1;
    }
    groups[static_cast<size_t>(at - ids.begin())].push_back(std::move(ring));
  }

  std::vector<Item> out;
  out.reserve(list.size());
  size_t top = groups.size();
  if (itemOnTop) {
    // A type missing from the list gives top == groups.size(), which g never reaches, so no group
    // is skipped below.
    top = static_cast<size_t>(std::find(ids.begin(), ids.end(), itemOnTop->StaticId) - ids.begin());
    if (top < groups.size()) out.insert(out.end(), groups[top].begin(), groups[top].end());
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    if (g == top) continue;
    std::stable_sort(groups[g].begin(), groups[g].end(), [](const Item& a, const Item& b) { return a.tier > b.tier; });
    out.insert(out.end(), groups[g].begin(), groups[g].end());
  }
  return out;
}
