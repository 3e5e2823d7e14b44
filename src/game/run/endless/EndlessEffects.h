#pragma once
#include <string_view>

// What picking an augment or a curse does to the run. An asset names its operation by one of
// these names; any other name is a content fault. The operations without an effect are kept
// so that the names stay reserved, but no asset should bind them: a card that does nothing
// misleads the player.
namespace EndlessEffects {

using Operation = void (*)();

// The operation of that name, or null when the name is not one.
Operation AugmentOperation(std::string_view name);
Operation CurseOperation(std::string_view name);
bool IsAugmentOperation(std::string_view name);
bool IsCurseOperation(std::string_view name);

// Augments: each of the player's modifiers here multiplies for the rest of the run.
inline constexpr float kCoalsXp = 1.5f, kCoalsMove = 1.35f;
inline constexpr float kHomeschoolingXp = 1.3f;
inline constexpr float kJockXp = 0.7f, kJockStats = 1.2f, kJockCrit = 0.2f;
inline constexpr float kPheromonesSpawn = 1.3f;
void BurningCoals();
void Homeschooling();
void TheJock();
void Vacuum();
void Pheromones();
void NoEffect();

// Curses: enemy factors on top of the difficulty.
inline constexpr float kSharpenedDamage = 2.0f, kMithrilSpeed = 1.5f, kHardenedHealth = 1.5f;
void SharpenedWeapons();
void MithrilCorps();
void BattleHardened();

}  // namespace EndlessEffects
