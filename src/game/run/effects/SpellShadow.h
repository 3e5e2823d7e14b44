#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// A spell's shadow sprite (a child of the spell): it follows the spell at the offset it was
// created with, turning with it, until the spell lands; on the ground it lies flipped just
// above the landing point and no longer follows.
class SpellShadow final : public engine::Component {
 public:
  static constexpr float kGroundLift = 0.15f;

  engine::Vector3 offset;
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::SpriteRenderer> sr;
  bool inGround = false;

  void SetOnGround();
  void RemoveFromGround();

  void Awake() override;
  void LateUpdate() override;
};
