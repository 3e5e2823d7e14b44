#pragma once
#include "game/skills/Orbital.h"

// The Black Hole spell's caster: holes circle the player counter-clockwise, each pulling in
// the enemies inside it and hurting all of them once per interval (the tick rate, slowed by
// the travel-speed factors as every orbital interval is), now and then swallowing one that
// sits at its centre. The final form rings every hole with a spinning blade.
class BlackHoleBase final : public OrbitalBase {
 public:
  static constexpr float kExecuteChance = 0.01f;
  static constexpr int kDir = 1;  // counter-clockwise

  float executeChance = kExecuteChance;  // per enemy and tick, within 1 of the centre
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  // The orbital damage times the quasar set bonus's factor.
  float GetDamage() override;
  void CreateOrbital() override;

  void Update() override;
};
