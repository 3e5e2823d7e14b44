#pragma once
#include <vector>

#include "game/heroes/Item.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"

class Character;

// The rings the player owns and no hero wears, in order of arrival. Opened chests and the
// combiner add to it, equipping and combining take from it, taking a ring off returns it.
// Lists and the save share the one live list; nothing keeps a copy across a change. A save
// participant: the ring part's `allItems`.
class InventoryManager final : public Published<InventoryManager>, public Base::IDataPersistance {
 public:
  std::vector<Item> allItems;

  // The live list of the published manager; an empty list without one.
  static std::vector<Item>& AllAcquiredItems();
  // Puts `ring` into the hero's slot `index` (0 or 1); a ring worn there goes back to the
  // inventory first, so none is lost. Nothing for a hero without a record or a bad slot.
  static void EquipItem(const Item& ring, Character& hero, int index);
  // Empties the hero's slot and returns `ring` to the inventory.
  static void UnEquipItem(const Item& ring, Character& hero, int index);
  static void GainItems(const std::vector<Item>& rings);
  static void GainItems(const Item& ring);
  // Removes the first equal ring for each; a ring that is not there changes nothing.
  static void RemoveItems(const std::vector<Item>& rings);

  // Builds the ring type registry, which every ring view reads.
  void Awake() override;
  // The stored rings in stored order; empty entries and rings the content does not know
  // (type or tier) are left out, the latter with a warning.
  void LoadData(const Base::SaveFile& file) override;
  void SaveData(Base::SaveFile& file) override;
  int LoadIndex() const override { return 1; }

  // Whether a ring can be shown and combined: a registered type and a tier 0..3.
  static bool IsKnown(const Item& ring);
};
