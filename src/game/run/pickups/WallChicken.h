#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A pickup on the field that heals 40 % of the player's maximum health.
class WallChicken final : public engine::Component {
 public:
  static constexpr float kHeal = 0.4f;

  engine::Ref<engine::GameObject> tutorialArrow;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool used_ = false;
};
