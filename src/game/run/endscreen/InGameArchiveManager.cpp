#include "game/run/endscreen/InGameArchiveManager.h"

void InGameArchiveManager::AddArchiveData(const ArchiveScriptableObjectData& data, int status) {
  auto it = archiveData.find(data.name());
  if (it == archiveData.end()) {
    archiveData[data.name()] = status;
  } else if (status > it->second) {
    it->second = status;
  }
}

void InGameArchiveManager::Awake() {
  Published::Awake();
  archiveData.clear();
}
