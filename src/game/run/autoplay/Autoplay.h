#pragma once

class AutoplayController;
class AutoplayScreens;

// The autoplay of every executable (the simulation, the headless game and the window with
// --autoplay): one object that survives scene loads, holding the pilot that walks the hero
// and the hand that answers the run's screens by pressing their buttons.
namespace Autoplay {

struct Parts {
  AutoplayController& pilot;
  AutoplayScreens& screens;
};

Parts Attach();

}  // namespace Autoplay
