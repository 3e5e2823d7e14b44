#pragma once

namespace Base {

class BaseGrid;

// Stand-in for the building shop's drag until issue #45 ("Buildings work and are placed") builds
// it and deletes this: there is no drag to tell which
// tile is under the pointer, and no placing sound yet.
class DragAndDrop {
 public:
  static void SetCurrentGrid(BaseGrid&, bool /*add*/) {}
  static void PlaceSound() {}
};

}  // namespace Base
