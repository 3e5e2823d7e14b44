#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

namespace Base {

// One flying icon of a gain: it backs away from its target a little, then flies to it,
// plays the arrival sound and is gone. Positions are local to its parent; times are scaled
// frame time.
class ResourcePopUp final : public engine::Component {
 public:
  static constexpr float A_TIME = 0.25f;  // seconds of the move away
  static constexpr float B_TIME = 0.8f;   // seconds of the flight
  static constexpr float kBackOff = 60.0f;
  static constexpr int kTokenSprite = 5;  // after the five resources
  static constexpr float kChestScale = 1.5f;

  std::vector<std::string> sprites;       // the resources in order, then the hero token
  std::vector<std::string> chestSprites;  // ring chests by kind
  engine::Ref<engine::Image> sr;

  void Init(engine::Vector2 endPos, engine::Vector2 startPos, int sprite);
  // A ring chest's icon, half as large again.
  void InitChest(engine::Vector2 endPos, engine::Vector2 startPos, int sprite);

 private:
  void Start(engine::Vector2 endPos, engine::Vector2 startPos, const std::string& spriteName);
  engine::Routine Fly(engine::Vector2 endPos, engine::Vector2 startPos);
};

}  // namespace Base
