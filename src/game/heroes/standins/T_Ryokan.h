#pragma once

namespace Base {

// Stands in for the research building that gives every hero one extra talent point while it
// stands, until the research buildings are built: nothing stands, so the point is 0.
class T_Ryokan {
 public:
  static int ExtraTalentPoint() { return standing ? 1 : 0; }
  // Only tests raise the building.
  static inline bool standing = false;
};

}  // namespace Base
