// Stand-in for the building kinds' behaviour until issue #45 ("Buildings work and are placed")
// builds the kinds and deletes this: every kind class the
// content names makes a plain building (it is built, upgraded and sold, and does nothing
// else: producers produce nothing, the castle opens no tiles).
#include "game/base/building/BuildingTemplate.h"

namespace {
const bool kRegistered = [] {
  for (const char* kind : {"T_Castle", "T_Storage", "T_BuildingResource", "T_School", "T_Jewelcrafter", "T_MageTower",
                           "T_Archive"}) {
    Base::BuildingTemplate::RegisterKind(kind, {});
  }
  return true;
}();
}  // namespace
