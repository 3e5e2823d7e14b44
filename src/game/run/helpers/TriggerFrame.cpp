/*
 * Builds a rectangular ring out of four trigger boxes on one object, leaving the inner rectangle
 * uncovered.
 */
#include "game/run/helpers/TriggerFrame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace TriggerFrame {

void Add(engine::GameObject& go, engine::Vector2 inner, float thickness) {
  go.AddComponent<engine::Rigidbody2D>();
  // Distances to the middle of each side: inner 10 x 6 with thickness 2 gives w = 6, so the right
  // box spans x 5 to 7.
  const float w = inner.x * 0.5f + thickness * 0.5f;
  const float h = inner.y * 0.5f + thickness * 0.5f;
  // The two extra thicknesses make the boxes overlap at the corners, so the ring has no gaps
  // there.
  const engine::Vector2 across{inner.x + thickness * 2.0f, thickness};
  const engine::Vector2 upright{thickness, inner.y + thickness * 2.0f};
  const engine::Vector2 sides[4][2] = {{{0, h}, across}, {{0, -h}, across}, {{w, 0}, upright}, {{-w, 0}, upright}};
  for (const auto& side : sides) {
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetOffset(side[0]);
    box.SetSize(side[1]);
    box.SetIsTrigger(true);
  }
}

}  // namespace TriggerFrame
