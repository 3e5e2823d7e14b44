#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "game/skills/Orbital.h"

// The Thunderstorm spell's caster: storm clouds circle the player counter-clockwise on a
// radius that breathes in and out, strike the enemies they touch and recharge after a few
// strikes. The final form adds an outer ring, turning the other way half as far out again.
class ThunderStormBase final : public OrbitalBase {
 public:
  static constexpr float kPulseLow = 0.9f;
  static constexpr float kPulseSpan = 0.2f;
  static constexpr float kOuterRadius = 1.5f;  // x the inner radius

  int numberOfStrikes = 0;  // base strikes per charge
  bool final = false;
  // The outer ring: not among `orbitals`, so later size changes leave it as it was made.
  std::vector<engine::Ref<Orbital>> outerStorms;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  void Initialize(const SpellSkill& data) override;
  // The framework's range times the pulse once more: the radius swings between 0.81 and
  // 1.21 of the range.
  float GetRange() override;
  // (amount + the extra amount + the storm talent's extra strikes) x its overload factor x
  // the scientist set bonus, for each ring.
  int GetAmount() override;
  void CreateOrbital() override;
  void CreateOuterStorm();
  // Strikes in a fresh charge: the talent's extra plus the base times the Voltarch factor.
  int Charge() const;
  // For the templates' animation events; nothing of the spell calls it.
  void OnRechargeSound() { PlaySound(0); }

  void Update() override;

 private:
  // The pulse of `rangeMod`, a smooth step up and down in 2 / GetSpeed() in-game seconds,
  // for ever; it holds while the run is paused.
  engine::Routine RangeModifier();
  void MakeStorm(std::vector<engine::Ref<Orbital>>& ring);
};
