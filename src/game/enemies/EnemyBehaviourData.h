#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Archive;
}

// The look of what a ranged or dying enemy leaves on the field (an arrow, a strike marker,
// a goo puddle); which of them it is follows from the attack that makes it.
struct EnemyProjectileData {
  std::string sprite;
  float scale = 1.0f;
  float colliderRadius = 0.2f;  // of the trigger that meets the player
  float length = 0.0f;          // a strike marker's reach toward the player (its width is 2 x the radius)

  void Visit(engine::Archive& a);
};

// The tuning of an enemy kind's movement and attack components (member "behaviour" of the
// template): what the kind's own numbers do not cover.
struct EnemyBehaviourData {
  float moveSpeed = 3.0f;    // homing and stampede movements, world units per second
  float angleSpeed = 2.0f;   // homing turn factor, degrees per second per unit of offset
  float attackSpeed = 3.0f;  // in-game seconds between shots
  float chargeTime = 0.5f;   // in-game seconds of aiming before an arrow flies
  float rangeRadius = 0.0f;  // the range trigger's radius in the enemy's own units (it grows with it); none when 0
  engine::Vector2 shootPoint{0.0f, 0.5f};  // where shots leave, in the enemy's axes
  EnemyProjectileData projectile;

  void Visit(engine::Archive& a);
};
