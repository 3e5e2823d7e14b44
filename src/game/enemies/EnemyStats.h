#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/interfaces/IEnemyHealth.h"

class EnemyEffects;
class EnemyModManager;
class EnemyStatsData;
class IKnockback;
class SkillData;

// The health of one enemy (bosses derive from it). Every hit a spell delivers becomes lost
// health, a damage number, a sound, a short flash and maybe a push; the enemy's end is
// announced through the death callback that the spawner hands over at each activation: a
// kill (Die) or a silent removal (HardDelete). It also builds, once per enemy object, the
// parts its other components share, and answers the enemy's damage, speed and maximum
// health from its kind, its own modifiers and the run-wide factors. Timers run in in-game
// seconds.
class EnemyStats : public engine::Component, public IEnemyHealth {
 public:
  // (kind, enemy, removed): removed is true for a silent removal, false for a kill.
  using DeathCallback = std::function<void(const EnemyStatsData&, EnemyStats&, bool)>;

  static constexpr float kOutsideTime = 6.0f;   // in-game seconds out of range before removal
  static constexpr float kFlashTime = 0.1f;
  static constexpr float kHitKnockback = 7.0f;
  static constexpr float kHitKnockbackTime = 0.1f;

  const EnemyStatsData* data = nullptr;  // the kind (set by the template); outlives the enemy
  float health = 0.0f;
  float hardModeMaxHealthMod = 1.0f;
  float maxHealthMod = 1.0f;
  float startScale = 1.0f;
  bool dead = false;
  float speed = 1.0f;  // the enemy's MoveSpeed total
  engine::Color hitColor = engine::Color::white();  // the biome's, in 8-bit steps
  // The flash look: a silhouette over the sprite, shown in hitColor during a flash.
  engine::Ref<engine::SpriteRenderer> whiteMaterial;
  bool outside = false;
  float outsidetimer = 0.0f;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<EnemyModManager> modManager;
  engine::Ref<EnemyEffects> effects;
  engine::Ref<IKnockback> knockback;  // looked up at creation; may be absent
  std::unique_ptr<EnemyComponentCollector> components = std::make_unique<EnemyComponentCollector>();
  // Raised by every kill, never by a removal.
  engine::Event<> OnDeadTrigger;
  DeathCallback onDead;  // set at each activation
  int activations = 0;  // raised at each activation: tells one pool life from the next
  float whiteTimer = 0.0f;

  const EnemyStatsData* Data() const { return data; }

  // --- IEnemyHealth ---------------------------------------------------------------------
  float GetHealthPercentage() final;
  // Ignored (false) on a dead enemy or one without health left. Throws for a hit without
  // skill data, after its number was shown and before health changes.
  bool TakeDamage(SpellHitData& hit) override;

  // Activation from the pool, after placing: health from the current factors, and the
  // callback that hears this life's end.
  void OnSetActive(DeathCallback deathCallback);
  // A share of maximum health, without factors, critical hits or push.
  virtual bool TakePercentageDamage(float percentage, const SkillData* skill);
  // Kills at once whatever health is left, showing `text` (no guard: a dead enemy stays dead).
  virtual bool InstantDeath(const SkillData* skill, std::string_view text, engine::Color color);
  virtual void UpdateHealth() {}
  // The kill: once per life.
  virtual void Die();
  // A silent removal: no kill, no death steps. Ignored when the kind is exempt from this
  // kind of removal, or while the enemy's scene is unloading.
  void HardDelete(bool bossFire);
  // Told by the registry's on-screen area; `isBoss` answers false for ordinary enemies.
  virtual void SetOutisde(bool isOutside, bool& isBoss);
  virtual void SetMaxHealthMod();
  virtual float GetMaxHealth();

  float GetDamage() const;
  // The MoveSpeed total times the run-wide speed factor; movements multiply the kind's speed.
  float GetSpeed() const;
  void SetSpeed(float s) { speed = s; }
  // The factor on every spell hit: the player's damage, the enemy's damage taken and the
  // dangerous game, over its armour.
  float GetDamageTaken() const;
  void TurnWhite();
  void WhiteTimer();
  void OnUpdateBiomeData();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 protected:
  bool SceneLoaded() const;
  void SetFlash(bool on);
  // The shared creation of every enemy object.
  void Create();

 private:
  bool flashShown_ = false;  // the flash silhouette is up (its object starts off)
  // Two of `components`' parts, which live as long as this: read every frame.
  EnemyColor* color_ = nullptr;
  EnemyStatusManager* status_ = nullptr;
};
