#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
  Force,    // applied over the next physics step (units: mass * distance / s^2)
  Impulse,  // an instant change of momentum (mass * distance / s)
};

// Bit flags of Rigidbody2D::constraints.
enum RigidbodyConstraints2D : uint32_t {
  kConstraintsNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezeRotation = 1u << 2,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Puts its object into the physics simulation. Colliders on the object and on its children
// (up to the next child with a body of its own) move with it. Dynamic bodies are moved by
// forces and contacts, kinematic ones by their velocity and MovePosition only, static ones
// not at all; every type follows its transform when code moves it. The step writes dynamic
// and kinematic bodies back to their transforms. While the component is disabled its
// colliders leave the simulation (their overlaps end).
//
// Units: world units, seconds of scaled time, degrees (counter-clockwise). Setters take
// effect at once on a simulated body and are kept for when it enters the simulation;
// non-finite or out-of-range values are logged as errors and ignored.
class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);

  // The body's world position and rotation (the transform's while not simulated).
  Vector2 position() const;
  float rotation() const;

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Degrees per second.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Always explicit (1 by default), spread over the solid colliders' areas.
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular damping, >= 0.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Multiplies Physics2D::gravity; 0 by default (the game has no "down").
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t flags);

  // Dynamic bodies only; ignored while not simulated.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to `position` during the next step, sweeping through what lies between
  // (a dynamic body may be stopped by contacts; a kinematic one arrives exactly). The
  // velocity is left as it was. Ignored while not simulated.
  void MovePosition(Vector2 position);

  // True while the body is part of the simulation.
  bool simulated() const { return body_ != kNoBody; }

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;
  static constexpr uint32_t kNoBody = UINT32_MAX;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 0.0f;
  uint32_t constraints_ = kConstraintsNone;
  uint32_t body_ = kNoBody;  // the physics world's record while simulated
};

}  // namespace engine
