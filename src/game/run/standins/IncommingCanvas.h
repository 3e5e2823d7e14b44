#pragma once

// Stand-in for the run's pop-ups until they are built: the boss banner is only counted.
class IncommingCanvas {
 public:
  static inline int bossBanners = 0;
  static void IncommingBoss() { ++bossBanners; }
};
