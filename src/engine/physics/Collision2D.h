#pragma once
#include <span>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of contact as seen from the receiving object.
struct ContactPoint2D {
  Vector2 point;
  // Unit normal pointing from the other collider toward the receiver's collider.
  Vector2 normal;
  // Negative while the shapes overlap, in world units.
  float separation = 0.0f;
  Collider2D* collider = nullptr;       // the other object's collider
  Collider2D* otherCollider = nullptr;  // the receiver's collider
};

// What OnCollisionEnter2D/Stay2D/Exit2D receive. `collider` is the other object's collider,
// `otherCollider` the receiver's own. Valid only during the callback: keep Refs, not the
// pointers. Contact points are read from the physics world when asked; after Exit there are none.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // attached to `collider`, or null
  Rigidbody2D* otherRigidbody = nullptr;  // attached to `otherCollider`, or null
  GameObject* gameObject = nullptr;       // the object of `collider`
  Transform* transform = nullptr;

  int contactCount() const;
  // Index 0 .. contactCount() - 1; a default point outside that range.
  ContactPoint2D GetContact(int index) const;
  // Fills `out` with up to out.size() points; returns how many it wrote.
  int GetContacts(std::span<ContactPoint2D> out) const;
};

}  // namespace engine
