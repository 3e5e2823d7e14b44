#pragma once
#include <vector>

// The research bonuses a run receives, built from the standing research buildings when the
// player leaves for the world map and carried unchanged in the run's hero record. The
// defaults are those of a player without research.
class MageTowerInGameData {
 public:
  // Above 1: the run-start screen multiplies a random element's damage by it.
  float elementRollAmount = 0;
  // Set bonuses need this many points less.
  int setBonusHelp = 0;
  // Set points keep counting until three set bonuses are active instead of one.
  bool doubleSetBonus = false;
  // Rarity modifier of every ring chest the run wins.
  float rareRingChanceMod = 1;
  // Above 0: each talent pick raises a random stat by it.
  float synergyBonus = 0;
  // Player levels at which a talent choice is guaranteed.
  std::vector<int> guaranteedSynergy;
  // The run starts with a random tier-2 talent.
  bool startWithSynergy = false;
  // Rerolls of the level-up choice per run.
  int spellRerolls = 0;
  // Chance of one more reel on a boss reward roll.
  float extraBossDropChance = 0;
  // A won level offers the arena.
  bool colosseum = false;
  // Above 0: experience factor of a won run of the bounty hero.
  float heroBountyMod = 0;
};
