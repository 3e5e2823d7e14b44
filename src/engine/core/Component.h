#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Base of everything attached to a game object. The engine calls the life-cycle methods:
// Awake once when the object is first active; OnEnable/OnDisable on every change of
// "active and enabled"; Start once before the first Update or FixedUpdate; Update,
// FixedUpdate and LateUpdate each frame or physics step while active and enabled; OnDestroy
// once when a component that was awake is destroyed. Within a phase, components run in
// creation order. An exception escaping any of these is logged and the frame goes on.
class Component : public Object {
 public:
  // The per-frame and physics callbacks that a component's class defines (bits of this
  // kind): the frame loop and the physics events pass over the others, so components
  // without per-frame work cost nothing per frame. Known for components added as a type
  // (AddComponent<T>) and for those registered by name; a component made any other way
  // counts as defining them all.
  enum CallbackKind : uint8_t {
    kFixedUpdateCallback = 1,
    kUpdateCallback = 2,
    kLateUpdateCallback = 4,
    kPhysicsCallbacks = 8,
    kStayCallbacks = 16,  // OnTriggerStay2D or OnCollisionStay2D: every step of a contact
    kTriggerStayCallback = 32,
    kCollisionStayCallback = 64,
    kAllCallbacks = 127,
  };
  // The callbacks that class T defines or inherits from a class that defines them.
  template <typename T>
  static constexpr uint8_t DefinedCallbacks();
  uint8_t definedCallbacks() const { return callbacks_; }
  // A fresh T that knows its defined callbacks, for factories that make components by
  // class name (see EMBER_REGISTER_COMPONENT).
  template <typename T>
  static std::unique_ptr<Component> Make() {
    std::unique_ptr<Component> c = std::make_unique<T>();
    c->callbacks_ = DefinedCallbacks<T>();
    return c;
  }

  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // Kept beside the object's pointer: crowds ask for it many times a frame.
  Transform& transform() const { return *transform_; }
  // The owning object's name (components have no name of their own).
  const std::string& name() const override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const { return enabledState_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  // Physics callbacks, raised after the physics step; `other` is the collider of the other object.
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnCollisionStay2D(const Collision2D& collision) {}
  virtual void OnCollisionExit2D(const Collision2D& collision) {}

  // Runs `routine` up to its first wait now and resumes it each frame after that. The routine
  // belongs to this component: it stops when the component is disabled or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine handle);
  void StopAllCoroutines();

  // Named methods that animation events and SendMessage call.
  void DefineMessage(std::string name, std::function<void()> fn);
  bool ReceiveMessage(std::string_view name);

  // Shortcuts to the owning object.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  // A component with nothing to do each frame may leave the per-frame calls until it has work
  // again, so that crowds of idle ones cost nothing. No effect on a class without them.
  void SetFrameUpdates(bool on);

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, which never changes
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;     // OnDestroy ran or is running
  bool destroyQueued_ = false;
  int32_t updateIndex_ = -1;   // slot in the engine's update list
  uint8_t callbacks_ = kAllCallbacks;
  std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> messages_;
};

template <typename T>
constexpr uint8_t Component::DefinedCallbacks() {
  // A class that does not override a callback names Component's own.
  using Plain = void (Component::*)();
  using Trigger = void (Component::*)(Collider2D*);
  using Contact = void (Component::*)(const Collision2D&);
  uint8_t bits = 0;
  if (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) bits |= kFixedUpdateCallback;
  if (!std::is_same_v<decltype(&T::Update), Plain>) bits |= kUpdateCallback;
  if (!std::is_same_v<decltype(&T::LateUpdate), Plain>) bits |= kLateUpdateCallback;
  if (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger> || !std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger> ||
      !std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger> || !std::is_same_v<decltype(&T::OnCollisionEnter2D), Contact> ||
      !std::is_same_v<decltype(&T::OnCollisionStay2D), Contact> ||
      !std::is_same_v<decltype(&T::OnCollisionExit2D), Contact>) {
    bits |= kPhysicsCallbacks;
  }
  if (!std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>) bits |= kStayCallbacks | kTriggerStayCallback;
  if (!std::is_same_v<decltype(&T::OnCollisionStay2D), Contact>) bits |= kStayCallbacks | kCollisionStayCallback;
  return bits;
}

}  // namespace engine
