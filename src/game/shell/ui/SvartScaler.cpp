/*
 * Sizes a cover once, in Start; later changes of screen or scale are not followed.
 */
#include "game/shell/ui/SvartScaler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SvartScaler::Start() {
  const engine::Vector3 scale = transform().lossyScale();
  // Dividing by a scale near zero would give an enormous size.
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return;
  const engine::Vector2 screen = engine::Canvas::screenSize();
  engine::RectTransform& rt = engine::RectTransform::Of(gameObject());
  // 1920 pixels plus 100 at scale 2 gives 1010 units.
  rt.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, (screen.x + outside) / scale.x);
  rt.SetSizeWithCurrentAnchors(engine::Axis::Vertical, (screen.y + outside) / scale.y);
}
