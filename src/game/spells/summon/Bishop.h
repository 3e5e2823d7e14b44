#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Summon.h"

// A bishop: wanders round the hero for its lifetime and at every attack throws a fan of holy
// bolts, 15 degrees apart, at the closest enemy; the bolts pass through what they hit and bless
// it. A final bishop also casts a full ring with its first attack and every third after.
// Enemies neither chase nor hurt it. Times are in-game seconds.
class Bishop final : public Summon {
 public:
  using DeathCallback = std::function<void(Bishop&)>;

  static constexpr float kMoveSpeed = 2.0f;
  static constexpr float kFan = 15.0f;       // degrees between bolts
  static constexpr float kCastPace = 1.3f;   // animation speed at an interval of 1 s
  static constexpr float kCastStep = 0.3f;   // of a cast, before and after the bolts leave
  static constexpr int kRingExtra = 12;      // bolts of a ring beyond the fan's
  static constexpr float kRingStep = 0.02f;  // seconds between a ring's bolts
  static constexpr int kRingEvery = 3;       // attacks
  static constexpr float kNear = 1.0f;       // a walk target this close is reached

  engine::Prefab projectilePrefab;
  engine::Ref<engine::SpriteRenderer> durationBar;
  engine::Ref<engine::Transform> healthBarParent;
  std::string finalAnimation;  // the final form's animator controller
  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::Rigidbody2D> rb;
  float damage = 0.0f;
  float attackSpeed = 1.0f;  // seconds between attacks
  float duration = 0.0f;
  float speed = 0.0f;  // of its bolts
  int projectiles = 0;
  float moveSpeed = kMoveSpeed;
  DeathCallback onDead;
  engine::Vector2 target;
  engine::Vector2 startscale{1.0f, 1.0f};
  float size = 1.0f;
  float timer = 0.0f;        // age
  float attackTimer = 0.0f;  // to the next attack
  bool inAttack = false;
  int finalCounter = 0;  // attacks to the next ring
  std::function<void()> finalSound;

  void Init(float damage, float attackSpeed, float size, float speed, float duration, int projectiles,
            DeathCallback onDead, bool final, std::function<void()> attackSound, std::function<void()> finalSound,
            engine::Color color);
  void SetFinal();
  // The heading of bolt `i` of a fan of `n` aimed at `aim` degrees.
  static float FanAngle(int i, int n, float aim) {
    return (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * kFan + aim;
  }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine Cast();
  engine::Routine Ring();
  void Throw(float angle);
  void PickTarget();
  void Face(float dx);
  void Die();
  void RefreshBar();

  bool dead_ = false;
};

// A holy bolt: flies straight along its own up axis for 10 seconds, striking and blessing every
// enemy it passes through.
class BishopProjectile final : public Summon, public ISpellDestroy {
 public:
  static constexpr float kLife = 10.0f;
  static constexpr float kFinalGrowth = 1.2f;

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::Transform> child;  // the picture whose angle the particles follow
  engine::Ref<engine::SpriteRenderer> finalSprite;
  engine::Ref<Bishop> bishop;
  float damage = 0.0f;
  float speed = 0.0f;

  void Init(float damage, float speed, Bishop* bishop, bool final);
  void Destroy() override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Life();
  bool gone_ = false;
};
