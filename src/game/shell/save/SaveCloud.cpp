/*
 * Hands out the cloud installed through Set, or FirebaseManager's while none is installed.
 */
#include "game/shell/save/SaveCloud.h"

#include "game/shell/services/FirebaseManager.h"

namespace {
SaveCloud*& Installed() {
  static SaveCloud* cloud = nullptr;
  return cloud;
}
}  // namespace

SaveCloud& SaveCloud::Get() { return Installed() ? *Installed() : FirebaseManager::Cloud(); }

// The pointer is not owned; nullptr restores the fallback.
void SaveCloud::Set(SaveCloud* cloud) { Installed() = cloud; }
