#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/DeletionType.h"
#include "game/enemies/EnemyBehaviourData.h"

// How the object of an enemy kind is built: its look, its body and the behaviour
// components its kind adds by class name (movements, attacks). Every enemy gets the
// shared parts (health, modifiers, state, looks) on top.
struct EnemyTemplateData {
  std::string sprite;       // the first picture, before the animator takes over
  std::string flashSprite;  // the silhouette shown during the hit flash
  float scale = 1.0f;       // of the whole object, before the random size step
  float colliderRadius = 0.4f;
  float mass = 1.0f;
  float drag = 4.0f;        // linear damping: how fast a push dies out
  std::vector<std::string> components;  // registered component classes
  EnemyBehaviourData behaviour;          // their tuning
  // A bar of its own above it (boss minions); `bossHealthbar` also shows it on the boss display.
  bool healthBar = false;
  bool bossHealthbar = false;

  void Visit(engine::Archive& a);
};

// An enemy kind ("Enemies/<Name>"): what the pools copy, what a kill is worth, and the base
// numbers that health, movement and attacks start from. Shared read-only.
class EnemyStatsData : public engine::Asset {
 public:
  static constexpr const char* kFolder = "Enemies";

  // The object template of the kind (member "template").
  EnemyTemplateData enemyTemplate;
  DeletionType deletionType = DeletionType::Everything;
  int expAmount = 1;
  bool affectedByHardMode = true;
  // One controller for every world, or one per world number.
  std::vector<engine::AssetRef<engine::AnimatorController>> animatons;
  bool isStatic = false;
  float moveSpeed = 1.0f;  // world units per second
  bool canBeKnockedBack = true;
  float maxHealth = 10.0f;
  float damage = 5.0f;
  bool canTargetSummons = true;
  bool hasAttackTimer = false;
  float range = 1.0f;            // compared with squared distances
  float hitTime = 0.3f;          // seconds from swing start to the hit
  float totalAttackTime = 0.6f;  // seconds of a whole swing
  bool hasSpecialData = false;
  int specialSpawnAmount = 1;    // enemies per group when the special spawner uses the kind

  void Visit(engine::Archive& a) override;

  // The prefab the pools copy: a fresh enemy object of this kind, named after the asset.
  // The asset must outlive every copy (assets live as long as the asset cache).
  engine::Prefab Template() const;
  // The controller for a world number: the only one, or the world's; nullptr when the kind
  // has no entry for that world.
  const engine::AnimatorController* ControllerFor(int worldNumber) const;

 protected:
  // Shared by the boss data, which reads these members first.
  void ReadEnemyMembers(engine::Archive& a);
};
