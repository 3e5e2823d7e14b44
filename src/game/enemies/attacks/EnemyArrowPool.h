#pragma once
#include <map>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"
#include "game/run/effects/TemplatePool.h"
#include "game/run/helpers/Published.h"

struct EnemyProjectileData;
class EnemyArrow;

// The archers' arrows, one pool per look, kept under an object of the scene they are shot in:
// an arrow that hits or flies its reach goes back for the next shot instead of being
// destroyed, so a crowd of archers shoots without making objects. The pools and their arrows
// go with the scene.
class EnemyArrowPool final : public Published<EnemyArrowPool> {
 public:
  static constexpr int kCapacity = 32;
  static constexpr int kMaxKept = 2000;

  // An armed arrow of `look` at `at`, turned `angle` degrees; null when none can be made.
  static EnemyArrow* Fire(const EnemyProjectileData& look, engine::Vector3 at, float angle, float damage, float speed);
  // Arrows of `look` made so far (out and kept), 0 without a pool.
  static int CountAll(const EnemyProjectileData& look);

  void OnDestroy() override;

 private:
  struct Kind {
    engine::Prefab prefab;
    std::unique_ptr<TemplatePool<EnemyArrow>> pool;
  };
  // Keyed by the look, which lives as long as the asset cache; a map keeps each prefab in place
  // for its pool.
  std::map<const EnemyProjectileData*, Kind> kinds_;
  Kind& KindOf(const EnemyProjectileData& look);
};
