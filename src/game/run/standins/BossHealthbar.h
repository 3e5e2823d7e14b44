#pragma once

// Stand-in for the boss health bar until bosses exist: there is no bar to hide.
class BossHealthbar {
 public:
  static void Deactivate(bool animate) {}
};
