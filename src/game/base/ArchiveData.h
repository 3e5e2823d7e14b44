#pragma once
#include <string>

#include "engine/util/OrderedMap.h"

namespace engine {
class Archive;
}  // namespace engine

// The player's archive discoveries: entry asset name -> 0 discovered, 1 legendary. Entries
// never discovered are absent. Stored in the archive part.
class ArchiveData {
 public:
  engine::OrderedMap<std::string, int> unlockedData;

  // Merges a run's discoveries: new entries are added, known ones only ever rise.
  void Update(const engine::OrderedMap<std::string, int>& discovered);

  void Visit(engine::Archive& a);
  bool operator==(const ArchiveData&) const = default;
};
