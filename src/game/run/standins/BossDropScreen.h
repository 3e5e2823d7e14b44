#pragma once

// Stand-in for the boss reward roll until it is built: each opening is only counted, and the
// run goes on unpaused; no reward ever waits, so a closing level-up choice goes on with the run.
class BossDropScreen {
 public:
  static inline int shown = 0;
  static void Show() { ++shown; }
  static bool CheckQueue() { return true; }
};
