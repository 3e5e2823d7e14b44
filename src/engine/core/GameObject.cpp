/*
 * Holds the plain state of game objects and leaves activation, callbacks and destruction to
 * Lifecycle. SetActive and Attach change that state first, then have Lifecycle compare it with the
 * effective state and run the callbacks that follow.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {
  auto t = std::make_unique<Transform>();
  t->callbacks_ = 0;  // a transform has none
  t->gameObject_ = this;
  t->transform_ = t.get();
  transform_ = t.get();
  // The transform goes in directly and first, so components_ has a front element until the
  // destructor; Lifecycle::DestroyNow reads it.
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children go first so their components can still reach this object while they die.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return Lifecycle::CreateObject(std::move(name), parent, false);
}

void GameObject::SetName(std::string name) { Object::SetName(std::move(name)); }

void GameObject::SetLayer(int layer) {
  const int clamped = std::clamp(layer, 0, 31);
  // Compared after clamping: setting 40 on an object already on layer 31 counts as no change.
  if (clamped == layer_) return;
  layer_ = clamped;
  ++layerChanges_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Lifecycle::Refresh(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  c.transform_ = transform_;
  components_.push_back(std::move(component));
  componentCallbacks_ |= c.callbacks_;
  // Awake may run inside RefreshComponent, so the owner and transform pointers are set by now.
  // Registering first also puts this component ahead of those its own Awake adds.
  Lifecycle::Register(c);
  Lifecycle::RefreshComponent(c);
}

Component& GameObject::AddComponent(std::string_view className) {
  std::unique_ptr<Component> c = ComponentRegistry::Create(className);
  Component& ref = *c;
  Attach(std::move(c));
  return ref;
}

Component* GameObject::GetComponent(std::string_view className) const {
  for (const auto& c : components_) {
    if (!c->destroyed_ && ComponentRegistry::IsA(*c, className)) return c.get();
  }
  return nullptr;
}

bool GameObject::SendMessage(std::string_view name) {
  bool any = false;
  // Goes by index and reads size() afresh, because a handler may add components and move the
  // vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->ReceiveMessage(name)) any = true;
  }
  return any;
}

void Destroy(Object* obj, float delay) {
  if (!obj) return;
  Lifecycle::QueueDestroy(*obj, delay);
}

void DestroyImmediate(Object* obj) {
  if (!obj) return;
  Lifecycle::DestroyNow(*obj);
}

}  // namespace engine
