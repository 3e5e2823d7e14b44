#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/interfaces/IEnemyRange.h"

namespace engine {
class SpriteRenderer;
}
class EnemyState;
class EnemyStats;

// What the archer and the desert shooter share: the player's range (the enemy stands still,
// "Idle", while the player is in it), a shot timer that keeps running down while the player
// is away (so the first shot comes at once), and the shoot point. Timers are in-game
// seconds; every value of one life is cleared when the enemy is enabled again.
class RangedAttack : public engine::Component, public IEnemyRange {
 public:
  float attackSpeed = 3.0f;  // seconds between shots
  engine::Ref<engine::Transform> shootPoint;  // a child "ShootPoint", made at creation
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<EnemyStats> stats;
  float timer = 0.0f;
  bool inRange = false;
  bool inShot = false;

  // Ignored while the enemy is inactive.
  void SetInRange(bool inRange) override;
  bool CanTrigger() override;
  float GetDamage() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 protected:
  // Starts one shot; it sets inShot while it runs.
  virtual void Shoot() = 0;
  EnemyState* State() const;
  // A frozen or stunned shooter ("Frozen" or "Stun" on its state stack) starts no shot; its
  // timer still runs down.
  bool Disabled() const;
  // The angle in degrees of the way from the player to the shoot point.
  float AngleFromPlayer() const;
  engine::Vector3 ShootPosition() const;
  // The projectile template of the kind.
  engine::Prefab projectile;
};
