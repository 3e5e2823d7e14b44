#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/endscreen/EndscreenManager.h"

// Answers the game's screens for the autoplay, in real time, by pressing their buttons as a
// player's tap does: a new player's start button on the loading screen, the tutorial's texts,
// the level-up cards (AutoplayPicker, which takes only the live card of a gated offer), a tap a frame on the boss roll
// (hurrying the reels, then taking each card), the respawn, and at the end of the run
// continue once the count-up runs, then taps through the chests and leaves with the rings.
// The arena's invitation after a won level it enters when `acceptsArena`, else declines.
// An endless run's augment it takes once the panel stands in place, by kAugmentPreference:
// the first of that list on offer, else the leftmost card; a curse always the leftmost.
// Part of the autoplay (Autoplay::Attach).
class AutoplayScreens final : public engine::Component {
 public:
  // Skill asset names whose level-up cards it takes first whenever offered (AutoplayPicker).
  std::vector<std::string> skillsFirst;
  // Most useful first to a hero that walks on its own: plain stats and faster levels before
  // the augments whose cost it cannot judge (walking without stop, more enemies).
  static constexpr const char* kAugmentPreference[] = {"The Jock", "Vacuum", "Homeschooling", "Pheromones",
                                                       "Burning Coals"};
  bool acceptsArena = false;

  void Update() override;

 private:
  // True while the invitation is up (answered or waiting for its enter button).
  bool AnswerInvitation(const EndscreenManager& end);
  engine::Ref<EndscreenManager> answered_;
};
