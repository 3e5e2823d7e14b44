#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Arrow;
class BoomerangBase;
class Mod;
class Radial;
class SetBonusBase;
class SkillData;
namespace engine {
class GameObject;
}

// The effect holders of the family set bonuses; like the element ones, each SetSetBonus
// ignores null and foreign bonus objects, and the run-start reset switches everything off.

class SetBonusMissile {
 public:
  static constexpr int kRangerEvery = 40;
  static constexpr int kRangerPiercing = 1000;
  static constexpr float kRangerDamage = 150.0f;
  static constexpr float kRangerSpeed = 12.0f;
  static constexpr float kRangerSize = 3.0f;  // x the player's Size total

  static inline int rangerAmount = 0;
  static inline const SkillData* rangerSkillData = nullptr;
  static inline float archerMod = 1.0f;
  static inline bool astronomerSetBonus = false;

  static void SetSetBonus(SetBonusBase* bonus);
  static bool AstronomerSetBonus() { return astronomerSetBonus; }
  static float ArcherMod() { return archerMod; }
  // Each missile or rebound activation; every 40th fires a ranger arrow at the closest enemy.
  static void OnShootRangerSetBonus(const std::string& id);
  static void RemoveArrow(Arrow& arrow);
  static void ResetStatics();
};

class SetBonusOrbital {
 public:
  static constexpr float kScientistPhase = 10.0f;  // in-game seconds

  static inline bool voltarch = false;
  static inline int scientistMod = 1;
  static inline bool scientist = false;
  static inline float scientistTimer = 0.0f;

  static void SetSetBonus(SetBonusBase* bonus);
  static int Voltarch() { return voltarch ? 2 : 1; }
  static int Scientist() { return scientistMod; }
  // The scientist's rhythm: 2 for 10 in-game seconds, 1 for 10, repeating.
  static void Update(float deltaTime);
  static void ResetStatics();
};

class SetBonusRadial {
 public:
  static constexpr float kDoomsayerChance = 0.5f;

  static inline bool biologist = false;
  static inline bool doomsayerSet = false;
  // Hears each strike point the biologist bonus breeds an ally at (the run's spawner breeds it).
  static inline std::function<void(Radial* radial, engine::Vector3 position)> onBiologistSpawn;

  static void SetSetBonus(SetBonusBase* bonus);
  // With doomsayer, a fair draw below 0.5: the radial spawn repeats.
  static bool Doomsayer();
  static void BiologistSpawn(Radial* radial, engine::Vector3 position);
  static void ResetStatics();
};

class SetBonusRebound {
 public:
  static constexpr float kElectricianDamageMod = 0.8f;

  static inline bool electrician = false;
  static inline engine::Ref<BoomerangBase> boomerangBase;
  static inline std::map<std::string, int> reboundLevels;
  static inline std::map<std::string, int> activeRebound;
  static inline std::map<std::string, std::shared_ptr<Mod>> benderDictionary;
  static inline float critChance = 0.0f;

  static void SetSetBonus(SetBonusBase* bonus);
  static int Electrician() { return electrician ? 2 : 1; }
  static float ElectricianDamageMod() { return electrician ? kElectricianDamageMod : 1.0f; }
  // One more level of a rebound spell (its casters call it on each pick).
  static void AddLevel(const std::string& type);
  static void BenderEnable(const std::string& id);
  static void BenderDisable(const std::string& id);
  // The bender constant of a rebound spell; 0 outside the table.
  static float ReboundMod(const std::string& name);
  static void ResetStatics();

 private:
  static void SetBenderSetBonus();
  static void UpdateBender(const std::string& name);
};

class SetBonusSummon {
 public:
  static constexpr float kOverloadRadius = 2.0f;
  static constexpr float kOverloadShare = 0.5f;

  static inline bool godKing = false;
  static inline bool overloadSetBonus = false;
  static inline bool general = false;
  static inline float generalTimer = 0.0f;
  static inline const SkillData* overloadId = nullptr;
  // When set, each charge (damage, size, direction, start) is handed here in place of a rider.
  static inline std::function<void(float damage, float size, int dir, engine::Vector3 at)> spawnRider;

  static void SetSetBonus(SetBonusBase* bonus);
  // With god king: 1.5 x n, an odd n rounded down plus a fair 0 or 1. Else n.
  static int GodKingAmount(int amount);
  // A unit's final death: with overload every other body within 2 takes half its damage.
  static void OverloadDead(engine::GameObject& summon, float damage);
  // Each frame of the summon talent: with general a rider charges every 1 / spawnRate seconds.
  static void GeneralUpdate(float damage, float spawnRate);
  static void ResetStatics();
};
