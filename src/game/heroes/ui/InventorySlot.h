#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/heroes/Item.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class ItemData;

// The row view of one ring, shared by every ring list (the run's chest list, the ring
// inventory, the combiner, the chest page): the name in the tier's colour, the icon inside
// the tier's border, and one line per stat. Rows are built in code with `Create`.
class InventorySlot final : public engine::Component {
 public:
  static constexpr float kMaxWidth = 1200.0f;
  static constexpr float kDefaultWidth = 640.0f;
  static constexpr float kDefaultHeight = 100.0f;

  engine::Ref<engine::Text> itemName;
  std::array<engine::Ref<engine::Text>, 2> stats;
  engine::Ref<engine::Image> icon, border;
  // The rings' look ("Items/ItemData"); looked up when a row is first filled, none when
  // the asset is missing (the row then keeps plain colours).
  const ItemData* data = nullptr;
  std::optional<Item> currentItem;
  std::function<void(const Item&)> onClick;

  // A row under `parent`, `size` wide and high (no wider than kMaxWidth), empty.
  static InventorySlot& Create(engine::Transform& parent, engine::Vector2 size = {kDefaultWidth, kDefaultHeight});

  // Shows `ring`; `click` (may be empty) runs with the ring when the row is pressed.
  void SetData(const Item& ring, std::function<void(const Item&)> click);
  // An empty row: no ring, no name, no icon, the empty border, no stat lines.
  void SetToNone();
  // The row's button.
  void OnClick();

  // 0.125 -> "12.5%".
  static std::string ToPercent(float value);
  // A rectangle wider than kMaxWidth loses the excess, half on each side.
  static void NarrowToMaxWidth(engine::RectTransform& rt);

 private:
  const ItemData* Look();
  bool looked_ = false;
};
