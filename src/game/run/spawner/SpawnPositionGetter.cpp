/*
 * Answers where an enemy may appear, from lists of points that are added and removed as they
 * become free or taken. The static functions work on the published instance, and the two point
 * lookups report failure through canSpawn when there is none. A directional request picks its list
 * with GetDir, then draws a point at random and tests it for overlap.
 */
#include "game/run/spawner/SpawnPositionGetter.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/spawner/ChunkCollider.h"

namespace {

constexpr float kDeadZone = 0.25f;

engine::Vector3 RandomPoint(const std::vector<engine::Ref<engine::Transform>>& list) {
  // The list must not be empty: the draw is used directly as an index.
  const engine::Ref<engine::Transform>& t = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  return t ? t->position() : engine::Vector3{};
}

}  // namespace

int SpawnPositionGetter::GetDir() {
  const engine::Vector2 w = PlayerStaticData::WalkVector();
  if (w.sqrMagnitude() < 1e-10f) return 0;
  // The dead zone makes small sideways drift count as straight: (0.1, 0.9) gives 1, while (0.7,
  // 0.7) gives 2.
  if (w.y > kDeadZone) return w.x > kDeadZone ? 2 : w.x < -kDeadZone ? 8 : 1;
  // Walking down, any step to the right counts as down-right.
  if (w.y < -kDeadZone) return w.x > 0.0f ? 4 : w.x < -kDeadZone ? 6 : 5;
  return w.x > kDeadZone ? 3 : w.x < -kDeadZone ? 7 : 0;
}

engine::Vector3 SpawnPositionGetter::GetSpawnPoint(bool directional, bool& canSpawn) {
  canSpawn = false;
  SpawnPositionGetter* g = inst.get();
  if (!g) return {};
  engine::Vector3 point;
  for (int attempt = 0; attempt < 2; ++attempt) {
    int list = 0;
    if (directional) {
      list = GetDir();
      // The direction is worked out again on the second attempt, and list 0 stands in when it has
      // no points.
      if (g->spawnPoints[static_cast<size_t>(list)].empty() || PlayerStaticData::IsStanding()) list = 0;
    }
    const auto& points = g->spawnPoints[static_cast<size_t>(list)];
    if (points.empty()) return {};
    point = RandomPoint(points);
    engine::Collider2D* hit[1];
    // Only zero or not zero matters, so a buffer for one hit is enough.
    canSpawn = engine::Physics2D::OverlapCircleNonAlloc(point, kBlockRadius, hit, PlayerStaticData::SpellLayerMask()) == 0;
    if (canSpawn) return point;
  }
  // Both draws were blocked: the last point is returned with canSpawn false.
  return point;
}

engine::Vector3 SpawnPositionGetter::GetHorizontalSpawnPoint(bool& canSpawn) {
  canSpawn = false;
  SpawnPositionGetter* g = inst.get();
  if (!g) return {};
  const auto& right = g->spawnPoints[3];
  const auto& left = g->spawnPoints[7];
  const int total = static_cast<int>(right.size() + left.size());
  if (total == 0) return {};
  const int pick = engine::Random::Range(0, total);
  // One draw covers both lists, so each point is equally likely: with 3 right and 2 left points,
  // pick 4 is left[1].
  const engine::Ref<engine::Transform>& t =
      pick < static_cast<int>(right.size()) ? right[static_cast<size_t>(pick)] : left[static_cast<size_t>(pick) - right.size()];
  canSpawn = true;
  return t ? t->position() : engine::Vector3{};
}

void SpawnPositionGetter::AddToList(engine::Transform& point, int index, bool add) {
  SpawnPositionGetter* g = inst.get();
  // Index 0 is refused because list 0 is filled along with the direction's list; accepting it
  // would enter the point there twice.
  if (!g || index < 1 || index >= kLists) return;
  engine::Ref<engine::Transform> ref(&point);
  for (auto* list : {&g->spawnPoints[0], &g->spawnPoints[static_cast<size_t>(index)]}) {
    if (add) {
      list->push_back(ref);
    } else if (auto it = std::find(list->begin(), list->end(), ref); it != list->end()) {
      // One entry goes per call, so a point added twice must be removed twice.
      list->erase(it);
    }
  }
}

void SpawnPositionGetter::SetReference(ChunkCollider& collider) {
  if (SpawnPositionGetter* g = inst.get()) g->allColliders.emplace_back(&collider);
}

void SpawnPositionGetter::RecheckCollisions(bool enable) {
  SpawnPositionGetter* g = inst.get();
  if (!g) return;
  for (const auto& c : g->allColliders) {
    if (!c) continue;
    if (enable) {
      c->Enable();
    } else {
      c->Disable();
    }
  }
}
