#pragma once
#include <functional>

namespace engine {
class GameObject;
}

// Stand-in for the holy talent's blessed soul until it is built: a radial hit that touches a
// soul never damages it, it tells the soul, which with the cultist set bonus would explode
// (its size scaling the blast). Here nothing explodes; `onCultist` hears each touch (tests
// count them) and is cleared at every run start.
class BlessedSoul {
 public:
  static inline std::function<void(engine::GameObject& soul, float size)> onCultist;

  static void ResetStatics() { onCultist = nullptr; }
  static void Cultist(engine::GameObject& soul, float size) {
    if (onCultist) onCultist(soul, size);
  }
};
