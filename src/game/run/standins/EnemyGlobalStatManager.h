#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"

// Stand-in for the run-wide enemy factors until enemies exist: each factor set is kept in
// its type's list and the product is read back; nothing is refreshed on enemies. Without a
// manager setting does nothing and every product reads 1.
class EnemyGlobalStatManager final : public Published<EnemyGlobalStatManager> {
 public:
  enum class StatType { Damage = 0, Health = 1, Speed = 2, SpawnSpeed = 3 };
  static constexpr int kTypes = 4;

  std::array<std::vector<float>, kTypes> modLists;
  std::array<float, kTypes> modAmounts{1.0f, 1.0f, 1.0f, 1.0f};

  // One more factor on the type's product.
  static void SetMod(StatType type, float mod);
  static float GetMod(StatType type);

};
