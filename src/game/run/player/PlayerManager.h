#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"

class Mod;
class PlayerExperience;
class PlayerModManager;
class PlayerHealth;
class PlayerStaticData;
class WTG_HeroData;

// The facade the rest of the run calls to set the player up, hurt, heal and shield it,
// push enemies back, respawn it and grant experience. The statics act on the published
// player and do nothing (or answer 0) without one.
class PlayerManager final : public Published<PlayerManager>, public IFriendlyHealth {
 public:
  static constexpr float kKnockbackRadius = 4.0f;
  static constexpr float kKnockbackStrength = 15.0f;
  static constexpr float kKnockbackTime = 0.75f;
  static constexpr float kRespawnHeal = 0.5f;  // of maximum health


  engine::Ref<PlayerExperience> experience;
  engine::Ref<PlayerModManager> modManager;
  engine::Ref<PlayerHealth> health;
  engine::Ref<PlayerStaticData> staticData;

  // What the run took from its hero at Initialize: the level and the nine stat multipliers
  // (base stats with the rings), indexed by ItemStatTypes.
  static constexpr size_t kHeroStats = 9;
  int heroLevel = 0;
  std::array<float, kHeroStats> heroStats{};

  // Sets the player up for the hero: look, experience curve (`linXP` is its linear term),
  // critical numbers, prestige and hero-stat modifiers, maximum and start health, damage
  // and experience multipliers. Once per run.
  static void Initialize(const WTG_HeroData& heroData, float linXP);
  // Grants experience into the bank; the XpRate total counts more the later the run is
  // (none before 120 s of game time, fully from 480 s).
  static void GetExperience(float amount);
  // The factor by which XpRate's effect counts at a game time.
  static float XpRateWeight(float gameTime);

  // Every enemy hit: damage x DamageTaken / Armour reaches the health. True when it killed.
  bool TakeDamage(float damage) override;
  static bool TakeDamageStatic(float amount);
  static float Heal(float amount);
  static float HealPercent(float percent);
  static void GainShield(float amount);
  static float ConsumeShield();
  static void SetMaxHealth(const std::string& id, float amount);
  float HealthPercentage() const;
  // Pushes every enemy within 4 units away from the player.
  static void Knockback();
  // Brings the player back with half of its maximum health and a short protection.
  static void Respawn();

  void Awake() override;

 private:
  std::vector<std::shared_ptr<Mod>> startMods_;
};
