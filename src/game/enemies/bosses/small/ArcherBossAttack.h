#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/enemies/attacks/ArcherAttack.h"

// The archer's boss form: each attack is three volleys, each aimed anew after its own aim
// time, of `numberOfArrows` arrows 20 degrees apart around the line to the player. Its
// variants shoot other counts of volleys and spreads.
class ArcherBossAttack : public ArcherAttack {
 public:
  static constexpr int kVolleys = 3;
  static constexpr float kSpread = 20.0f;  // degrees between neighbouring arrows

  int numberOfArrows = 3;
  float arrowSpeed = 4.0f;
  engine::Ref<engine::AudioSource> shoot;

  void Awake() override;

 protected:
  engine::Routine FireArrow() override;

  int volleys = kVolleys;
  float spread = kSpread;
};
