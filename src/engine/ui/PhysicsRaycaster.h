#pragma once
#include "engine/ui/EventSystem.h"

namespace engine {

// The event system's world side unless another is set: the collider under the point where
// the main camera shows it (triggers included as the physics settings say). Where colliders
// overlap, the one whose object draws on top wins: by the sorting layer and order of the
// nearest renderer at or above it (colliders without one rank lowest), ties to the object
// made last. No main camera, no hit.
class PhysicsRaycaster final : public IWorldRaycaster {
 public:
  GameObject* Raycast(Vector2 screenPosition) override;
  static PhysicsRaycaster& Default();
};

}  // namespace engine
