#pragma once

class EnemyStatsWithHealthBar;

// Stand-in for the boss health bar until bosses exist: there is no bar to hide, and minions
// registered with it are only counted.
class BossHealthbar {
 public:
  static inline int minionsActivated = 0;
  static inline int minionUpdates = 0;

  static void Deactivate(bool animate) {}
  static void ActivateMinion(EnemyStatsWithHealthBar&) { ++minionsActivated; }
  static void UpdateMinionHealthBar(EnemyStatsWithHealthBar&) { ++minionUpdates; }
};
