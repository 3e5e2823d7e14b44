#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Summon.h"

// A portal: first a gate that enemies which may change target go for, losing one blow's worth
// of health to every strike however hard; after its opening time a demon comes out that no
// enemy can hurt and fires rings of bouncing bolts until its time runs out. A final demon also
// blasts everything within 10 with its first volley and every fifth after. Times are in-game
// seconds.
class Portal final : public Summon, public IFriendlyHealth {
 public:
  using DeathCallback = std::function<void(Portal&)>;

  static constexpr float kBarHigh = 2.4f;  // the bar's place over the demon
  static constexpr float kBurstRadius = 10.0f;
  static constexpr float kBurstForce = 15.0f;
  static constexpr float kBurstTime = 0.75f;
  static constexpr float kBurstDamage = 2.0f;  // times a bolt
  static constexpr float kBurstShown = 0.5f;
  static constexpr int kBurstEvery = 5;  // volleys

  engine::Ref<engine::GameObject> portalPortal;  // the gate's picture
  engine::Ref<engine::SpriteRenderer> durationBar;
  engine::Ref<engine::Transform> barParent;
  engine::Prefab demonBolt;
  std::string finalAnimator;  // the final form's animator controller
  engine::Ref<engine::AudioSource> audioSource;
  std::string spawnAudio;  // the demon's appearance
  engine::Ref<engine::GameObject> finalExplosion;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::CircleCollider2D> col;

  float timer = 0.0f;
  float duration = 0.0f;
  float timeToSpawn = 0.0f;
  float damage = 0.0f;
  float attackSpeed = 1.0f;  // seconds between volleys
  float speed = 0.0f;
  int bounces = 0;
  int projectiles = 0;
  int health = 0;
  int maxHealth = 0;
  float attackTimer = 0.0f;
  bool transformed = false;
  int finalCounter = 0;  // volleys to the next burst
  engine::Vector2 startScale{1.0f, 1.0f};
  DeathCallback onDeath;

  void SetData(float duration, float timeToSpawn, int bounces, int projectiles, float damage, float attackSpeed,
               float size, int health, DeathCallback onDeath, bool final, float speed,
               std::function<void()> attackSound, engine::Color color);
  void SetFinal();
  // An enemy's blow: the gate loses one health whatever its strength, the demon nothing. True
  // when the gate fell at it, revived or not.
  bool TakeDamage(float amount) override;

  void Awake() override;
  void Update() override;
  // The gate draws enemies that come near.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void TurnIntoDemon();
  void Volley();
  void FinalBurst();
  void Die();
  void RefreshBar();
  engine::Routine ShowExplosion();

  bool dead_ = false;  // its destruction is on its way
};

// A demon's bolt: flies straight and spinning, and at each enemy it hits turns to a random
// heading; spent after its hits or 10 seconds. It never strikes the enemy it has just hit.
class DemonBolt final : public Summon, public ISpellDestroy {
 public:
  static constexpr float kSpin = 500.0f;  // degrees per second
  static constexpr float kLife = 10.0f;

  engine::Ref<Portal> portal;
  float damage = 0.0f;
  float speed = 0.0f;
  int bounces = 0;  // hits left
  engine::Ref<engine::Transform> sprite;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::Collider2D> enemyJustHit;
  float timer = 0.0f;

  void Init(float damage, float speed, int bounces, Portal* portal);
  void Destroy() override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool gone_ = false;
};
