#include "game/shell/save/SaveCloud.h"

namespace {
SaveCloud*& Installed() {
  static SaveCloud* cloud = nullptr;
  return cloud;
}
}  // namespace

SaveCloud& SaveCloud::Get() {
  static SaveCloud standIn;
  return Installed() ? *Installed() : standIn;
}

void SaveCloud::Set(SaveCloud* cloud) { Installed() = cloud; }
