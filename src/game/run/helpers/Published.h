#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A single manager of its scene, published in the static `inst` from its creation until it
// is destroyed (a newer one takes the place of an older one). Subclasses that override
// Awake or OnDestroy call these first.
template <typename T>
class Published : public engine::Component {
 public:
  static inline engine::Ref<T> inst;

  void Awake() override { inst = static_cast<T*>(this); }
  void OnDestroy() override {
    if (inst.get() == static_cast<T*>(this)) inst.reset();
  }
};
