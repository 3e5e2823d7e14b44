#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

// The one manager of its kind for the whole process: kept across scene loads and published in
// `inst` while it lives; a second copy destroys itself at once. `T::kObjectName` names the
// object `Ensure` creates. Subclasses that override Awake call it first and stop when
// `duplicate()`; those that override OnDestroy call it last.
template <typename T>
class ProcessManager : public engine::Component {
 public:
  static inline engine::Ref<T> inst;

  // The manager, created when there is none.
  static T& Ensure() {
    if (T* m = inst.get()) return *m;
    return engine::GameObject::Create(T::kObjectName).template AddComponent<T>();
  }

  void Awake() override {
    if (inst && inst.get() != static_cast<T*>(this)) {
      duplicate_ = true;
      engine::Destroy(gameObject());
      return;
    }
    inst = static_cast<T*>(this);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    if (inst.get() == static_cast<T*>(this)) inst.reset();
  }

 protected:
  bool duplicate() const { return duplicate_; }

 private:
  bool duplicate_ = false;
};
