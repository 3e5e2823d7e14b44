#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// The area around the view that enemies must not leave: one that leaves it is removed
// (unless its kind is exempt). Its trigger is the area's border, a band just outside it,
// so that only enemies near the border cost anything: an enemy that leaves the band on its
// outer side has left the area.
class EnemyBounds final : public engine::Component {
 public:
  static constexpr float kBand = 6.0f;  // world units, wider than any enemy

  engine::Vector2 size;  // the area's full width and height, centred on this object

  // The default area of `size` under `parent` (the camera), on the bounds layer.
  static EnemyBounds& Create(engine::Transform* parent, engine::Vector2 areaSize);
  // Whether a point lies outside the area.
  bool Outside(engine::Vector2 point) const;

  void OnTriggerExit2D(engine::Collider2D* other) override;
};
