/*
 * Turns a screen point into a world point through the main camera and returns the object with the
 * highest draw rank among the colliders there.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <climits>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Larger draws later, on top.
std::tuple<int, int, uint64_t> DrawRank(GameObject& go) {
  for (GameObject* g = &go; g; g = g->parent()) {
    for (Renderer* r : g->GetComponents<Renderer>()) {
      // A disabled renderer is passed over and the search goes on, through this object's other
      // renderers and then its ancestors.
      if (r->isActiveAndEnabled()) return {r->sortingLayerValue(), r->sortingOrder(), go.GetInstanceID()};
    }
  }
  return {INT_MIN, INT_MIN, go.GetInstanceID()};
}
}  // namespace

GameObject* PhysicsRaycaster::Raycast(Vector2 screenPosition) {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
  GameObject* best = nullptr;
  std::tuple<int, int, uint64_t> bestRank;
  for (Collider2D* c : Physics2D::OverlapPointAll({world.x, world.y})) {
    GameObject& go = c->gameObject();
    const auto rank = DrawRank(go);
    // Tuples compare left to right, so layer 1 with order 0 beats layer 0 with order 50, and the
    // instance ID matters only when both are equal.
    if (!best || rank > bestRank) {
      best = &go;
      bestRank = rank;
    }
  }
  return best;
}

PhysicsRaycaster& PhysicsRaycaster::Default() {
  static PhysicsRaycaster raycaster;
  return raycaster;
}

}  // namespace engine
