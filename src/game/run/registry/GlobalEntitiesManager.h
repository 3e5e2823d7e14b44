#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/Prefab.h"
#include "game/run/helpers/Published.h"
#include "game/run/registry/RefSet.h"

class BossStats;
class Experience;
class Magnet;
class WallChicken;

// The run's registry of live things: every enabled enemy (bosses too), the enemies inside
// the on-screen area (a capsule trigger on this object, kept over the visible field), the
// enemy projectiles in flight and the experience orbs on the ground. Spells ask it for
// targets; it prefers a boss in range half of the time. It refers to the objects and owns
// none. Without a registry every operation does nothing and every query finds nothing.
//
// Queries search the on-screen set only, by squared distance over x, y and z, skipping
// destroyed entries; they never change the sets, so callers may add and remove while they
// walk a result. Iteration order is the sets' order (see RefSet), which decides ties.
class GlobalEntitiesManager final : public Published<GlobalEntitiesManager> {
 public:
  using EnemyList = std::vector<engine::Ref<engine::GameObject>>;

  static constexpr float kAreaHeight = 35.0f;  // world units; the width follows the screen
  static constexpr int kMagnetAt = 4000;       // counter value that drops a magnet

  // When true no magnet ever drops; false at every run start.
  static inline bool CantSpawnMagnets = false;

  engine::Ref<engine::CapsuleCollider2D> col;
  engine::Prefab magnetPrefab;  // "Magnet" unless the scene sets one
  int magnetCounter = 0;

  // A registry on an object of its own under `parent` (the camera, so the area follows the
  // view): a body of its own with the on-screen capsule on the run's on-screen layer.
  static GlobalEntitiesManager& Create(engine::Transform* parent);
  // The on-screen capsule's full size for a screen aspect (width over height).
  static engine::Vector2 AreaSize(float aspect) { return {aspect * kAreaHeight, kAreaHeight}; }

  // --- enemies ------------------------------------------------------------------------------
  static void AddEnemy(engine::GameObject& enemy);
  // Also from the on-screen set.
  static void RemoveEnemy(engine::GameObject& enemy);
  static int GetAllEnemiesAmount();
  static int GetEnemiesInRangeAmount();
  // A fresh copy of the on-screen enemies (live ones only).
  static EnemyList GetAllEnemiesInRange();
  // The boss in the on-screen area, or null.
  static BossStats* Boss();

  // --- targeting ----------------------------------------------------------------------------
  // A uniformly random on-screen enemy (the boss half of the time, unless immune), leaving
  // out the objects of `remove`. True when `enemy` is a live object.
  static bool GetRandomEnemyInRange(engine::Ref<engine::GameObject>& enemy, const EnemyList* remove = nullptr);
  // The closest on-screen enemy to `position` (the boss half of the time); on equal
  // distances the one visited later. When the boss was passed over and nothing else is left,
  // the answer is the boss after all.
  static bool GetClosestEnemy(engine::Ref<engine::GameObject>& closestEnemy, engine::Vector3 position,
                              const EnemyList* remove = nullptr);
  // The `amount` (>= 1) closest on-screen enemies, nearest first, equal distances in visit
  // order; the boss counts as any enemy. Fills `closestEnemies` (emptied first); true when
  // it is not empty.
  static bool GetXNumberOfClosestEnemies(EnemyList& closestEnemies, int amount, engine::Vector3 position);
  // The boss preference over `candidates`: with a boss in range, `boss` names it; true (aim
  // at it) on a coin flip of 0 when it is not immune and is a candidate, otherwise it is
  // taken out of the candidates and the answer is false.
  static bool ShouldTargetBoss(EnemyList& candidates, engine::Ref<engine::GameObject>& boss);

  // --- projectiles and orbs -------------------------------------------------------------------
  static void AddProjectile(engine::GameObject& projectile);
  static void RemoveProjectile(engine::GameObject& projectile);
  // Destroys every registered projectile, last added first, and empties the set.
  static void RemoveAllProjectiles();
  static size_t ProjectileCount();
  static void AddExperience(Experience& orb);
  static void RemoveExperience(Experience& orb);
  // Forgets every orb without touching them (the arena starts afresh).
  static void ClearExperience();
  // A fresh copy of the live orbs.
  static std::vector<engine::Ref<Experience>> GetAllExperience();
  // The orbs without a copy: live ones and entries of destroyed ones (which test false).
  // Add or remove none while walking it.
  static const std::vector<engine::Ref<Experience>>& Experiences();
  static size_t ExperienceCount();

  // --- pickups --------------------------------------------------------------------------------
  // The wall chickens and magnets on the field, while enabled (they add and remove themselves).
  static void AddPickup(WallChicken& chicken);
  static void RemovePickup(WallChicken& chicken);
  static void AddPickup(Magnet& magnet);
  static void RemovePickup(Magnet& magnet);
  // Without copies, like Experiences.
  static const std::vector<engine::Ref<WallChicken>>& WallChickens();
  static const std::vector<engine::Ref<Magnet>>& Magnets();

  // One more step towards a magnet where an enemy died: 0 to 4 on the counter, a magnet at
  // 4000 (about one in 2000 kills).
  static void TryToSpawnMagnet(engine::Vector2 position);

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  // The live on-screen enemies, minus `remove`, into the scratch list.
  EnemyList& Candidates(const EnemyList* remove);

  RefSet<engine::GameObject> allEnemies_;
  RefSet<engine::GameObject> allEnemiesInRange_;
  RefSet<engine::GameObject> enemyProjectiles_;
  RefSet<Experience> allExperience_;
  RefSet<WallChicken> chickens_;
  RefSet<Magnet> magnets_;
  engine::Ref<BossStats> boss_;
  // Reused by the queries, so that targeting allocates nothing once warmed up.
  EnemyList scratch_;
  std::vector<float> distances_;
};
