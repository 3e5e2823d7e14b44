#pragma once
// Engine-internal: the start-up configuration behind LayerMask and Physics2D.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

struct PhysicsSettings {
  std::array<std::string, 32> layerNames;
  // Bit n of collides[m]: layers m and n touch. Kept symmetric.
  std::array<uint32_t, 32> collides;
  Vector2 gravity{0.0f, -9.81f};
  bool queriesHitTriggers = true;

  PhysicsSettings() { ResetAll(); }
  void ResetAll() {
    layerNames.fill(std::string());
    layerNames[0] = "Default";
    collides.fill(0xFFFFFFFFu);
    gravity = {0.0f, -9.81f};
    queriesHitTriggers = true;
  }
  static PhysicsSettings& Get() {
    static PhysicsSettings s;
    return s;
  }
};

}  // namespace engine
