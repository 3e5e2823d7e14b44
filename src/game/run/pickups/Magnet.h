#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A pickup on the field that calls every orb to the player. With many orbs (over 100) a
// share of them, up to 90 %, is collected at once if it lies out of view; the rest bounce
// and fly.
class Magnet final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tutorialArrow;

  // The chance that an orb is collected at once when `orbs` orbs lie on the ground.
  static float InstantShare(size_t orbs);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool used_ = false;
};
