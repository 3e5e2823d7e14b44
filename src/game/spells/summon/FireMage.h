#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Summon.h"

class EnemyStats;

// A fire mage: wanders round the hero for its lifetime and at every attack throws a series of
// fireballs at the closest enemy, standing still while it casts. A final mage throws three at
// a time, 20 degrees apart. Enemies neither chase nor hurt it. Times are in-game seconds.
class FireMage final : public Summon {
 public:
  using DeathCallback = std::function<void(FireMage&)>;

  static constexpr float kMoveSpeed = 2.0f;
  static constexpr float kCastPace = 2.6f;   // animator speed at an attack every second
  static constexpr float kWindUp = 0.1f;     // of a shot, at animator speed 1
  static constexpr float kFinalFan = 20.0f;  // degrees between a final mage's fireballs
  static constexpr float kArrived = 1.0f;    // a walk target this near is reached
  static constexpr int kFarthestStroll = 4;  // walk targets lie 1 to this far from the hero

  engine::Prefab fireBallPrefab;
  engine::Ref<engine::SpriteRenderer> durationBar;
  engine::Ref<engine::Transform> healthBarParent;
  std::string finalAnimation;  // the final form's animator controller
  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::Rigidbody2D> rb;
  float timer = 0.0f;  // age
  float damage = 0.0f;
  float attackSpeed = 1.0f;  // seconds between attacks
  float explosionSize = 1.0f;
  float duration = 0.0f;
  float speed = 0.0f;  // of its fireballs
  int projectiles = 1;  // shots an attack
  int burnApplied = 0;
  float moveSpeed = kMoveSpeed;
  DeathCallback onDead;
  engine::Vector2 target;  // where it walks to
  float attackTimer = 0.0f;
  bool inAttack = false;

  void Init(float damage, float attackSpeed, float size, float duration, float speed, int projectiles, int burnApplied,
            DeathCallback onDead, bool final, std::function<void()> attackSound, engine::Color color);
  void SetFinal();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine Cast();
  void Throw(engine::Vector3 at);
  void PickWalkTarget();
  void Face(float x);
  void Die();
  void RefreshBar();
  void AnimatorSpeed(float s);
};

// A fire mage's fireball: flies straight along its up axis and bursts on the first enemy it
// touches, hurting everything within its blast radius. The burn goes to the struck enemy
// alone, or, when that enemy was burning already, to every enemy the blast leaves alive.
class FireBall final : public Summon, public ISpellDestroy {
 public:
  static constexpr float kLifetime = 10.0f;

  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;
  engine::Ref<engine::GameObject> trail;
  engine::Ref<engine::GameObject> finalTrail;
  engine::Ref<FireMage> mage;
  float damage = 0.0f;
  float size = 1.0f;  // blast radius
  float speed = 0.0f;
  int burnApplied = 0;
  float life = 0.0f;
  bool isDestroyed = false;

  void Init(float damage, int burnApplied, float size, float speed, FireMage* mage, bool final);
  // The blast: one hit on every enemy within `size`, burning the survivors when `applyBurn`.
  void Explode(bool applyBurn);
  // One enemy's hit, `multiplier` times the damage; true when it killed.
  bool Single(engine::GameObject& enemy, float multiplier, bool applyBurn);
  void Destroy() override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
