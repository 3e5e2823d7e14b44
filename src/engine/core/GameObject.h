#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;

// A named object in a scene: tag, layer (0-31), active flag, a Transform and components.
// The scene owns root objects; an object owns its children and components.
class GameObject final : public Object {
 public:
  // A new active object at the origin: a root of the active scene (or of the scene being
  // built), or a child of `parent`.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

  ~GameObject() override;

  void SetName(std::string name) override;
  Transform& transform() const { return *transform_; }
  // A hint that the transform will be asked for soon (scans over many objects ask ahead).
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Counts layer changes of any object, so that per-step checks can skip unchanged crowds.
  static uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Adds a component; on an active object its Awake and OnEnable run before this returns.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->callbacks_ = Component::DefinedCallbacks<T>();
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // Adds a component of a class registered by name; throws UnknownClass for a name that is not.
  Component& AddComponent(std::string_view className);
  // The first live component that is exactly of the class registered under `className`;
  // null when there is none or the name is not registered.
  Component* GetComponent(std::string_view className) const;

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // fn(T&) for each of them in order, without making a list (for checks made every frame).
  template <typename T, typename Fn>
  void ForEachComponent(Fn&& fn) const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) fn(*t);
    }
  }
  // Self first, then each parent in turn.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parent_) {
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // Self first, then the children depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // The same into `out` (emptied first), which keeps its storage for the next call.
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren(out, includeInactive);
  }

  // Calls the method `name` defined by any component of this object; false when none has it.
  bool SendMessage(std::string_view name);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The callbacks any of its components defines (Component::CallbackKind bits), kept as
  // components come and go: the physics events pass over objects that hear nothing.
  uint8_t componentCallbacks() const { return componentCallbacks_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parent() const { return parent_; }
  bool destroyQueued() const { return destroyQueued_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Lifecycle;

  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructing_ = false;  // prefab build in progress: life cycle held back
  bool destroyQueued_ = false;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  uint8_t componentCallbacks_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// Queues `obj` (a game object or a component) for destruction at the end of the frame, or
// after `delay` scaled seconds. Calling it again for the same object does nothing more.
void Destroy(Object* obj, float delay = 0.0f);
inline void Destroy(Object& obj, float delay = 0.0f) { Destroy(&obj, delay); }
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  if (T* t = ref.get()) Destroy(dynamic_cast<Object*>(t), delay);
}
// Destroys at once, callbacks included. For tests and teardown; never from inside a callback
// of the object being destroyed.
void DestroyImmediate(Object* obj);

}  // namespace engine
