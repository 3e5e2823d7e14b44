#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Rebound.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

// A thrown rebound object that flies straight out along its up axis for `range` in-game
// seconds, turns, and homes on a moving point until the player catches it: the Boomerang and
// the BoomeBang. At the turn its trigger is switched off and on, so enemies already inside it
// are hit once more on the way back. Every enemy it touches takes `damage` (times the rebound
// factors).
class ReturningRebound : public Rebound, public ISpellDestroy {
 public:
  static constexpr float kSpin = 700.0f;  // degrees per in-game second of the image

  float damage = 0.0f;
  float speed = 0.0f;  // units per in-game second
  float range = 0.0f;  // in-game seconds of out-flight
  float rangeTimer = 0.0f;
  engine::Ref<engine::Collider2D> col;
  engine::Ref<engine::Transform> child;  // the spinning image

  // Removes it as caught, without waiting for the player.
  void Destroy() override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 protected:
  // Where it homes once it has turned.
  virtual engine::Vector3 Home() const = 0;
  // The trail particles that leave with it when it is caught.
  virtual engine::ParticleSystem* ActiveTrail() const = 0;
  // Told once, when it is caught (or cleared) and about to go.
  virtual void OnCaught() {}

 private:
  bool caught_ = false;
};
