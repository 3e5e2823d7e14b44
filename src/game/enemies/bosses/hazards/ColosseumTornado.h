#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace engine {
class Collider2D;
}

// A moving tornado of the arena's walls: it travels along `dir` and, while anything is in its
// trigger (which meets only the player), hurts the player for 26 x the run-wide damage factor
// at once and then every half in-game second. Once it stands outside the arena's square it
// goes back to its pool. Its velocity is speed x the in-game physics step x dir: the same
// distance per second at any frame rate.
class ColosseumTornado final : public engine::Component {
 public:
  static constexpr float kEdge = 26.0f;    // half the side of the arena's square
  static constexpr float kDamage = 26.0f;  // times the run-wide damage factor
  static constexpr float kHitEvery = 0.5f;

  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::Animator> dangerSpeed;
  bool inRange = false;
  float timer = 0.0f;
  engine::Vector2 dir;
  float speed = 0.0f;
  std::function<void(ColosseumTornado&)> destroyAction;  // back to its pool; none: destroyed

  void Init(engine::Vector2 direction, float travelSpeed, std::function<void(ColosseumTornado&)> onDone);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
