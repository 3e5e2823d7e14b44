#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Prefab.h"
#include "game/skills/TalentBase.h"

class Mod;
class Summon;

// The summon family's talent: the five level-up picks, Bob's and Matilda's hero flags, every
// living summoned unit of the run and the hooks that every summon caster and unit calls at
// spawn, attack and death. The run's summon state lives in statics, so the hooks answer
// (neutrally) even where no talent component exists; every run start puts them back.
class SummonTalent final : public TalentBase {
 public:
  static constexpr float kInspireStep = 0.5f;
  static constexpr float kInspirePlayerHealth = 1.25f;
  static constexpr const char* kInspireName = "Inspire";
  static constexpr float kRecruitmentStep = 0.25f;
  static constexpr float kBloodlustStep = 0.05f;
  static constexpr float kBloodlustMax = 2.0f;
  static constexpr const char* kGrandArmyName = "Summon Talent: Grand Army";
  static constexpr float kGrandArmyPerPoint = 0.01f;
  static constexpr int kGrandArmyPoints = 5;       // per unit
  static constexpr int kGrandArmyStormPoints = 1;  // per living storm
  static constexpr float kChargedUpChance = 0.25f;
  static constexpr float kChargedUpSize = 1.3f;
  static constexpr float kChargedUpMove = 1.5f;
  static constexpr float kChargedUpAttack = 0.5f;
  static constexpr float kCoalesceInterval = 3.0f;  // in-game seconds between batches of links
  static constexpr float kCoalesceChance = 0.5f;
  static constexpr float kSoundTheHornPerArcher = 0.1f;  // crit chance

  static engine::Color ChargedUpTint() { return {1.0f, 0.7f, 0.85f, 1.0f}; }

  static inline engine::Ref<SummonTalent> inst;
  // Picks.
  static inline float healthAndDurationMod = 1.0f;
  static inline float spawnSpeedAndDamage = 1.0f;
  static inline bool bloodlust = false;
  static inline int secondWindLives = 1;
  static inline std::shared_ptr<Mod> grandArmy;  // made at the first grand-army update
  // Every unit that went through the spawn hook and has not finally died, in spawn order.
  static inline std::vector<engine::Ref<Summon>> allSummons;
  static inline int grandArmyTotal = 0;
  // Hero flags, set at run start.
  static inline bool matildaChargedUp = false;
  static inline bool ionization = false;
  static inline bool coalesce = false;

  // The templates the hooks create (set on the component).
  engine::Prefab chargedUpParticle;
  engine::Prefab IonazationPrefab;
  engine::Prefab CoalescePrefab;
  float coalesceTimer = 0.0f;

  void SetData() override;
  // Summon-typed spells deal this much more.
  float GetDamage() override { return spawnSpeedAndDamage; }
  void OnPick(const std::string& name) override;

  // Casters divide their cooldowns by it.
  static float GetSpawnRate() { return spawnSpeedAndDamage; }
  // Casters multiply unit health and lifetime by it.
  static float GetHealthAndDuration() { return healthAndDurationMod; }
  // The lives of a unit being enabled.
  static int GetLives() { return secondWindLives; }
  static int GetSummonAmount(int maxAmount);

  // After a caster placed `summon`: the charged-up roll (size, move and attack factors and the
  // tint; 1, 1, 1 and white without it), its ion ring, its place in the list and its
  // grand-army points.
  static void OnSpawn(Summon& summon, float& sizeMod, float& MSMod, float& ASMod, engine::Color& color);
  // Bloodlust: +0.05 per attack, within [1, 2].
  static void OnAttack(float& attackSpeedMod);
  // One life less. False: revived with half of `maxHealth` in `health` (an even draw while
  // a life is left). True: dead, and gone from the list with its grand-army points.
  static bool OnDeath(int& lives, Summon& summon, float& health, float maxHealth, float damage);

  // With soundTheHorn, every hit's crit chance rises by 0.1 per living hero archer.
  static void SetBob(bool soundTheHorn);
  static void SetMatilda(bool chargedUp, bool ionazation, bool coalesce);

  static void ResetStatics();

  // Each frame: the general set bonus's step, then the lightning links.
  void Update() override;
  void OnDestroy() override;

 private:
  static void UpdateGrandArmy();
  static int GrandArmyPoints(const Summon& summon);
  void SpawnLinks();
};
