#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}

// One lightning strike's look, lent by the storm talent's pool: it fades out and goes back.
// It hurts nobody. Its fade follows the engine's frame time (pauses stop it, the game-speed
// factor does not shorten it): a small strike lasts 1 second, a big one 0.5.
class StormStrike final : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sr;
  // The pictures a strike picks from (template data).
  std::vector<std::string> big, small, bigFinal, smallFinal;
  float timer = 1.0f;  // life left, from 1
  float speed = 1.0f;  // fade speed
  std::function<void(StormStrike&)> onRemove;

  // Picks its picture and restarts its fade at `position`.
  void Play(bool isBig, engine::Vector3 position, bool final);
  void Update() override;
};
