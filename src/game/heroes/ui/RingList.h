#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}
class InventorySlot;

// A scrolling column of ring rows, the first at the top; the rows' holder grows to hold
// them all. Shared by the combiner's picker and the chest page's loot screen.
namespace RingList {

inline constexpr float kRowGap = 12.0f;

// The view centred at `at` under `parent`; returns the rows' holder.
engine::Transform& Build(engine::Transform& parent, engine::Vector2 at, engine::Vector2 size);
// An empty row placed as row `index` of `rows`.
InventorySlot& AddRow(engine::Transform& rows, int index);
// Back to the top, its height that of the view.
void Rewind(engine::Transform& rows);

}  // namespace RingList
