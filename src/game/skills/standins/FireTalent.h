#pragma once
#include "game/skills/standins/StandInTalent.h"
#include <memory>

#include "engine/assets/Resources.h"
#include "game/run/mods/Mod.h"
#include "game/skills/SkillData.h"
#include "game/skills/standins/SetBonusFire.h"

// Stand-in for the fire talent until it is built: the numbers every burn reads, at the
// values of a run without fire talents unless something switches them.
class FireTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Fire); }

  static inline bool flashfire = false;
  static inline int extraBurn = 0;
  static inline float burnDamageMod = 1.0f;
  static inline std::shared_ptr<Mod> cauterizeMod;

  static void ResetStatics() {
    flashfire = false;
    extraBurn = 0;
    burnDamageMod = 1.0f;
    cauterizeMod.reset();
  }

  // A burn ticks every 1 / Flashfire in-game seconds.
  static float Flashfire() { return flashfire ? 2.0f : 1.0f; }
  static float GetBurnDamage() { return burnDamageMod; }
  // The stacks one application adds.
  static int GetBurnAmount(int amount) { return (amount + extraBurn) * SetBonusFire::Armageddon(); }
  // The stacks a burn loses on one tick.
  static int GetBurnSpeed(int stacks) { return SetBonusFire::Pyromancer() ? 0 : stacks / 10 + 1; }
  // Registered as Damage on a burning enemy; shared by every burn of one run (each run makes
  // its own, so neither its amount nor its registrations outlive the run).
  static const std::shared_ptr<Mod>& GetCauterizeMod() {
    if (!cauterizeMod) cauterizeMod = Mod::Make(1.0f, "Fire Talent: Cauterize", Mod::ModType::InGame);
    return cauterizeMod;
  }
  // The skill data of burn ticks (null when the asset is missing).
  static const SkillData* BurnData() { return engine::Resources::Load<SkillData>("Skills/Data/Burn Hit"); }
};
