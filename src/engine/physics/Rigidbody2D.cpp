/*
 * Connects the component's settings to its Box2D body, which PhysicsWorld manages. Setters
 * validate, store the value in the component and then pass it on to the simulation, so the stored
 * value is there even without a body. Getters for motion prefer the live body and fall back to the
 * transform or the stored value. Angles are degrees on this side and radians in Box2D, converted
 * at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returns `ok` unchanged, so a caller can log and leave in one line, before its field or the body
// is touched.
bool Check(bool ok, const Rigidbody2D& rb, const char* what) {
  if (!ok) Debug::LogError("Rigidbody2D on '" + rb.name() + "': " + what);
  return ok;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Covers a component destroyed while it still holds a record in the world.
  if (body_ != kNoBody) PhysicsWorld::Get().ForgetBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }
void Rigidbody2D::OnDestroy() { PhysicsWorld::Get().BodyDestroyed(*this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  // Stored before the call, which is handed only the component and not the new type.
  bodyType_ = type;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

Vector2 Rigidbody2D::position() const {
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) return {b->GetPosition().x, b->GetPosition().y};
  Vector3 p = transform().position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) return b->GetAngle() * Mathf::Rad2Deg;
  return transform().rotation();
}

Vector2 Rigidbody2D::velocity() const {
  // Forces and contacts change the body's velocity without going through SetVelocity, so the
  // stored value may be out of date while a body exists.
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
  return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!Check(Finite(v), *this, "velocity must be finite")) return;
  velocity_ = v;
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) return b->GetAngularVelocity() * Mathf::Rad2Deg;
  return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float w) {
  if (!Check(std::isfinite(w), *this, "angular velocity must be finite")) return;
  angularVelocity_ = w;
  // Box2D takes radians per second: 180 degrees becomes about 3.14.
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) b->SetAngularVelocity(w * Mathf::Deg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
  // The finite test is needed as well, since infinity is above 0.
  if (!Check(std::isfinite(mass) && mass > 0.0f, *this, "mass must be a finite number above 0")) return;
  mass_ = mass;
  // Mass goes through the world rather than straight to the body because it is spread over the
  // colliders' areas.
  if (body_ != kNoBody) PhysicsWorld::Get().ApplyMass(body_);
}

void Rigidbody2D::SetDrag(float drag) {
  if (!Check(std::isfinite(drag) && drag >= 0.0f, *this, "drag must be a finite number >= 0")) return;
  drag_ = drag;
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) b->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!Check(std::isfinite(drag) && drag >= 0.0f, *this, "angular drag must be a finite number >= 0")) return;
  angularDrag_ = drag;
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) b->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!Check(std::isfinite(scale), *this, "gravity scale must be finite")) return;
  gravityScale_ = scale;
  if (b2Body* b = PhysicsWorld::Get().BodyOf(*this)) b->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(uint32_t flags) {
  // Drops bits outside the known flags: 0xF is stored as 0x7.
  constraints_ = flags & kFreezeAll;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!Check(Finite(force), *this, "force must be finite")) return;
  b2Body* b = PhysicsWorld::Get().BodyOf(*this);
  // Unlike the setters, nothing is kept for later: without a dynamic body the push is lost.
  if (!b || b->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Impulse) {
    // Changes the velocity at once: an impulse of 6 on a body of mass 2 adds 3. The `true` wakes a
    // sleeping body.
    b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  } else {
    // Adds to the force Box2D integrates over the next step, so the velocity does not change yet.
    // A force of 6 on mass 2 over a 0.02 s step adds 0.06.
    b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  }
}

void Rigidbody2D::MovePosition(Vector2 target) {
  if (!Check(Finite(target), *this, "MovePosition needs a finite position")) return;
  // Only queues the target, so position() does not report it straight after this call.
  PhysicsWorld::Get().QueueMove(*this, target);
}

}  // namespace engine
