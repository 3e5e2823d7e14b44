#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/skills/TalentBase.h"

class EnemyStats;
class Mod;
class OrbitalBase;
class PlayerModManager;
class SkillData;
class SpellHitData;
class StunnedStatus;

// The orbital family's talent on the player's talent object: the speed factor of every
// Orbital-typed spell, the factors the orbital casters read directly (count, charges, the
// damage against stunned and chilled enemies), the five orbital talents of the level-up
// choice (by lower-cased name) and Bertha's run-start hook, whose frozen planets give every
// orbital its frost cloud. One per run; the static reads answer a run without the talent
// (1, 0, false) while there is none.
class OrbitalTalent final : public TalentBase {
 public:
  static constexpr float CONCUSSIVE_BLOWS_CHANCE = 0.5f;
  static constexpr float kConcussiveStun = 2.0f;     // in-game seconds
  static constexpr float kMassTravelSpeed = 1.2f;    // the player's TravelSpeed modifier
  static constexpr float kMassSpeedMod = 1.3f;
  static constexpr int kMassDurability = 1;
  static constexpr float kSingularityRamp = 5.0f;    // in-game seconds standing to the top
  static constexpr float kSingularityMax = 2.0f;
  static constexpr float kFractalShare = 0.1f;       // of the stun's damage
  static constexpr float kFractalRadius = 2.0f;
  static constexpr float kFractalSlow = 2.0f;        // in-game seconds
  static constexpr float kWreckingBallMod = 1.2f;
  static constexpr float kWreckingBallPerChill = 0.01f;
  static constexpr float kSnapFreezePerChill = 0.01f;
  static constexpr float kFractureMod = 3.0f;
  static constexpr const char* kFrozenPlanetsData = "Skills/Data/Frozen Planets Hit";
  static constexpr const char* kFractalData = "Skills/Data/Fractal Hit";
  static constexpr const char* kSingularityModName = "Orbital Talent: Singularity";
  static constexpr const char* kMassModName = "Mass";

  static inline engine::Ref<OrbitalTalent> inst;
  // Every orbital caster of the run, in the order they started.
  static inline std::vector<engine::Ref<OrbitalBase>> allOrbitals;

  engine::Ref<PlayerModManager> modManager;
  float speedMod = 1.0f;
  int extraDurability = 0;
  bool crackedCore = false;
  bool wreckingBalls = false;
  bool frozenPlanets = false;
  bool singularity = false;
  std::shared_ptr<Mod> singularityMod;             // on the Damage stat once picked
  std::vector<std::shared_ptr<Mod>> massMods;      // one per pick, on TravelSpeed
  const SkillData* frozenPlanetsData = nullptr;    // the frost clouds' hits; not owned
  const SkillData* fractalData = nullptr;          // the fractal's hits; not owned

  OrbitalTalent();

  void SetData() override;
  float GetSpeed() override;
  void OnPick(const std::string& name) override;
  // Singularity: the Damage modifier grows while no input moves the hero.
  void Update() override;
  void OnDestroy() override;

  // Bertha's run-start hook: the first two flags are kept; fracture and snap freeze join the
  // Orbital hit and after-hit events.
  static void Bertha(bool wreckingBalls, bool frozenPlanets, bool snapFreeze, bool fracture);
  // The factor on every orbital count (the scientist set bonus).
  static int GetAmount();
  // A charge count is extra + base x the returned factor (the Voltarch set bonus).
  static int GetDurability(int& extra);
  static bool CracedCore();
  static bool FrozenPlanets();
  static const SkillData* FrozenPlanetsData();
  // With wrecking balls (1 + 0.01 x the enemy's chill stacks) x 1.2; otherwise 1.
  static float WreckingBallDamageMod(EnemyStats* enemy);
  static void AddToOrbitalList(OrbitalBase& caster);
  static void ResetStatics();

  // The talents' hooks.
  static void ConcussiveBlows(SpellHitData& hit);
  static void Fractal(StunnedStatus& status, float damage);
  static void Fracture(SpellHitData& hit);
  static void SnapFreeze(SpellHitData& hit);
};
