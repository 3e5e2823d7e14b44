// Stand-in for the archive kind's behaviour until the archive's issue builds it and deletes
// this: its building is plain (built, upgraded and sold, and nothing else).
#include "game/base/building/BuildingTemplate.h"

namespace {
const bool kRegistered = [] {
  Base::BuildingTemplate::RegisterKind("T_Archive", {});
  return true;
}();
}  // namespace
