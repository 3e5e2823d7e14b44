#pragma once
#include <memory>

class EnemyStats;
class Mod;
class SetBonusBase;
class SkillData;
namespace engine {
class GameObject;
}

// The effect holders of the element set bonuses. Each SetSetBonus ignores null and the bonus
// objects of other holders, switches its bonus's effect on and leaves it on for the run; the
// run-start reset switches everything off again. Factors read by spells and talents start
// at their neutral value.

class SetBonusArcane {
 public:
  static constexpr float kQuasarDamageMod = 5.0f;
  static constexpr float kAlchemistMod = 1.25f;
  static constexpr int kSorcererStatus = 3;

  static inline float quasarDamageMod = 1.0f;
  static inline float alchemistMod = 1.0f;
  static inline const SkillData* alchemistData = nullptr;

  static void SetSetBonus(SetBonusBase* bonus);
  static float QuasarDamageMod() { return quasarDamageMod; }
  static float AlchemistDamageMod() { return alchemistMod; }
  static void ResetStatics();
};

class SetBonusFire {
 public:
  static inline bool pyromancerSetBonus = false;
  static inline int armageddonMod = 1;

  static void SetSetBonus(SetBonusBase* bonus);
  // Burns lose no stacks per tick.
  static bool Pyromancer() { return pyromancerSetBonus; }
  // The factor on every burn and chill application.
  static int Armageddon() { return armageddonMod; }
  static void ResetStatics();
};

class SetBonusFrost {
 public:
  static constexpr float kSnowfallInterval = 1.0f;
  static constexpr float kSnowfallDamage = 2.0f;
  static constexpr int kSnowfallChill = 2;

  static inline bool snowFallSetBonus = false;
  static inline float snowfallTimer = 0.0f;
  static inline const SkillData* snowfallData = nullptr;
  static inline int iceSlingerMod = 1;
  static inline std::shared_ptr<Mod> santaMod;

  static void SetSetBonus(SetBonusBase* bonus);
  static int IceSlingerMod() { return iceSlingerMod; }
  // The snowfall's frame step: every in-game second every enemy in view takes a hit and a chill.
  static void Update(float deltaTime);
  static void ResetStatics();
};

class SetBonusHoly {
 public:
  static constexpr float kCultistDamage = 10.0f;
  static constexpr float kZealotCritChance = 0.1f;
  static constexpr float kZealotCritDamage = 0.2f;
  static constexpr int kZealotMaxStacks = 5;

  static inline std::shared_ptr<Mod> cardinalSetBonusMod;
  static inline bool masochistSetBonus = false;
  static inline std::shared_ptr<Mod> masochistMod;
  static inline int atheistStacks = 0;
  static inline bool cultistSetBonus = false;
  static inline const SkillData* cultistData = nullptr;

  static void SetSetBonus(SetBonusBase* bonus);
  // Every heal that is not a respawn asks; true turns the heal into a damage step instead.
  static bool MasochistSetBonus();
  // A radial area touched a blessed soul: with cultist it explodes. True when it did.
  static bool CultistSetBonus(engine::GameObject& soul, float size);
  static void ResetStatics();
};

class SetBonusPhysical {
 public:
  static constexpr float kSlayerCritDamage = 2.0f;
  static void SetSetBonus(SetBonusBase* bonus);
};

class SetBonusStorm {
 public:
  static constexpr float kTempestChance = 0.2f;
  static constexpr float kTempestRadius = 2.0f;
  static constexpr float kTempestShare = 0.75f;
  static constexpr float kFireStormMod = 1.5f;
  static constexpr float kFireStormStun = 1.0f;

  static inline bool fireStorm = false;
  static inline const SkillData* tempestData = nullptr;

  static void SetSetBonus(SetBonusBase* bonus);
  // 1.5 on a stunned enemy with firestorm, else 1.
  static float FireStormFireDamageMod(const EnemyStats* enemy);
  // 1.5 on a burning enemy with firestorm, else 1.
  static float FireStormStormDamageMod(const EnemyStats* enemy);
  static void ResetStatics();
};
