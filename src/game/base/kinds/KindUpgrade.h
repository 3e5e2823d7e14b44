#pragma once

namespace Base {

class T_Building;

// The upgrade every kind shares once its own gate let it through: pays the next level's price
// and starts the construction, then shows its view. False when there is no price, the
// wallet cannot pay or a construction is already under way.
bool PayAndStartUpgrade(T_Building& building);

}  // namespace Base
