#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A trigger area around the view: an enemy leaving it is removed (unless its kind is exempt).
class EnemyBounds final : public engine::Component {
 public:
  // The default area: a box trigger of `size` on the bounds layer under `parent` (the camera).
  static EnemyBounds& Create(engine::Transform* parent, engine::Vector2 size);

  void OnTriggerExit2D(engine::Collider2D* other) override;
};
