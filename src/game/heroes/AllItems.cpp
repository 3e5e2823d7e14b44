/*
 * Holds the ring types in one list that Set replaces and the lookups read. IsKnownId also keeps
 * its own list of Ids read from the content, so it can answer before Initialize has run.
 */
#include "game/heroes/AllItems.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "game/heroes/StaticItem.h"

namespace {
std::vector<const StaticItem*>& Registry() {
  static std::vector<const StaticItem*> items;
  return items;
}
}  // namespace

void AllItems::Initialize() { Set(engine::Resources::LoadAll<StaticItem>("Items")); }

void AllItems::Set(std::vector<const StaticItem*> items) {
  // Emptied first and filled only after the check, so a duplicate leaves nothing registered. Each
  // item is compared with those before it, and the error names the later one first.
  Registry().clear();
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (items[j]->Id == items[i]->Id) {
        throw engine::AssetError(items[i]->path() + ".json: Id: '" + items[i]->Id + "' is already the Id of " +
                                 items[j]->path());
      }
    }
  }
  Registry() = std::move(items);
}

const StaticItem* AllItems::GetItem(std::string_view id) {
  for (const StaticItem* item : Registry()) {
    if (item->Id == id) return item;
  }
  return nullptr;
}

bool AllItems::IsKnownId(std::string_view id) {
  if (GetItem(id)) return true;
  static uint64_t read = 0;
  static std::vector<std::string> ids;
  if (read != engine::Resources::generation()) {
    ids.clear();
    try {
      for (const StaticItem* item : engine::Resources::LoadAll<StaticItem>("Items")) ids.push_back(item->Id);
    } catch (const engine::AssetError&) {
      // Broken ring content is reported where the rings are used; judge nothing here.
      ids.clear();
    }
    // Also set after a failed load, so broken content is not read again until the generation
    // changes.
    read = engine::Resources::generation();
  }
  return ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end();
}

const StaticItem* AllItems::GetRandomItem() {
  const auto& items = Registry();
  if (items.empty()) return nullptr;
  // The pick relies on an exclusive upper bound: three items give 0 to 2.
  return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

const std::vector<const StaticItem*>& AllItems::allItems() { return Registry(); }
