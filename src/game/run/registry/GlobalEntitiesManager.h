#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Experience;

// The run's registry of live things. For now it holds the experience orbs on the ground and
// the enemy projectiles in flight; the enemy sets and the targeting queries come with the
// enemies. It refers to the objects and owns none. Each set holds an object at most once,
// in the order it was added (so a run replays the same way).
class GlobalEntitiesManager final : public Published<GlobalEntitiesManager> {
 public:
  // Without a registry every operation does nothing and the lists are empty.
  static void AddExperience(Experience& orb);
  static void RemoveExperience(Experience& orb);
  // Forgets every orb without touching them (the arena starts afresh).
  static void ClearExperience();
  // A fresh copy of the live orbs (gone ones left out).
  static std::vector<engine::Ref<Experience>> GetAllExperience();

  static void AddProjectile(engine::GameObject& projectile);
  static void RemoveProjectile(engine::GameObject& projectile);
  // Destroys every registered projectile, last added first, and empties the set.
  static void RemoveAllProjectiles();
  static size_t ProjectileCount();


 private:
  std::vector<engine::Ref<Experience>> allExperience_;
  std::vector<engine::Ref<engine::GameObject>> enemyProjectiles_;
};
