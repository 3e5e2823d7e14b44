#pragma once
#include <array>
#include <vector>

#include "game/run/helpers/Published.h"
#include "engine/util/EnumNames.h"

// The run-wide enemy factors, one manager per run scene: each factor set is kept in its
// type's list for good and the type's product is what every enemy reads. Nothing removes a
// factor; a fresh run scene starts from a fresh manager. Without a manager setting does
// nothing and every product reads 1.
class EnemyGlobalStatManager final : public Published<EnemyGlobalStatManager> {
 public:
  enum class StatType { Damage = 0, Health = 1, Speed = 2, SpawnSpeed = 3 };
  static constexpr int kTypes = 4;

  std::array<std::vector<float>, kTypes> modLists;
  std::array<float, kTypes> modAmounts{1.0f, 1.0f, 1.0f, 1.0f};
  float health = 1.0f;  // the Health product, kept for inspection

  // One more factor on the type's product. Health takes effect at each enemy's next
  // activation, the others at each read.
  static void SetMod(StatType type, float mod);
  static float GetMod(StatType type);
};

EMBER_ENUM_NAMES(EnemyGlobalStatManager::StatType, {EnemyGlobalStatManager::StatType::Damage, "Damage"},
                 {EnemyGlobalStatManager::StatType::Health, "Health"},
                 {EnemyGlobalStatManager::StatType::Speed, "Speed"},
                 {EnemyGlobalStatManager::StatType::SpawnSpeed, "SpawnSpeed"})
