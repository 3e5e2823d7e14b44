#pragma once

namespace Base {

// Stand-in for the castle's kind until issue #45 ("Buildings work and are placed") builds the
// building kinds and deletes this: the castle stands on
// its tile as a plain building, and everything that asks for its level gets 0.
class T_Castle {
 public:
  static int Level() { return 0; }
};

}  // namespace Base
