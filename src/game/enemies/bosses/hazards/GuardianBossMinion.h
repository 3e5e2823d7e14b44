#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Collider2D;
}

// One soldier of the guardian's columns: it marches along `moveDirection`, slowing from 6 to
// 1.5 units per in-game second, hurts the player standing in it for 7 x the run-wide damage
// factor at once and then every in-game second, and ends once it has crossed the field.
// Inside the single arena it is drawn only within 40 units of the middle.
class GuardianBossMinion final : public engine::Component {
 public:
  static constexpr float kMinSpeed = 1.5f;
  static constexpr float kDamage = 7.0f;  // times the run-wide damage factor
  static constexpr float kHitEvery = 1.0f;
  static constexpr float kShownWithin = 40.0f;
  // A column starts 45 units behind the guardian's arrival point on its side and the field
  // is as wide again beyond it.
  static constexpr float kCrossing = 90.0f;

  float speed = 6.0f;
  float timer = 0.0f;
  bool inRange = false;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vector2 moveDirection{1.0f, 0.0f};
  bool inside = false;
  engine::Ref<engine::SpriteRenderer> sr;
  float travelled = 0.0f;  // units marched so far

  // Right after the guardian made it: marches left for dir -1.
  void Init(int dir, bool inside);
  // Turns it round, facing included.
  void SwitchDir();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
