#pragma once

// Stand-in for Bob's hero archers until they are built: how many are alive (none).
class BobArcherBase {
 public:
  static inline int numberOfArchers = 0;
  static int NumberOfArchers() { return numberOfArchers; }
  static void ResetStatics() { numberOfArchers = 0; }
};
