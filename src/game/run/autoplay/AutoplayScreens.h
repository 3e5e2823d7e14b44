#pragma once
#include "engine/core/Component.h"

// Answers the run's screens for the autoplay, in real time: it takes the boss rewards and
// the respawn, and at the end of the run presses continue once the count-up runs, then taps
// through the chests and leaves with the rings. On an object of its own that survives scene loads.
class AutoplayScreens final : public engine::Component {
 public:
  static AutoplayScreens& Attach();
  void Update() override;
};
