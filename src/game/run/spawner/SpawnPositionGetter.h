#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/run/helpers/Published.h"

class ChunkCollider;

// The free spawn points of the run in nine lists: list 0 holds every free point, lists 1 to
// 8 the free points of one walking direction (1 up, 2 up-right, 3 right, 4 down-right,
// 5 down, 6 down-left, 7 left, 8 up-left). Points leave the lists while anything stands on
// them. One per run scene; without one no point is ever free.
class SpawnPositionGetter final : public Published<SpawnPositionGetter> {
 public:
  static constexpr int kLists = 9;
  static constexpr float kBlockRadius = 0.75f;  // a point with an enemy this close is taken

  std::array<std::vector<engine::Ref<engine::Transform>>, kLists> spawnPoints;
  std::vector<engine::Ref<ChunkCollider>> allColliders;

  // A random free point, of the walking direction's list when `directional` (all points when
  // that list is empty or the player stands). A point with an enemy on it is tried once
  // more with a new draw; `canSpawn` tells whether the answer may be used.
  static engine::Vector3 GetSpawnPoint(bool directional, bool& canSpawn);
  // A random point of the right and left lists together, without the overlap test; zero
  // and false when both are empty.
  static engine::Vector3 GetHorizontalSpawnPoint(bool& canSpawn);
  // The list of the player's walking direction: 0 while it stands.
  static int GetDir();

  static void AddToList(engine::Transform& point, int index, bool add);
  static void SetReference(ChunkCollider& collider);
  // Switches every point off (true: on again) around a move of the ground.
  static void RecheckCollisions(bool enable);
};
