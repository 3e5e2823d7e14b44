#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Stand-in for the off-screen arrow until the run camera is built: it keeps its list of
// targets and points at nothing.
class InterestArrow {
 public:
  static inline std::vector<engine::Ref<engine::Transform>> targets;

  static void AddToList(engine::Transform& target, bool addToTheFront) {
    if (addToTheFront) {
      targets.insert(targets.begin(), engine::Ref<engine::Transform>(&target));
    } else {
      targets.emplace_back(&target);
    }
  }
  static void Reset() { targets.clear(); }
};
