#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/hazards/GuardianBossMinion.h"

namespace engine {
class Collider2D;
}

// The guardian: it jumps to the side of the field away from the player and stays there,
// sending a column of `amount` minion slots 1.3 apart with two random gaps of three from 45
// units behind its arrival point across the field, every 4.5 in-game seconds, or every 3
// while the player stands in its trigger. From the third level of a zone on the columns are
// 24 slots; in the single arena it jumps farther and its minions ignore the ground.
class GuardianBoss final : public engine::Component {
 public:
  static constexpr float kColumnBehind = 45.0f;
  static constexpr float kSlot = 1.3f;
  static constexpr float kCalmTime = 4.5f;
  static constexpr float kPressedTime = 3.0f;

  const engine::Prefab* minion = nullptr;  // registered prefabs outlive every boss
  int chunkLayer = 0;  // ground that must not receive minions
  engine::Vector2 startPos;
  std::vector<engine::Ref<GuardianBossMinion>> minions;  // those still marching
  int amount = 38;
  float spawnTime = kCalmTime;
  float tpRange = 20.0f;
  bool inside = false;
  int dir = 1;  // the way its minions march

  // Its trigger around it, which meets only the player, saw someone come or go.
  void OnRangeEnter();
  void OnRangeExit();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Columns();
  void Column();
};
