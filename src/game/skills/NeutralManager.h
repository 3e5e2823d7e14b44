#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/run/helpers/Published.h"
#include "game/skills/CritType.h"
#include "game/skills/ITalent.h"

class Mod;
class SpellHitData;

// The player's critical-hit numbers for the run (a component on the player object): chance
// and damage factor, each the base value plus every registered hook, the rare super-critical
// hit, the neutral level-up picks (stat boosts and three small on-hit effects) and the extra
// count that every spell adds to its projectiles. Without a manager the statics answer the
// base values with the hooks and change nothing.
class NeutralManager final : public Published<NeutralManager>, public ITalent {
 public:
  static constexpr float kBaseCritChance = 0.1f;
  static constexpr float kBaseCritDamageMod = 2.0f;
  static constexpr float kSuperCritChance = 0.1f;
  static constexpr float kSuperCritFactor = 5.0f;

  // Hooks take the hit, or null when asked outside a hit (answer the hit-independent part).
  using CritHook = std::function<float(const SpellHitData*)>;
  using CritAction = std::function<void(SpellHitData&)>;
  // Emptied at every run start, so no hook of an earlier run survives.
  static inline std::vector<CritHook> OnGetCritChance;
  static inline std::vector<CritHook> OnGetCritDamage;
  static inline std::vector<CritAction> OnCrit;

  float baseCritChance = kBaseCritChance;
  float baseCritDamageMod = kBaseCritDamageMod;
  bool heavyArmour = false;
  bool chad = false;
  int extraAmount = 0;  // scene data
  // The picks' stat modifiers, registered with the player's modifiers once the scene started.
  std::shared_ptr<Mod> damage, damageReduction, size, speed, attackSpeed, range, moveSpeed, xpRange, xpRate;

  NeutralManager();

  static float GetCritChance(const SpellHitData* hitData);
  static float GetCritDamage(const SpellHitData* hitData);
  static float CritChance() { return GetCritChance(nullptr); }
  static float CritDamageMod() { return GetCritDamage(nullptr); }
  static void ChangeCritAmount(float amount);
  static void ChangeCritDamageAmount(float amount);
  static int ExtraAmount();
  // The roll of a hit record being built: with the critical chance, maybe super critical
  // (x5), the OnCrit actions, then x the critical damage factor; otherwise NoCrit, unchanged.
  static CritType Crit(SpellHitData& hitData);
  // The factor of damage the player takes: 0.5 on a successful roll with heavy armour, else 1.
  static float CriticalBlock();
  static void BobSetup(bool powerUp, bool heavyArmour, bool physicalMaster, bool moreSpikes, bool chad);

  // A neutral pick by name (any case); an unknown name changes nothing.
  void OnPick(const std::string& name) override;

  // Publishes the manager and answers Bob's talents (BobSetup) for the run.
  void Awake() override;
  void OnDestroy() override;
  void Start() override;

 private:
  static CritType Chad(SpellHitData& data);
};
