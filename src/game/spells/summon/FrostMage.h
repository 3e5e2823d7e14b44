#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Summon.h"

// A frost mage: stands where it was placed for its lifetime and pulses over its circle at a
// steady interval; every enemy inside takes damage that falls off with distance (one and a
// half times the damage close by, half at the edge) and, surviving, chill stacks. A final
// mage also sends a frost nova with its first pulse and every fifth after. Enemies neither
// chase nor hurt it. Times are in-game seconds.
class FrostMage final : public Summon {
 public:
  using DeathCallback = std::function<void(FrostMage&)>;

  static constexpr float kPulseDelay = 0.35f;  // from the cast to the blow, whatever the rate
  static constexpr float kNear = 1.5f;         // full falloff factor within this distance
  static constexpr int kNovaEvery = 5;         // pulses

  engine::Ref<engine::SpriteRenderer> durationBar;
  engine::Ref<engine::CircleCollider2D> col;
  engine::Prefab finalPrefab;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // the final form's animator controller
  engine::Ref<engine::Animator> explosion;
  engine::Ref<engine::Animator> explosion2;
  float damage = 0.0f;
  float duration = 0.0f;
  float attackSpeed = 1.0f;  // seconds between pulses
  int chillApplied = 0;
  int finalCounter = 0;  // pulses to the next nova
  DeathCallback onDead;
  std::vector<engine::Ref<engine::Collider2D>> enemiesInRange;  // in order of entry
  float timer = 0.0f;        // age
  float attackTimer = 0.0f;  // to the next pulse

  void Init(float damage, float attackSpeed, float duration, float size, int chillApplied, DeathCallback onDead,
            bool final, std::function<void()> attackSound, engine::Color color);
  // The pulse's damage at the enemy's distance; without one, the plain damage.
  float GetDamage(const engine::GameObject* enemy) const;

  void Update() override;
  void OnHitAfter(SpellHitData& hit) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  engine::Routine Pulse();
  void Nova();
  void Die();
  void RefreshBar();
  static bool Showing(const engine::Animator* picture);
  static void HideWhenDone(engine::Animator* picture);
};

// A final frost mage's nova: a ring that grows over five in-game seconds (held while the game
// is paused) to a radius of 27 and hits every enemy it reaches once, for five times the
// mage's damage, chilling those that survive.
class FrostMageFinal final : public Spell {
 public:
  static constexpr float kGrowth = 5.0f;    // seconds
  static constexpr float kRadius = 26.99f;  // added to the start radius
  static constexpr float kStart = 0.01f;
  static constexpr float kDamageFactor = 5.0f;
  static constexpr float kPaused = 0.1f;    // engine time scales below this are a paused game
  static constexpr int kRingParticles = 180;

  engine::Ref<engine::CircleCollider2D> col;
  engine::Ref<engine::ParticleSystem> ps;
  float damage = 0.0f;
  int chillAmount = 0;
  std::vector<engine::Ref<engine::GameObject>> hitAlready;

  void Init(float damage, int chillAmount, const SkillData* skillData);

  void OnHitAfter(SpellHitData& hit) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Grow();
};
