#pragma once
#include <array>

#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/skills/Orbital.h"

class Denounce;

// The Denounce spell's caster: holy lights run along the edges of a pentagram around the
// player, each from one corner to the next but one in 1 / GetSpeed() in-game seconds. The
// final form adds one great light circling at a fixed distance of 8.
class DenounceBase final : public OrbitalBase {
 public:
  static constexpr float angle = 1.2566371f;  // 2 pi / 5, the pentagon's corner step
  static constexpr float kFinalRadius = 8.0f;

  bool final = false;
  // The pentagon's corners on the unit circle, as they have always stood.
  std::array<engine::Vector2, 5> points{{{0.0007962743f, 0.9999997f},
                                         {-0.9508102f, 0.3097740f},
                                         {-0.5884291f, -0.8085488f},
                                         {0.5871410f, -0.8094847f},
                                         {0.9513022f, 0.3082598f}}};
  // The final form's light: not among `orbitals`, so counts and size changes pass it by.
  engine::Ref<Denounce> finalDenounce;
  int currentPoint = 0;  // the corner the first light starts the current edge from

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  void Initialize(const SpellSkill& data) override;
  void SpawnFinal();
  void CreateOrbital() override;

  void Update() override;

 private:
  engine::Routine GoToTarget();
};
