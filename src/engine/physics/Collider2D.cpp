/*
 * Connects colliders to the physics world: lifecycle hooks register and remove them, and setters
 * store a changed value before asking the world to update. Which request is made depends on the
 * property: rebuild for geometry, reattach for the trigger flag, refilter for layer masks. The
 * Collision2D accessors below query the same world for contact points on demand.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
  // Only reached with a record when the collider dies without OnDisable (teardown).
  if (record_ != kNoRecord) PhysicsWorld::Get().ForgetCollider(*this);
}

// The three hooks are final in the class, so a subclass cannot override them and lose its
// registration.
void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }
void Collider2D::OnDestroy() { PhysicsWorld::Get().RemoveCollider(*this); }

void Collider2D::SetOffset(Vector2 offset) {
  // Both components are checked before anything is stored, so a rejected offset leaves the old one
  // intact.
  if (!CheckFinite(offset.x, "offset") || !CheckFinite(offset.y, "offset")) return;
  if (offset == offset_) return;
  offset_ = offset;
  GeometryChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  PhysicsWorld::Get().ReattachCollider(*this);
}

void Collider2D::SetExcludeLayers(int mask) {
  if (mask == excludeLayers_) return;
  excludeLayers_ = mask;
  PhysicsWorld::Get().RefilterCollider(*this);
}

void Collider2D::SetCallbackLayers(int mask) {
  if (mask == callbackLayers_) return;
  callbackLayers_ = mask;
  PhysicsWorld::Get().RefilterCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return PhysicsWorld::Get().RigidbodyOf(*this); }

bool Collider2D::simulated() const { return PhysicsWorld::Get().ColliderSimulated(*this); }

void Collider2D::GeometryChanged() { PhysicsWorld::Get().RebuildCollider(*this); }

bool Collider2D::CheckFinite(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  Debug::LogError(std::string(what) + " of the collider on '" + name() + "' must be a finite number");
  return false;
}

bool Collider2D::CheckSize(float v, const char* what) const {
  // The finite test also rejects infinity, which would pass the >= 0 test alone. Zero is accepted.
  if (std::isfinite(v) && v >= 0.0f) return true;
  Debug::LogError(std::string(what) + " of the collider on '" + name() + "' must be a finite number >= 0");
  return false;
}

// --- Collision2D ----------------------------------------------------------------------------------

int Collision2D::contactCount() const {
  if (!collider || !otherCollider) return 0;
  // The receiver's collider goes first, the reverse of the member order; all three accessors keep
  // this order. The empty span asks for a count without storing points.
  return PhysicsWorld::Get().Contacts(*otherCollider, *collider, {}, 0);
}

ContactPoint2D Collision2D::GetContact(int index) const {
  ContactPoint2D out;
  if (!collider || !otherCollider || index < 0) return out;
  // A one-element span starting at index fetches just that point; if nothing is written, the
  // default point is returned.
  PhysicsWorld::Get().Contacts(*otherCollider, *collider, std::span<ContactPoint2D>(&out, 1), index);
  return out;
}

int Collision2D::GetContacts(std::span<ContactPoint2D> out) const {
  if (!collider || !otherCollider || out.empty()) return 0;
  return PhysicsWorld::Get().Contacts(*otherCollider, *collider, out, 0);
}

}  // namespace engine
