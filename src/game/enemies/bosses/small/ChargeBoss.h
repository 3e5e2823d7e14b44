#pragma once
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "game/enemies/bosses/patterns/ContactStrike.h"
#include "game/enemies/interfaces/IEnemyRange.h"
#include "game/enemies/interfaces/IExternalForce.h"

class EnemyStats;

// A chaser that, with the player in range and its cooldown run out (10 in-game seconds from
// each charge's start), backs away for 2 s, then dashes at the player for 1 s at six times its
// speed, passing through bodies; the first touch of a dash hurts the player for twice its
// damage. It strikes on touch too. Its own movement: the template carries no walker.
class ChargeBoss : public engine::Component, public IEnemyRange, public IExternalForce {
 public:
  static constexpr float kCooldown = 10.0f;
  static constexpr float kBackOff = -0.7f;
  static constexpr float kDash = 6.0f;
  static constexpr float kPullShare = 0.6f;
  static constexpr float kTiny = 1e-5f;
  static constexpr StrikeValues kStrike{0.4f, 10.0f, 0.4f};

  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<EnemyStats> stats;
  engine::Vector2 moveDirection;
  float moveSpeed = 3.0f;
  engine::Ref<engine::Collider2D> playerCol;
  engine::Ref<engine::Collider2D> triggerCol;
  int chargeLayer = 0;  // what the boss passes through while dashing
  int normalLayer = 0;
  engine::Ref<engine::GameObject> rangeIndicator;
  engine::Ref<engine::AudioSource> chargeUp;
  engine::Ref<engine::AudioSource> dash;
  engine::Ref<engine::AudioSource> slå;
  float chargeTimer = 0.0f;
  bool inCharge = false;
  bool takenChargeDamage = false;
  float moveSpeedMod = 1.0f;
  bool externalForce = false;
  engine::Ref<engine::Transform> externalForceTarget;
  float externalForceMod = 0.0f;
  ContactStrike strike;

  bool CanTrigger() override { return chargeTimer <= 0.0f; }
  void SetInRange(bool inRange) override;
  engine::Vector2 GetExternalForce(float speed) override;
  void SetExternalForce(engine::Transform& target, float mod) override;
  void RemoveExternalForce() override;
  float GetSpeed() const;
  float GetDamage(float mod) const;
  // The dash trigger met `other` (told by the trigger's own object).
  void OnDashTouch(engine::Collider2D* other);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

 protected:
  // What the samurai changes.
  virtual float Cooldown() const { return kCooldown; }
  virtual float DashDamageFactor() const { return 2.0f; }
  virtual engine::Routine Charge();
  // Called by each dash of `DashOnce` as it starts moving.
  virtual void OnDashStart() {}
  // Everything of the charge but its sounds and strike: the body, the dash trigger, the
  // colliders' layers and the range indicator.
  void SetUpCharge();
  // A physics step of the chase at `speed`: at the player as the state allows, plus the pull,
  // facing the way it goes.
  void Chase(float speed);
  // The physics colliders as a dash or the chase wants them, with the range indicator.
  void SetDashing(bool dashing);
  // The colliders alone.
  void SetDashColliders(bool dashing);
  // A pull at its own strength toward its target, whatever the boss's speed (the samurais').
  engine::Vector2 BarePull() const;
  void Face(engine::Vector2 v);
  engine::Vector2 ToPlayer() const;
  engine::Vector2 Unit(engine::Vector2 v) const;
  class EnemyState* State() const;
  // Claims on the boss's state stack, and a stop, as its routines make them.
  void Enter(int state, std::string_view id);
  void Leave(std::string_view id);
  void Halt();
  // One dash of the samurais' series: it aims at the player for 0.4 ("Charge" as `aimState`),
  // dashes at its speed for 0.5 ("Dash" as `dashState`), and recovers for 0.2 ("Attack") with
  // `slash`; the dash may hurt once. With `colliders` the dash's colliders last the dash alone.
  engine::Routine DashOnce(int aimState, int dashState, engine::Ref<engine::AudioSource> slash, bool colliders);
};

// The trigger of a charging boss's dash, on its own child so that no other trigger of the boss
// is taken for it.
class BossDashHit final : public engine::Component {
 public:
  engine::Ref<ChargeBoss> boss;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
