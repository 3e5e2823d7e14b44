#pragma once
#include "engine/core/Ref.h"
#include "game/run/registry/RefSet.h"
#include "game/skills/Spell.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
}  // namespace engine

// The frost cloud an orbital carries while the frozen-planets talent holds: every half
// in-game second it deals a fixed 2 to every enemy inside it, whatever the spell's numbers,
// and chills those that outlive it by one. It lives and dies with its orbital; the orbital's
// template carries it switched off.
class Blizzard final : public Spell {
 public:
  static constexpr float kTick = 0.5f;  // in-game seconds
  static constexpr float kDamage = 2.0f;
  static constexpr int kChill = 1;

  engine::Ref<engine::ParticleSystem> ps;  // set on the template
  engine::Ref<engine::Animator> ar;        // found when it is created
  RefSet<engine::Collider2D> enemiesInRange;  // in the order they came in
  float timer = 0.0f;
  bool disabled = false;

  // Shows or hides the cloud; hidden, it forgets who was inside.
  void SetActive(bool isActive);
  void OnHitAfter(SpellHitData& hit) override;

  // The clouds start at a random point of their animation so that they are not in step.
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
