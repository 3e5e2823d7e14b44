#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Collider2D;
}

// The small tornado boss's companion: it homes on the player at `speed` units per in-game
// second and, while the player stands in it, hurts it for 10 x the run-wide damage factor
// at once and then every in-game second (its timer keeps running down between visits, so a
// player who walks in after a while is hurt at once). Only the player counts in its trigger.
class MiniTornadoBossTornado final : public engine::Component {
 public:
  static constexpr float kDamage = 10.0f;  // times the run-wide damage factor
  static constexpr float kHitEvery = 1.0f;

  float speed = 2.5f;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Rigidbody2D> rb;
  bool inRange = false;
  float timer = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
