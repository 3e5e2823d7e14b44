#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Answers the run's screens for the autoplay, in real time, by pressing their buttons as a
// player's tap does: the level-up cards (AutoplayPicker), a tap a frame on the boss roll
// (hurrying the reels, then taking each card), the respawn, and at the end of the run
// continue once the count-up runs, then taps through the chests and leaves with the rings.
// Part of the autoplay (Autoplay::Attach).
class AutoplayScreens final : public engine::Component {
 public:
  // Skill asset names whose level-up cards it takes first whenever offered (AutoplayPicker).
  std::vector<std::string> skillsFirst;

  void Update() override;
};
