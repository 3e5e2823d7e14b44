#pragma once
#include "game/skills/Orbital.h"

// The Ring of Fire spell's caster: fireballs circle the player (clockwise for a positive
// travel speed), each facing along the ring, exploding on the enemies they meet until their
// charge is spent, then rekindling. The final form turns twice as fast with blasts half as
// wide again.
class RingOfFireBase final : public OrbitalBase {
 public:
  static constexpr float kFinalSize = 1.5f;
  static constexpr float kFinalSpeed = 2.0f;

  int burnApplied = 0;       // burn stacks per blast hit
  int extraBurnApplied = 0;  // added by upgrades
  int durability = 0;        // base blasts per charge
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  void CreateOrbital() override;
  // Blasts in a fresh charge: the talent's extra plus the base times the Voltarch factor.
  int Charge() const;
  // For the templates' animation events; nothing of the spell calls it.
  void ExplosionSound() { PlaySound(0); }

  void Update() override;
};
