#pragma once
#include <string>

#include "engine/util/OrderedMap.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/run/helpers/Published.h"

// The archive entries discovered in a run, by asset name, in order of discovery: status 0
// discovered, 1 discovered in final form. Emptied at every run start.
class InGameArchiveManager final : public Published<InGameArchiveManager> {
 public:
  static inline engine::OrderedMap<std::string, int> archiveData;

  // A new name is added; a known one keeps the higher status.
  static void AddArchiveData(const ArchiveScriptableObjectData& data, int status);
  static const engine::OrderedMap<std::string, int>& ArchiveData() { return archiveData; }
};
