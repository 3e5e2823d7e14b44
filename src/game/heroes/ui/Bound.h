#pragma once
#include <functional>

#include "engine/core/Ref.h"

namespace HeroesUi {

// A button action that calls `fn(target)` while the target lives, and nothing after.
template <typename T, typename Fn>
std::function<void()> Bound(T& target, Fn fn) {
  engine::Ref<T> self(&target);
  return [self, fn] {
    if (T* t = self.get()) fn(*t);
  };
}

}  // namespace HeroesUi
