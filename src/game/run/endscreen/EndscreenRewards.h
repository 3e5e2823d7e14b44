#pragma once
#include "game/heroes/ItemChest.h"

// The numbers of a run's rewards, apart from the screens that show them.
namespace EndscreenRewards {

inline constexpr float HARD_MODE_MOD = 2.0f;
inline constexpr float kBountyMod = 2.0f;
inline constexpr int kLastLevel = 4;  // index of a zone's last level

// 1 + min(0.1 x streak, 1): 1.0 without a streak up to 2.0 from a streak of 10; a negative
// streak counts as none.
float WinStreakMod(int winStreak);

// The kind of ring chest a won normal level gives.
ItemChest::ChestType GetChestRewardType(bool levelHasBounty, bool hardMode, int levelIndex);

// Tokens of a first win (20 for a zone's last level, else 10) and of a repeat win of a
// bounty level.
inline constexpr int kFirstWinCoins = 10;
inline constexpr int kFirstWinLastLevelCoins = 20;
inline constexpr int kBountyCoins = 20;

// Experience of any run: castle factor x kills x (1 + prestige amount), in single precision.
float BaseXp(float castleMod, int kills, float prestigeAmount);

// The factors a normal level adds, multiplied onto the base in this order in single
// precision; win streak and first win add their percentages.
struct LevelXpFactors {
  float levelMod = 1.0f;
  float heroBountyMod = 1.0f;
  float winStreakMod = 1.0f;
  float firstWinMod = 1.0f;
  bool levelBounty = false;
  bool hardMode = false;
};
float LevelXp(float baseXp, const LevelXpFactors& f);

// Whole experience added per step of the count-up: ceil(1 % of the total); 0 for none.
int CountUpStep(float gained);

}  // namespace EndscreenRewards
