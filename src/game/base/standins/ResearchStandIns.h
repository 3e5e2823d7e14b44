#pragma once

namespace Base {

// Stand-ins for what the research buildings give the base camp until issue #47 ("Research")
// builds them and deletes this: no
// discount and no extra level for research buildings.
class T_WorkersHeadquarters {
 public:
  // Every building price is divided by it.
  static float GetBuildingDiscount() { return 1.0f; }
};

class MageTowerBaseDataHandler {
 public:
  // The extra tier of a research building placed now.
  static int GetExtraLevel() { return 0; }
};

}  // namespace Base
