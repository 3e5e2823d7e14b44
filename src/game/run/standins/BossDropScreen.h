#pragma once

// Stand-in for the boss reward roll until it is built: no reward ever runs, so a closing
// level-up choice always goes on with the run.
class BossDropScreen {
 public:
  static bool CheckQueue() { return true; }
};
