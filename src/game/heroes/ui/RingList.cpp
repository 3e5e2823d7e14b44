/*
 * Makes a vertical scroll list for ring rows and places each row by its index. Build nests a rows
 * holder in a masked view and returns the holder; AddRow and Rewind take it back and find the view
 * as its parent. The holder's height sets how far the list scrolls: AddRow fits it to the row,
 * Rewind returns it to the view's height.
 */
#include "game/heroes/ui/RingList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/heroes/ui/InventorySlot.h"

namespace RingList {

namespace {
constexpr float kStep = InventorySlot::kDefaultHeight + kRowGap;
const engine::Vector2 kTop{0.5f, 1.0f};
}  // namespace

engine::Transform& Build(engine::Transform& parent, engine::Vector2 at, engine::Vector2 size) {
  engine::RectTransform& view = engine::RectTransform::Create("Ring List", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  view.gameObject().AddComponent<engine::RectMask2D>();
  // Hung from the view's top edge: growing it adds room below.
  engine::RectTransform& rows = engine::RectTransform::Create("Rows", view.transform(), kTop, kTop, {}, size);
  engine::ScrollRect& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  scroll.content = &rows;
  scroll.horizontal = false;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;
  return rows.transform();
}

InventorySlot& AddRow(engine::Transform& rows, int index) {
  engine::RectTransform& list = engine::RectTransform::Of(rows.gameObject());
  const engine::RectTransform& view = engine::RectTransform::Of(rows.parent()->gameObject());
  // Row 4 needs 112 * 5 = 560. The height follows this index alone, so rows should be added in
  // rising order: a lower index would shrink the holder again.
  const float height = std::max(view.rect().height, kStep * static_cast<float>(index + 1));
  if (list.sizeDelta().y != height) list.SetSizeDelta({list.sizeDelta().x, height});
  InventorySlot& row = InventorySlot::Create(rows, {list.rect().width, InventorySlot::kDefaultHeight});
  // Placed from the top edge, so rows stay put as the list grows.
  engine::RectTransform& rt = engine::RectTransform::Of(row.gameObject());
  rt.SetAnchors(kTop, kTop);
  // Half a step centres the row in its slot: row 0 sits at -56, row 1 at -168.
  rt.SetAnchoredPosition({0.0f, -kStep * (static_cast<float>(index) + 0.5f)});
  return row;
}

// Changes only the holder's size and position; rows already in it stay there.
void Rewind(engine::Transform& rows) {
  engine::RectTransform& list = engine::RectTransform::Of(rows.gameObject());
  const engine::RectTransform& view = engine::RectTransform::Of(rows.parent()->gameObject());
  list.SetSizeDelta({list.sizeDelta().x, view.rect().height});
  list.SetAnchoredPosition({list.anchoredPosition().x, 0.0f});
}

}  // namespace RingList
