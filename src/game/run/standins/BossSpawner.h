#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

// Stand-in for the boss schedule until bosses exist: it keeps the level and layout line
// that bosses will read, and the boss markers. The timetable calls SpawnBoss every 120 s;
// no boss arrives (only the count of due bosses grows, to four), so a run does not end by
// itself. (The biome's boss lists join its start data when biomes carry bosses.)
class BossSpawner final : public Published<BossSpawner> {
 public:
  static inline int LevelIndex = 0;
  static inline int MiddleY = 0;

  std::vector<engine::Ref<engine::GameObject>> bossIcons;
  int bossIndex = 0;  // bosses due so far

  void SetStartData(int levelIndex, int middleY, std::vector<engine::Ref<engine::GameObject>> icons) {
    LevelIndex = levelIndex;
    MiddleY = middleY;
    bossIcons = std::move(icons);
  }

  void SpawnBoss() {
    if (bossIndex > 3) return;
    ++bossIndex;
  }
};
