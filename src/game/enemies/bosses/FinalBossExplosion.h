#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/routine/Routine.h"

// The blast that comes with the final boss: a trigger circle growing from 0.01 to 52 units
// over 5 in-game seconds (not while the game is paused), which destroys the scenery details
// and silently removes the enemies it touches (those whose kind allows it), then goes. A
// boss has no death callback, so the blast passes over it. Built by the prefab
// "FinalBossExplosion".
class FinalBossExplosion final : public engine::Component {
 public:
  static constexpr float kStartRadius = 0.01f;
  static constexpr float kEndRadius = 52.0f;
  static constexpr float kDuration = 5.0f;  // in-game seconds
  static constexpr float kPausedScale = 0.1f;

  engine::Ref<engine::CircleCollider2D> col;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Grow();
};
