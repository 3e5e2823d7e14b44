#pragma once

namespace RunSimulation {

// What the autoplay does in the base camp, one step a frame once the save is loaded: it opens
// every chest waiting on the chest page (each one on its own, its reveal left to run), leaves
// the list of rings gained, then combines three rings of one type and one tier below
// Legendary, the first three such in inventory order, for as long as there are three. Then,
// on the hero page, the hero of the next runs picks talents (the first open one in tree
// order, while it has free points) and fills each empty ring slot with the best unworn ring
// (the highest tier, the first in inventory order among equals).
class BasePlayer {
 public:
  // True while it did something this frame or waits for a screen it started.
  bool Step();
};

}  // namespace RunSimulation
