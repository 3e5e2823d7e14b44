/*
 * Keeps the highest status seen per asset name in one static map that run resets empty.
 */
#include "game/run/endscreen/InGameArchiveManager.h"

#include "game/run/startup/RunReset.h"

void InGameArchiveManager::AddArchiveData(const ArchiveScriptableObjectData& data, int status) {
  // Status 1, then 0, leaves 1.
  auto it = archiveData.find(data.name());
  if (it == archiveData.end()) {
    archiveData[data.name()] = status;
  } else if (status > it->second) {
    it->second = status;
  }
}

EMBER_RUN_RESET([] { InGameArchiveManager::archiveData.clear(); })
