#pragma once
#include "game/skills/SpellStatsData.h"

// Upgrade step `index` of a spell's stats, or null when the stats have no such step.
inline const SpellUpgradeData* UpgradeStep(const SpellStatsData* stats, int index) {
  if (!stats || index < 0 || index >= static_cast<int>(stats->upgradeData.size())) return nullptr;
  return &stats->upgradeData[static_cast<size_t>(index)];
}
