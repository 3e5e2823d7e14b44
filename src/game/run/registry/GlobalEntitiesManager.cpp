#include "game/run/registry/GlobalEntitiesManager.h"

#include <algorithm>

#include "game/run/pickups/Experience.h"

void GlobalEntitiesManager::AddExperience(Experience& orb) {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return;
  engine::Ref<Experience> ref(&orb);
  if (std::find(g->allExperience_.begin(), g->allExperience_.end(), ref) == g->allExperience_.end()) {
    g->allExperience_.push_back(ref);
  }
}

void GlobalEntitiesManager::RemoveExperience(Experience& orb) {
  if (GlobalEntitiesManager* g = inst.get()) std::erase(g->allExperience_, engine::Ref<Experience>(&orb));
}

void GlobalEntitiesManager::ClearExperience() {
  if (GlobalEntitiesManager* g = inst.get()) g->allExperience_.clear();
}

std::vector<engine::Ref<Experience>> GlobalEntitiesManager::GetAllExperience() {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return {};
  std::erase_if(g->allExperience_, [](const engine::Ref<Experience>& r) { return !r; });
  return g->allExperience_;
}

void GlobalEntitiesManager::AddProjectile(engine::GameObject& projectile) {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return;
  engine::Ref<engine::GameObject> ref(&projectile);
  if (std::find(g->enemyProjectiles_.begin(), g->enemyProjectiles_.end(), ref) == g->enemyProjectiles_.end()) {
    g->enemyProjectiles_.push_back(ref);
  }
}

void GlobalEntitiesManager::RemoveProjectile(engine::GameObject& projectile) {
  if (GlobalEntitiesManager* g = inst.get()) std::erase(g->enemyProjectiles_, engine::Ref<engine::GameObject>(&projectile));
}

void GlobalEntitiesManager::RemoveAllProjectiles() {
  GlobalEntitiesManager* g = inst.get();
  if (!g) return;
  std::vector<engine::Ref<engine::GameObject>> copy = g->enemyProjectiles_;
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) engine::Destroy(*it);
  g->enemyProjectiles_.clear();
}

size_t GlobalEntitiesManager::ProjectileCount() {
  GlobalEntitiesManager* g = inst.get();
  return g ? g->enemyProjectiles_.size() : 0;
}
