#pragma once
#include <map>
#include <string>

#include "game/base/ArchiveScriptableObjectData.h"

// Stand-in for the run's archive discoveries until the end of a run is built: it keeps
// each entry's highest status (0 discovered, 1 legendary) by asset name.
class InGameArchiveManager {
 public:
  static inline std::map<std::string, int> entries;
  static void AddArchiveData(const ArchiveScriptableObjectData& data, int status) {
    auto [it, added] = entries.emplace(data.name(), status);
    if (!added && status > it->second) it->second = status;
  }
};
