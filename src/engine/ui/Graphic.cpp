/*
 * Finds what a graphic needs by asking its own object and the ones above it: the rectangle, the
 * nearest enabled canvas and the alpha of the canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    for (Canvas* c : g->GetComponents<Canvas>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

Color Graphic::drawColor() const {
  Color c = color * tint_;
  c.a *= CanvasGroup::AlphaAt(gameObject());
  return c;
}

// The screen point is passed on as a world point unchanged, so one interface world unit is one
// screen pixel.
bool Graphic::HitTest(Vector2 screenPoint) const { return rectTransform().ContainsWorldPoint(screenPoint); }

}  // namespace engine
