#pragma once
#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Rigidbody2D;

// Receives a collider's geometry in its object's axes, already scaled by the transform's
// lossy scale, relative to the object's position. Pieces too small to simulate are dropped.
class ColliderGeometry {
 public:
  virtual ~ColliderGeometry() = default;
  virtual void Circle(Vector2 center, float radius) = 0;
  virtual void Box(Vector2 center, Vector2 halfExtents) = 0;
  // A convex outline of 3 to 8 points, either winding.
  virtual void ConvexPolygon(std::span<const Vector2> points) = 0;
  virtual void Segment(Vector2 a, Vector2 b) = 0;
};

// Base of the 2D colliders. A collider belongs to the Rigidbody2D on its object or the
// nearest parent that has one; without one it is static. It takes part in the simulation
// while it is active and enabled (and its body, if any, is enabled); leaving the simulation
// (disable, destroy, deactivation) raises Exit for all its current overlaps at once.
//
// Events go to every active and enabled component of both objects (and of the objects of
// their bodies, where those differ): OnTriggerEnter2D/Stay2D/Exit2D when either collider is
// a trigger, OnCollisionEnter2D/Stay2D/Exit2D for two solid colliders. They are raised after
// the physics step, from the overlaps that step found: first every Exit, then, collider by
// collider, what each side hears. A callback may destroy, disable or create objects;
// components added by a callback hear from the next step on. A pair raises events only when
// the layers collide (matrix and both colliders' excluded layers) and at least one side has a
// Rigidbody2D of any type.
//
// Shapes follow the transform's lossy scale (checked at every step) and size changes (at once).
// Finding the body happens when the collider is enabled: re-enable a collider that code has
// moved under another body.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  bool isTrigger() const { return isTrigger_; }
  // Changing it on a simulated collider ends its overlaps; they start again as the new kind.
  void SetIsTrigger(bool trigger);
  // Layers this collider never touches, on top of the collision matrix (bit n = layer n).
  int excludeLayers() const { return excludeLayers_; }
  void SetExcludeLayers(int mask);
  // Layers whose colliders this collider raises events for (bit n = layer n; all by default).
  // The contact itself still happens; only this side keeps quiet about the others. Which
  // sides speak is settled when a contact begins, so each hears Enter, Stay and Exit alike:
  // a change of the mask or of a layer counts for contacts that begin later.
  int callbackLayers() const { return callbackLayers_; }
  void SetCallbackLayers(int mask);

  // The body this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // True while the collider has shapes in the physics world.
  bool simulated() const;

  // This collider's geometry as it is now (offset applied, scaled by `scale`).
  virtual void BuildShapes(Vector2 scale, ColliderGeometry& out) const = 0;
  // Whether the shapes built at `built` still hold at scale `now` (a sprite flipped by a
  // negative scale leaves a centred circle as it was).
  virtual bool SameShapes(Vector2 built, Vector2 now) const { return built.x == now.x && built.y == now.y; }

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  // Subclasses call it after any change of their geometry.
  void GeometryChanged();
  // Log an error naming this collider and return false for a non-finite value, or a
  // negative or non-finite size.
  bool CheckFinite(float v, const char* what) const;
  bool CheckSize(float v, const char* what) const;
  bool CheckSize(Vector2 v, const char* what) const { return CheckSize(v.x, what) && CheckSize(v.y, what); }

 private:
  friend class PhysicsWorld;
  static constexpr uint32_t kNoRecord = UINT32_MAX;

  Vector2 offset_;
  bool isTrigger_ = false;
  int excludeLayers_ = 0;
  int callbackLayers_ = -1;
  uint32_t record_ = kNoRecord;  // the physics world's record while enabled
};

}  // namespace engine
