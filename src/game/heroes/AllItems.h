#pragma once
#include <string>
#include <string_view>
#include <vector>

class StaticItem;

// The registry of ring types. Pointers point into the asset cache and stay valid until the
// next Initialize or until the cache is cleared.
class AllItems {
 public:
  // Rebuilds the registry from every ring type of "Items", in the folder's order. Two types
  // with one Id are a content fault: throws engine::AssetError at the second, leaving the
  // registry empty.
  static void Initialize();
  // The ring type with that Id; nullptr when none is registered.
  static const StaticItem* GetItem(std::string_view id);
  // Whether a ring type has this Id, registered or in the content (saves load before the
  // registry is filled); true for every Id while no ring content exists.
  static bool IsKnownId(std::string_view id);
  // A uniform pick among the registered types (shared generator); nullptr when empty.
  static const StaticItem* GetRandomItem();
  static const std::vector<const StaticItem*>& allItems();
  // Tests: registers types by hand, after clearing.
  static void Set(std::vector<const StaticItem*> items);
};
