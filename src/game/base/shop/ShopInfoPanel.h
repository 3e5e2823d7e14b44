#pragma once
#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Base {

class B_StaticData;

// The building shop's sheet of one kind: its name, picture, description and placement price,
// each cost red when the wallet holds less.
class ShopInfoPanel final : public Published<ShopInfoPanel> {
 public:
  static constexpr int kCosts = 4;  // wood, clay, stone, iron

  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> buildingNameSprite;
  engine::Ref<engine::Text> buildingName;
  engine::Ref<engine::Text> description;
  std::array<engine::Ref<engine::Text>, kCosts> costs;
  std::array<engine::Ref<engine::GameObject>, kCosts> costGameObjects;
  std::function<void()> onClose;  // the base guide's, while it waits for the sheet to close

  static void Show(const B_StaticData& kind);
  // openCurrent: the interface frame and the folder the sheet covered come back.
  static void SClose(bool openCurrent);
  // Its close button.
  void Close() { SClose(true); }
};

}  // namespace Base
