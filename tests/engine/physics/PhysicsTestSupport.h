/*
 * Shared base for the physics tests: it builds small scenes, advances them by whole fixed steps
 * and records the callbacks. EventRecorder components append text lines to one global list, which
 * a test empties with TakeEvents after stepping and compares with the expected lines. That list
 * and the Physics2D settings live outside the scene, so PhysicsTest resets them around each test,
 * and a test that calls Engine::Reset midway must clear the list itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine::testing {

// Which body an object gets: none (a static collider) or a Rigidbody2D of a type.
enum class BodyKind { None, Dynamic, Kinematic, Static };

// Used in trace messages, so a failing case names its body kind.
inline const char* ToString(BodyKind k) {
  switch (k) {
    case BodyKind::Dynamic: return "Dynamic";
    case BodyKind::Kinematic: return "Kinematic";
    case BodyKind::Static: return "Static";
    default: return "None";
  }
}

// Every physics callback of every recorder, as "<object>.<Callback>:<other object>".
inline std::vector<std::string>& PhysicsEvents() {
  // One list for the whole test program, so entries from different objects keep the order in which
  // they were heard.
  static std::vector<std::string> events;
  return events;
}

struct EventRecorder : Component {
  // For example, T hearing O enter is noted as "T.TriggerEnter:O". A null other side is written as
  // "?" and not dereferenced.
  void Note(const char* what, const Component* other) {
    PhysicsEvents().push_back(name() + "." + what + ":" + (other ? other->name() : std::string("?")));
  }
  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.collider); }
  void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }
};

class PhysicsTest : public EngineTest {
 protected:
  static constexpr double kStep = 0.02;  // one fixed step per frame

  void SetUp() override {
    EngineTest::SetUp();
    // Layer names, the collision matrix and other settings would otherwise carry over from one
    // test to the next.
    Physics2D::ResetSettings();
    PhysicsEvents().clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Physics2D::ResetSettings();
  }

  // Frames of exactly one fixed step each.
  void Steps(int n = 1) { Step(n, kStep); }

  // The swap leaves the global list empty, so each call returns only what was heard since the last
  // one.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> out;
    out.swap(PhysicsEvents());
    return out;
  }

  // BodyKind::None adds no Rigidbody2D at all, unlike BodyKind::Static, which adds one of the
  // static type. The layer and position are set before any component is added.
  static GameObject& Make(const std::string& name, Vector2 at, BodyKind kind = BodyKind::None, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition({at.x, at.y, 0.0f});
    if (kind != BodyKind::None) {
      auto& rb = go.AddComponent<Rigidbody2D>();
      rb.SetBodyType(kind == BodyKind::Dynamic     ? RigidbodyType2D::Dynamic
                     : kind == BodyKind::Kinematic ? RigidbodyType2D::Kinematic
                                                   : RigidbodyType2D::Static);
    }
    return go;
  }
  // Returns the new collider so that a caller can adjust it further.
  static CircleCollider2D& Circle(GameObject& go, float radius, bool trigger = false) {
    auto& c = go.AddComponent<CircleCollider2D>();
    c.SetRadius(radius);
    c.SetIsTrigger(trigger);
    return c;
  }
  static BoxCollider2D& Box(GameObject& go, Vector2 size, bool trigger = false) {
    auto& c = go.AddComponent<BoxCollider2D>();
    c.SetSize(size);
    c.SetIsTrigger(trigger);
    return c;
  }
  // An object with a recorder, a body of `kind` and a circle.
  static GameObject& Ball(const std::string& name, Vector2 at, BodyKind kind, float radius, bool trigger,
                          int layer = 0) {
    GameObject& go = Make(name, at, kind, layer);
    // The recorder goes on before anything the caller adds later, so it hears an event ahead of
    // those components. Tests that need the opposite order use Make instead.
    go.AddComponent<EventRecorder>();
    Circle(go, radius, trigger);
    return go;
  }
};

}  // namespace engine::testing
