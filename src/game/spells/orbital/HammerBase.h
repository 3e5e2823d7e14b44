#pragma once
#include "engine/routine/Routine.h"
#include "game/skills/Orbital.h"

// The Hammer spell's caster: hammers circle the player's middle clockwise, evenly spaced,
// shown for 8 in-game seconds and hidden for 2, over and over, until the final form keeps
// them out for good (with two more of them).
class HammerBase final : public OrbitalBase {
 public:
  static constexpr float kShownTime = 8.0f;   // in-game seconds
  static constexpr float kHiddenTime = 2.0f;
  static constexpr int kFinalAmount = 2;
  static constexpr int kDir = -1;             // clockwise

  bool final = false;
  bool active = true;  // the on phase: hammers shown and hitting

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  void Initialize(const SpellSkill& data) override;
  void CreateOrbital() override;

  void Update() override;

 private:
  engine::Routine ToggleActive();
  engine::Coroutine cycle_;
};
