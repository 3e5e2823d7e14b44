#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/base/grid/GridData.h"
#include "game/run/helpers/Published.h"
#include "game/shell/ui/IClose.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Base {

class BaseGrid;

// The tile sheet: a tile's terrain with its five modifiers, and the button that unlocks it.
class GridInfo final : public Published<GridInfo>, public IClose {
 public:
  static constexpr const char* kUnlock = "Unlock Tile";
  static constexpr const char* kUnlocked = "Unlocked";

  engine::Ref<engine::CanvasGroup> all;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> sprite;
  std::array<engine::Ref<engine::Text>, GridData::kModifiers> descriptions;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<BaseGrid> currentGrid;
  // The building page while the sheet was opened from it: hidden until the sheet closes.
  engine::Ref<engine::GameObject> buildingOnGrid;
  engine::Vector2 startPos;

  // From a tap on the tile: coloured modifiers, and the unlock button when it can be used.
  static void Show(BaseGrid& tile);
  // From the building page, which hides until the sheet closes.
  static void ShowGridFromBuilding(BaseGrid& tile, engine::GameObject& page);
  void OnClickClose();
  void Close() override;
  void Unlock();
  void SetStartPosition();

  // A modifier's colour on the sheet: red below 1, green above, white at 1.
  static engine::Color ModifierColor(float modifier);

 private:
  void Open(BaseGrid& tile, bool coloured);
};

}  // namespace Base
