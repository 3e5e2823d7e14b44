/*
 * Keeps the run's lists of enemies, projectiles, orbs and pickups behind static functions, which
 * do nothing or answer empty while no instance exists. The same object carries a trigger capsule
 * whose enter and exit callbacks maintain the enemies in range and the current boss. The lists
 * hold Refs: the getters that return a copy skip empty ones, while those that return a reference
 * hand out the stored list as it is, so their callers must test each entry.
 */
#include "game/run/registry/GlobalEntitiesManager.h"

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/Magnet.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/pickups/WallChicken.h"
#include "game/run/startup/RunReset.h"

GlobalEntitiesManager& GlobalEntitiesManager::Create(engine::Transform* parent) {
  auto& go = engine::GameObject::Create("GlobalEntitiesManager", parent);
  go.SetLayer(RunLayers::OnScreenArea);
  // Inactive while it is put together, so that `col` is already set when SetActive(true) brings
  // the registry to life and Awake sizes the area.
  go.SetActive(false);
  // A body of its own that only carries triggers and follows its parent: dynamic, so that
  // the physics step pairs it with the enemies itself.
  go.AddComponent<engine::Rigidbody2D>();
  auto& area = go.AddComponent<engine::CapsuleCollider2D>();
  area.SetDirection(engine::CapsuleDirection2D::Horizontal);
  // A trigger reports overlaps without pushing the enemies.
  area.SetIsTrigger(true);
  auto& registry = go.AddComponent<GlobalEntitiesManager>();
  registry.col = &area;
  go.SetActive(true);
  return registry;
}

void GlobalEntitiesManager::Awake() {
  Published::Awake();
  if (!col) col = GetComponent<engine::CapsuleCollider2D>();
  if (col) {
    const engine::Camera* cam = engine::Camera::main();
    // Without a main camera a 16:9 screen is assumed, an aspect of about 1.78. The size is
    // computed once here.
    const float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
    col->SetSize(AreaSize(aspect));
  }
  // A prefab set beforehand is kept. If the lookup finds none either, TryToSpawnMagnet still
  // counts but creates nothing.
  if (!magnetPrefab.valid()) {
    if (const engine::Prefab* p = engine::Prefabs::Find(PickupTemplates::kMagnet)) magnetPrefab = *p;
  }
}

// --- the on-screen area -------------------------------------------------------------------

void GlobalEntitiesManager::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject& go = other->gameObject();
  if (!go.CompareTag(RunLayers::EnemyTag) || !go.activeInHierarchy()) return;
  // SetOutisde reports through this flag whether the enemy is a boss. An enemy without EnemyStats
  // leaves it false and is still listed as in range.
  bool isBoss = false;
  EnemyStats* stats = go.GetComponent<EnemyStats>();
  if (stats) stats->SetOutisde(false, isBoss);
  allEnemiesInRange_.Add(&go);
  // The cast gives null when the stats are not a BossStats, and Boss() then answers null.
  if (isBoss) boss_ = dynamic_cast<BossStats*>(stats);
}

void GlobalEntitiesManager::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject& go = other->gameObject();
  // Unlike on entering, an inactive object is not turned away here: an enemy that was switched off
  // must still leave the list.
  if (!go.CompareTag(RunLayers::EnemyTag)) return;
  allEnemiesInRange_.Remove(&go);
  bool isBoss = false;
  if (EnemyStats* stats = go.GetComponent<EnemyStats>()) stats->SetOutisde(true, isBoss);
  if (isBoss) boss_.reset();
}

// --- enemies ------------------------------------------------------------------------------

void GlobalEntitiesManager::AddEnemy(engine::GameObject& enemy) {
  if (GlobalEntitiesManager* g = inst.get()) g->allEnemies_.Add(&enemy);
}

void GlobalEntitiesManager::RemoveEnemy(engine::GameObject& enemy) {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return;
  g->allEnemies_.Remove(&enemy);
  // Taken off the range list as well, so a removed enemy does not depend on an exit callback to
  // disappear from it.
  g->allEnemiesInRange_.Remove(&enemy);
}

int GlobalEntitiesManager::GetAllEnemiesAmount() {
  GlobalEntitiesManager* g = inst.get();
  return g ? static_cast<int>(g->allEnemies_.size()) : 0;
}

// Counts the stored entries without the empty test that GetAllEnemiesInRange makes, so use that
// list's size when only live enemies matter.
int GlobalEntitiesManager::GetEnemiesInRangeAmount() {
  GlobalEntitiesManager* g = inst.get();
  return g ? static_cast<int>(g->allEnemiesInRange_.size()) : 0;
}

// The result is a copy, so a caller may hurt or remove enemies while looping over it.
GlobalEntitiesManager::EnemyList GlobalEntitiesManager::GetAllEnemiesInRange() {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return {};
  EnemyList out;
  out.reserve(g->allEnemiesInRange_.size());
  for (const auto& e : g->allEnemiesInRange_.items()) {
    if (e) out.push_back(e);
  }
  return out;
}

BossStats* GlobalEntitiesManager::Boss() {
  GlobalEntitiesManager* g = inst.get();
  return g ? g->boss_.get() : nullptr;
}

// --- projectiles and orbs -------------------------------------------------------------------

void GlobalEntitiesManager::AddProjectile(engine::GameObject& projectile) {
  if (GlobalEntitiesManager* g = inst.get()) g->enemyProjectiles_.Add(&projectile);
}

void GlobalEntitiesManager::RemoveProjectile(engine::GameObject& projectile) {
  if (GlobalEntitiesManager* g = inst.get()) g->enemyProjectiles_.Remove(&projectile);
}

void GlobalEntitiesManager::RemoveAllProjectiles() {
  GlobalEntitiesManager* g = inst.get();
  if (!g || g->enemyProjectiles_.empty()) return;
  // Works on a copy because spending or destroying a projectile may call RemoveProjectile, which
  // would change the list under the loop.
  const std::vector<engine::Ref<engine::GameObject>> copy = g->enemyProjectiles_.items();
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    // A projectile can be gone already, leaving its Ref empty.
    if (!*it) continue;
    // A pooled arrow goes back to its pool.
    if (EnemyArrow* arrow = (*it)->GetComponent<EnemyArrow>()) {
      arrow->Spend();
    } else {
      engine::Destroy(*it);
    }
  }
  // Drops whatever did not take itself off the list during the loop.
  g->enemyProjectiles_.Clear();
}

size_t GlobalEntitiesManager::ProjectileCount() {
  GlobalEntitiesManager* g = inst.get();
  return g ? g->enemyProjectiles_.size() : 0;
}

void GlobalEntitiesManager::AddExperience(Experience& orb) {
  if (GlobalEntitiesManager* g = inst.get()) g->allExperience_.Add(&orb);
}

void GlobalEntitiesManager::RemoveExperience(Experience& orb) {
  if (GlobalEntitiesManager* g = inst.get()) g->allExperience_.Remove(&orb);
}

// Only forgets the orbs; the objects themselves are not destroyed here.
void GlobalEntitiesManager::ClearExperience() {
  if (GlobalEntitiesManager* g = inst.get()) g->allExperience_.Clear();
}

std::vector<engine::Ref<Experience>> GlobalEntitiesManager::GetAllExperience() {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return {};
  std::vector<engine::Ref<Experience>> out;
  out.reserve(g->allExperience_.size());
  for (const auto& orb : g->allExperience_.items()) {
    if (orb) out.push_back(orb);
  }
  return out;
}

// Hands out the stored list without copying, so do not add or remove orbs while looping over it;
// GetAllExperience is the choice for that. The static empty vector gives the reference something
// to point to when no instance exists.
const std::vector<engine::Ref<Experience>>& GlobalEntitiesManager::Experiences() {
  GlobalEntitiesManager* g = inst.get();
  static const std::vector<engine::Ref<Experience>> none;
  return g ? g->allExperience_.items() : none;
}

void GlobalEntitiesManager::AddPickup(WallChicken& chicken) {
  if (GlobalEntitiesManager* g = inst.get()) g->chickens_.Add(&chicken);
}
void GlobalEntitiesManager::RemovePickup(WallChicken& chicken) {
  if (GlobalEntitiesManager* g = inst.get()) g->chickens_.Remove(&chicken);
}
void GlobalEntitiesManager::AddPickup(Magnet& magnet) {
  if (GlobalEntitiesManager* g = inst.get()) g->magnets_.Add(&magnet);
}
void GlobalEntitiesManager::RemovePickup(Magnet& magnet) {
  if (GlobalEntitiesManager* g = inst.get()) g->magnets_.Remove(&magnet);
}
// The same terms as Experiences hold for both pickup lists: no copy, and a shared empty list
// without an instance.
const std::vector<engine::Ref<WallChicken>>& GlobalEntitiesManager::WallChickens() {
  GlobalEntitiesManager* g = inst.get();
  static const std::vector<engine::Ref<WallChicken>> none;
  return g ? g->chickens_.items() : none;
}
const std::vector<engine::Ref<Magnet>>& GlobalEntitiesManager::Magnets() {
  GlobalEntitiesManager* g = inst.get();
  static const std::vector<engine::Ref<Magnet>> none;
  return g ? g->magnets_.items() : none;
}

size_t GlobalEntitiesManager::ExperienceCount() {
  GlobalEntitiesManager* g = inst.get();
  return g ? g->allExperience_.size() : 0;
}

void GlobalEntitiesManager::TryToSpawnMagnet(engine::Vector2 position) {
  GlobalEntitiesManager* g = inst.get();
  // While magnets are barred the counter stands still too, so nothing builds up for later.
  if (!g || CantSpawnMagnets) return;
  // Chance builds up over calls: each one adds a random step, and a magnet is due once the sum
  // reaches kMagnetAt.
  g->magnetCounter += engine::Random::Range(0, 5);
  if (g->magnetCounter < kMagnetAt) return;
  // Starts again from zero, so any overshoot is lost: a sum 2 above the threshold gives the next
  // magnet no head start.
  g->magnetCounter = 0;
  if (g->magnetPrefab.valid()) engine::Instantiate(g->magnetPrefab, {position.x, position.y, 0.0f});
}

// The flag is static and survives the registry, so a run that barred magnets would otherwise bar
// them in the next one.
EMBER_RUN_RESET([] { GlobalEntitiesManager::CantSpawnMagnets = false; })
