#pragma once
#include <map>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"
#include "game/run/effects/TemplatePool.h"
#include "game/run/helpers/Published.h"

struct EnemyProjectileData;
class EnemyArrow;
class Goo;

// The archers' arrows and the slimes' goo puddles, one pool per kind and look, kept under an
// object of the scene they are made in: an arrow that hits or flies its reach, or a puddle
// that has faded, goes back for the next one instead of being destroyed, so a crowd shoots
// and dies without making objects. The pools and what they hold go with the scene.
class EnemyProjectilePool final : public Published<EnemyProjectilePool> {
 public:
  static constexpr int kCapacity = 32;
  static constexpr int kMaxKept = 2000;

  // An armed arrow of `look` at `at`, turned `angle` degrees; null when none can be made.
  static EnemyArrow* Fire(const EnemyProjectileData& look, engine::Vector3 at, float angle, float damage, float speed);
  // A fresh puddle of `look` at `at`; null when none can be made.
  static Goo* Drop(const EnemyProjectileData& look, engine::Vector3 at, float damage);
  // Arrows, or puddles, of `look` made so far (out and kept), 0 without a pool.
  static int CountAll(const EnemyProjectileData& look);
  static int CountAllGoo(const EnemyProjectileData& look);

  void OnDestroy() override;

 private:
  template <typename T>
  struct Kind {
    engine::Prefab prefab;
    std::unique_ptr<TemplatePool<T>> pool;
  };
  // Keyed by the look, which lives as long as the asset cache; a map keeps each prefab in place
  // for its pool.
  template <typename T>
  using Kinds = std::map<const EnemyProjectileData*, Kind<T>>;
  Kinds<EnemyArrow> arrows_;
  Kinds<Goo> goo_;

  static EnemyProjectilePool* Get();
  template <typename T>
  TemplatePool<T>& PoolOf(Kinds<T>& kinds, const EnemyProjectileData& look, engine::Prefab (*make)(const EnemyProjectileData&));
};
