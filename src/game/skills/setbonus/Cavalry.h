#pragma once
#include <string_view>

#include "engine/core/Ref.h"
#include "game/skills/Summon.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

// A rider of the general set bonus: charges straight across the field at 12 units per
// second of game time, hitting every enemy it runs into. After 30 units it ends itself, and
// its end runs the summon talent's death step (so the overload blast may follow). Not pooled:
// each charge is a copy of the template, destroyed at its end.
class Cavalry : public Summon {
 public:
  static constexpr std::string_view kPrefab = "Spells/Cavalry";
  static constexpr std::string_view kSkillData = "Skills/Data/Cavalry";
  static constexpr float kSpeed = 12.0f;
  static constexpr float kRide = 30.0f;  // units before it ends

  engine::Ref<engine::Rigidbody2D> rb;
  float damage = 0.0f;
  float speed = -kSpeed;
  float ridden = 0.0f;

  // Stores the damage and faces the sprite its way at `size`: dir +1 starts on the right and
  // runs toward -x, dir -1 the other way (the picture looks toward -x).
  void Init(float damage, float size, int dir);
  static void Register();

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnDisable() override;
};
