#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Vignette;
}  // namespace engine
class Mod;

// The player's health and shield: named multipliers of maximum health, a cap on health,
// the bars over the player, the screen-edge vignette, and the hit, death and respawn
// sequences. Maximum health = 100 x startHealthMod x the product of the named multipliers.
// Timing: the hit protection lasts 0.2 in-game seconds, the vignette flash 0.2 scaled
// seconds, the respawn protection 4 scaled seconds; the respawn screen follows a death after
// 0.8 real seconds (the run is paused then).
class PlayerHealth final : public engine::Component {
 public:
  static constexpr float BASE_MAX_HEALTH = 100.0f;
  static constexpr float INVIS_DURATION = 0.2f;       // in-game seconds
  static constexpr float kFlashSeconds = 0.2f;        // scaled seconds
  static constexpr float kDeathDelay = 0.8f;          // real seconds
  static constexpr float kRespawnSeconds = 4.0f;      // scaled seconds
  static constexpr float kBarWidth = 1.375f;          // world units
  static constexpr float kBarHeight = 0.1875f;

  float health = 0.0f;
  float shield = 0.0f;
  float startHealthMod = 1.0f;
  float healthCapMod = 1.0f;
  std::map<std::string, float> maxHealthMods;  // by id
  bool invis = false;
  bool respawnInvis = false;
  // (health fraction, healed) after every change.
  engine::Event<float, bool> OnHealthChange;

  // Presentation (scene data).
  engine::Ref<engine::GameObject> healthBarParent;
  engine::Ref<engine::SpriteRenderer> healthBar;
  engine::Ref<engine::SpriteRenderer> shieldBar;
  engine::Ref<engine::GameObject> deathExplosion;
  engine::Ref<engine::Vignette> vignette;
  // 0 full health, 1 hit flash, 2 no health.
  std::array<engine::Color, 3> vignetteColors{engine::Color(0, 0, 0, 0.35f), engine::Color(1, 0, 0, 0.8f),
                                              engine::Color(0.6f, 0, 0, 0.7f)};
  engine::Ref<engine::AudioSource> deathAudio;
  engine::Ref<engine::AudioSource> respawnAudio;
  int respawnLayer = 0;  // layers the collider ignores while respawn-protected

  float MaxHealth() const;
  float HealthPercentage() const;
  // The product of the named multipliers, times startHealthMod when asked.
  float GetMaxHealthMod(bool includeStartHealthMod) const;

  // Sets the start multiplier and fills health to the cap.
  void Init(float startHealthMod);
  // Sets or adds a named multiplier. Above 1 it also heals (amount - 1) x the maximum
  // before the change; health is then kept within the new cap.
  void SetMaxHealthMod(const std::string& id, float amount);
  void SetHealthCapMod(float mod);

  // A hit of `amount` (already scaled by the damage taken and armour of the facade). Ignored
  // (false, nothing happens) while protected, while a holy shield takes it or once the run
  // is over; true when it killed.
  bool TakeDamage(float amount);
  // Health += amount within [0, cap]; tells the listeners and shows the number. 0 and
  // non-finite amounts change nothing.
  void ChangeHealth(float amount, bool crit);
  // Returns the amount healed (0 when a set bonus blocks healing; respawn heals are never
  // blocked). With `percent`, amount is a fraction of maximum health.
  float Heal(float amount, bool percent, bool respawn, bool crit);
  void GainShield(float amount);
  float ConsumeShield();
  // Lets the shield absorb what it can of `amount`; `amount` becomes the rest.
  void ShieldDamage(float& amount);

  // Adds the listener, then tells every listener the current fraction (healed = true).
  void AddOnChangeHealthListener(std::function<void(float, bool)> listener);
  void UpdateHealthBar();
  // The vignette's colour for the current health: colour 0 at full health, colour 2 at none.
  engine::Color HealthColor() const;

  // Starts the respawn sequence (the facade heals afterwards).
  void StartRespawn();

  void Awake() override;

 private:
  engine::Routine VignetteFlash();
  engine::Routine Invulnerability();
  engine::Routine Death();
  engine::Routine RespawnSequence();
  void ClampHealth();
  void SetSpriteTint(engine::Color color);

  engine::Coroutine flash_;
  std::shared_ptr<Mod> respawnMovement_;
};
