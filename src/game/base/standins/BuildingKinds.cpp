// Stand-in for the research and archive kinds' behaviour until issues #47 ("Research") and the
// archive's issue build them and delete this: their buildings are plain (built, upgraded and
// sold, and nothing else).
#include "game/base/building/BuildingTemplate.h"

namespace {
const bool kRegistered = [] {
  for (const char* kind : {"T_MageTower", "T_Archive"}) Base::BuildingTemplate::RegisterKind(kind, {});
  return true;
}();
}  // namespace
