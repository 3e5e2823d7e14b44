#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/run/registry/RefSet.h"
#include "game/skills/Orbital.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class BlackHoleBase;
class BlackHoleFinal;

// One black hole: it pulls every enemy inside its area towards its centre until the enemy
// leaves or the hole goes, and hurts all of them at once, the first time when it is made and
// then once per its caster's interval (in-game seconds).
class BlackHole final : public Orbital {
 public:
  static constexpr float kPull = 2.0f;           // units per second towards the centre
  static constexpr float kExecuteReach = 1.0f;   // from the centre, in the plane
  static constexpr float kParticleScale = 0.3f;  // x the size
  static constexpr float kFinalSpin = 0.7f;      // the ring's turns per interval factor

  std::vector<engine::Ref<engine::Transform>> particles;  // set on the template
  engine::Ref<BlackHoleBase> bBase;
  engine::Ref<BlackHoleFinal> final;  // the ring, an inactive child set on the template
  // In the order they came in, so that a tick draws for them in an order the run decides.
  RefSet<engine::Collider2D> inRange;

  using Spell::DealDamage;
  // Rings it in the final form, starts the damage loop and sizes it to the caster.
  void Init(BlackHoleBase& caster, bool hasFinal);
  // One tick over every enemy inside: a swallow near the centre by chance, else a hit.
  void DealDamage();
  void DealDirectDamage(engine::GameObject& enemy, float factor);
  // The ring's spin factor: faster ticks spin it faster.
  float FinalSpeedMod();
  void UpdateParticles(float size) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  // Lets go of every enemy it still pulls.
  void OnDestroy() override;

 private:
  engine::Routine DamageLoop();
};

// The spinning ring of a black hole's final form: it hits every enemy that comes into it for
// three times the hole's damage.
class BlackHoleFinal final : public engine::Component {
 public:
  static constexpr float kDamageFactor = 3.0f;

  engine::Ref<BlackHole> blackHole;  // set on the template
  float speed = -130.0f;             // degrees per in-game second at the base spin
  float z = 0.0f;

  // Shows the ring, grown for the hole's size (its parts by the whole size).
  void Active(float size);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
