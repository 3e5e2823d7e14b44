#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Grid2D.h"

// The run-start operations that the hero talent tables call, grouped by their owner: the
// family and element talent components, the neutral manager, the level-up weights, the
// run-start initializer of talent-granted spells and the player's stat modifiers. Each owner
// connects its operation when it exists (and clears it when it goes). A call that finds its
// owner missing does nothing and is noted by name, so the run start can tell which picked
// talent had no effect.
namespace HeroTalentCalls {
// The operations called while unconnected since the last Reset, in call order.
inline std::vector<std::string> unconnected;
}  // namespace HeroTalentCalls

template <typename... Args>
class TalentCall {
 public:
  explicit TalentCall(const char* name) : name_(name) {}
  void Set(std::function<void(Args...)> fn) { fn_ = std::move(fn); }
  void Clear() { fn_ = nullptr; }
  bool connected() const { return static_cast<bool>(fn_); }
  const char* name() const { return name_; }
  void operator()(Args... args) const {
    if (fn_) {
      fn_(args...);
    } else {
      HeroTalentCalls::unconnected.emplace_back(name_);
    }
  }

 private:
  const char* name_;
  std::function<void(Args...)> fn_;
};

namespace HeroTalentCalls {

struct FrostTalentCalls {
  TalentCall<bool, bool, bool, bool> BerthaSetup{"FrostTalent.BerthaSetup"};  // frostPhobia, frostBite, fourthDegree, deepFreeze
};
struct OrbitalTalentCalls {
  TalentCall<bool, bool, bool, bool> Bertha{"OrbitalTalent.Bertha"};  // wreckingBalls, frozenPlanets, snapFreeze, fracture
};
struct PhysicalTalentCalls {
  TalentCall<> SetBruteForce{"PhysicalTalent.SetBruteForce"};
  TalentCall<> SetBerserker{"PhysicalTalent.SetBerserker"};
};
struct SummonTalentCalls {
  TalentCall<bool> SetBob{"SummonTalent.SetBob"};                   // soundTheHorn
  TalentCall<bool, bool, bool> SetMatilda{"SummonTalent.SetMatilda"};   // chargedUp, ionazation, coalesce
};
struct NeutralManagerCalls {
  TalentCall<bool, bool, bool, bool, bool> BobSetup{"NeutralManager.BobSetup"};  // powerUp, heavyArmour, physicalMaster, moreSpikes, chad
};
struct ArcaneTalentCalls {
  // aimLower, dangerousGame, arcaneWeakness, redCard, feignDeath, hybris
  TalentCall<bool, bool, bool, bool, bool, bool> SetBrasseTalents{"ArcaneTalent.SetBrasseTalents"};
};
struct MissileTalentCalls {
  TalentCall<bool, bool> BrasseSetup{"MissileTalent.BrasseSetup"};  // hotStreak, acceleration
};
struct FireTalentCalls {
  TalentCall<int> AddExtraBurn{"FireTalent.AddExtraBurn"};
  TalentCall<float> AddBurnDamage{"FireTalent.AddBurnDamage"};
  TalentCall<> SetAllBurn{"FireTalent.SetAllBurn"};
};
struct RadialTalentCalls {
  TalentCall<> SetRagnarok{"RadialTalent.SetRagnarok"};
};
struct StormTalentCalls {
  TalentCall<const engine::Grid2D<bool>&> MildMatildaSetup{"StormTalent.MildMatildaSetup"};  // the whole talent grid
};
struct WeightsCalls {
  TalentCall<std::string_view> AddExtraWeight{"Weights.AddExtraWeight"};  // a spell type's name ("Missile")
};
struct UpgradeManagerCalls {
  // Marks every radial spell skill for instant upgrades and queues a start upgrade for each.
  TalentCall<> InstaUpgradeRadialSpells{"UpgradeManager.InstaUpgradeRadialSpells"};
};
// Talent-granted spells and objects; each creates its object under the player and sets it up.
struct CharacterTalentInitializerCalls {
  TalentCall<int> CreateBlizzard{"CharacterTalentInitializer.CreateBlizzard"};                               // level 1..3
  TalentCall<int, bool, bool> CreateBobArcher{"CharacterTalentInitializer.CreateBobArcher"};                  // level 1..3, glory, bullseye
  TalentCall<float, bool, bool, int, int> CreateTomahawk{"CharacterTalentInitializer.CreateTomahawk"};       // damage, totem, aoe, amount, index
  TalentCall<bool, bool, bool> CreateHolyShield{"CharacterTalentInitializer.CreateHolyShield"};                // heal, damage, attackSpeed (HolyShield.Init)
  TalentCall<bool, bool, bool, bool> CreateConsecration{"CharacterTalentInitializer.CreateConsecration"};        // bless, slow, ramp, explode
  TalentCall<int> CreateShortBow{"CharacterTalentInitializer.CreateShortBow"};                               // level 1..3, handed on to the missile talent
  TalentCall<bool, bool, float> CreateBlastWave{"CharacterTalentInitializer.CreateBlastWave"};                // debuff, scorch, size
  TalentCall<int, int, int> CreateLysander{"CharacterTalentInitializer.CreateLysander"};                     // physical, valor, holy levels 0..4
  TalentCall<int> CreateStormbringer{"CharacterTalentInitializer.CreateStormbringer"};                           // level 1..3
};
struct PlayerModCalls {
  // A hero-talent modifier on the player: the ModManager.ModType member's name ("AttackSpeed"),
  // the amount and the modifier's name.
  TalentCall<std::string_view, float, std::string_view> SetHeroTalentMod{"PlayerMods.SetHeroTalentMod"};
};

inline FrostTalentCalls FrostTalent;
inline OrbitalTalentCalls OrbitalTalent;
inline PhysicalTalentCalls PhysicalTalent;
inline SummonTalentCalls SummonTalent;
inline NeutralManagerCalls NeutralManager;
inline ArcaneTalentCalls ArcaneTalent;
inline MissileTalentCalls MissileTalent;
inline FireTalentCalls FireTalent;
inline RadialTalentCalls RadialTalent;
inline StormTalentCalls StormTalent;
inline WeightsCalls Weights;
inline UpgradeManagerCalls UpgradeManager;
inline CharacterTalentInitializerCalls CharacterTalentInitializer;
inline PlayerModCalls PlayerMods;

// Disconnects every operation; at every run start, before the new run's owners connect.
inline void Reset() {
  FrostTalent = {};
  OrbitalTalent = {};
  PhysicalTalent = {};
  SummonTalent = {};
  NeutralManager = {};
  ArcaneTalent = {};
  MissileTalent = {};
  FireTalent = {};
  RadialTalent = {};
  StormTalent = {};
  Weights = {};
  UpgradeManager = {};
  CharacterTalentInitializer = {};
  PlayerMods = {};
  unconnected.clear();
}

}  // namespace HeroTalentCalls
