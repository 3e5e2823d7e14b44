#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A thrown strike marker: a tinted area that, 1.2 in-game seconds after it appears, hurts the
// player once for every player collider inside it (through the player's armour), shows its
// strike and is gone a second later. Its thrower sets `damage` right after creating it.
class MimiJrMarker final : public engine::Component {
 public:
  static constexpr float kStrikeDelay = 1.2f;  // in-game seconds
  static constexpr float kLinger = 1.0f;

  engine::Ref<engine::Transform> spawnPoint;  // not used by the marker itself
  engine::Ref<engine::Collider2D> col;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::GameObject> particle;
  float damage = 0.0f;

  void Start() override;

 private:
  engine::Routine Strike();
};
