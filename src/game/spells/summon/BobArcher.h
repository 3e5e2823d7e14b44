#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Summon.h"

// One of Bob's hero archers: stands by the hero and shoots arrows at the closest enemy at a
// steady interval. Enemies that touch it may go for it instead of the hero; each of their
// blows costs it a second of life. With glory its kills lengthen its life towards twice the
// base. Times are in-game seconds.
class BobArcher final : public Summon, public IFriendlyHealth {
 public:
  using DeathCallback = std::function<void(BobArcher&)>;

  static constexpr float kDrawTime = 0.1f;     // from the draw to the loose
  static constexpr int kShotsPerArrow = 15;    // the learning curve: one more arrow every 15 shots
  static constexpr float kFan = 15.0f;         // degrees between arrows
  static constexpr float kArrowSpeed = 10.0f;  // before the talents' speed factor
  static constexpr float kGloryRate = 0.05f;   // per kill, towards twice the life
  static constexpr float kBlow = 1.0f;         // seconds of life an enemy's blow costs

  engine::Prefab arrowPrefab;
  engine::Ref<engine::SpriteRenderer> healthBar;
  std::string onShoot;  // sound clips
  std::string onSpawn;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> ar;
  float damage = 0.0f;
  float attackSpeed = 1.0f;  // seconds between shots
  float duration = 0.0f;     // base lifetime
  float durationTimer = 0.0f;  // age, plus a second a blow
  float attackTimer = 0.0f;
  bool learningCurve = false;
  bool glory = false;
  bool bullseye = false;
  bool bestFriend = false;
  int extraDurationStacks = 0;  // kills counted by glory
  int shotsFired = 0;
  DeathCallback onDead;

  void Init(bool learningCurve, float damage, float attackSpeed, float duration, DeathCallback onDead, bool bullseye,
            bool glory, bool bestFriend);
  // The lifetime: the base with no kills, nearing twice the base as glory's kills add up.
  float Duration() const;
  // Arrows a shot: with the learning curve one more every 15 shots.
  int GetProjectiles() const;
  // An enemy's blow: a second of life whatever its damage; true when that ends it.
  bool TakeDamage(float amount) override;

  void Awake() override;
  void Update() override;
  // An enemy that touches it may take it as its target (and keeps it).
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine Shoot();
  void Die();
  void RefreshBar();

  bool dead_ = false;  // its destruction is on its way
};

// A hero archer's arrow: flies straight for up to five seconds and hits up to its piercing
// (at least one enemy). With bullseye an enemy at a quarter of its health or less dies
// outright.
class BobArcherArrow final : public Summon, public ISpellDestroy {
 public:
  static constexpr float kLifetime = 5.0f;
  static constexpr float kBullseye = 0.25f;  // of the enemy's health

  engine::Ref<BobArcher> archer;
  float damage = 0.0f;
  float speed = 0.0f;
  int piercing = 1;  // enemies left to hit
  bool bullsEye = false;
  bool isDestroyed = false;
  float life = 0.0f;

  void Init(float damage, float speed, int piercing, BobArcher* archer, bool bullseye);
  void Destroy() override;
  // The kill events, then a kill for its archer's glory.
  void OnKill(SpellHitData& hit) override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
