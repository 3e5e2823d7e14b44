#pragma once
#include <string>

#include "game/shell/save/OrderedMap.h"
#include "game/shell/save/SaveJson.h"

// The player's archive discoveries: entry asset name -> 0 discovered, 1 legendary. Entries
// never discovered are absent. Stored in the archive part.
class ArchiveData {
 public:
  OrderedMap<std::string, int> unlockedData;

  // Merges a run's discoveries: new entries are added, known ones only ever rise.
  void Update(const OrderedMap<std::string, int>& discovered);

  void Read(savejson::Reader& r);
  void Write(savejson::Writer& w) const;
  bool operator==(const ArchiveData&) const = default;
};
