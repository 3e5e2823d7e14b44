#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/skills/Spell.h"

// The hit-object base of the missile family: read at launch whether missiles accelerate (the
// missile talent) and whether they circle the player (the astronomer set bonus). Times are
// in-game seconds.
class Missile : public Spell {
 public:
  static constexpr float kAccelerationRate = 0.05f;
  static constexpr float kAstronomerTurn = 1.3089969f;  // radians, counter-clockwise

  float accelerationMod = 1.0f;  // grows while an accelerating missile flies
  bool acceleration = false;
  bool astronomer = false;
  engine::Ref<engine::Transform> player;

  // At launch: the flags and the player; an astronomer missile starts one unit from the player.
  void Setup();
  // With the astronomer flag, one frame's step on a spiral around the player, facing along
  // it, and true; otherwise false and nothing moves.
  bool Astronomer(float speed);
  virtual void Acceleration(float speed);

  float GetDamageMod() override { return Spell::GetDamageMod() * accelerationMod; }
  void OnEnable() override;
};
