/*
 * Turns a run's results into reward numbers with stateless functions, so equal input gives equal
 * output.
 */
#include "game/run/endscreen/EndscreenRewards.h"

#include <algorithm>
#include <cmath>

namespace EndscreenRewards {

float WinStreakMod(int winStreak) { return 1.0f + std::min(0.1f * static_cast<float>(std::max(winStreak, 0)), 1.0f); }

ItemChest::ChestType GetChestRewardType(bool levelHasBounty, bool hardMode, int levelIndex) {
  using T = ItemChest::ChestType;
  // Bounty is tested first, as only bounty and hard mode together give GameEpic; hard mode on the
  // last level stays GameSuperior.
  if (levelHasBounty) return hardMode ? T::GameEpic : T::GameSuperior;
  if (hardMode || levelIndex == kLastLevel) return T::GameSuperior;
  return T::GameMinior;
}

float BaseXp(float castleMod, int kills, float prestigeAmount) {
  const float killsF = static_cast<float>(kills);
  const float prestige = 1.0f + prestigeAmount;
  float e = castleMod * killsF;
  e = e * prestige;
  return e;
}

float LevelXp(float baseXp, const LevelXpFactors& f) {
  float e = baseXp * f.levelMod;
  e = e * f.heroBountyMod;
  // The shared 1 is taken off once: 1.3 and 2.0 give 2.3, not 2.6.
  const float streakAndFirst = f.winStreakMod + f.firstWinMod - 1.0f;
  e = e * streakAndFirst;
  e = e * (f.levelBounty ? kBountyMod : 1.0f);
  e = e * (f.hardMode ? HARD_MODE_MOD : 1.0f);
  return e;
}

int CountUpStep(float gained) {
  // Written as a negation so that NaN also ends here, before the cast to int.
  if (!(gained > 0.0f)) return 0;
  return static_cast<int>(std::ceil(0.01f * gained));
}

}  // namespace EndscreenRewards
