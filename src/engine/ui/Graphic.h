#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything drawn in an interface rectangle (images, texts). Drawing reads
// `drawColor()` and the shape of the subclass; raycasts read `raycastTarget`.
class Graphic : public Component {
 public:
  Color color = Color::white();
  // Takes pointer events (and so blocks what lies below it).
  bool raycastTarget = true;

  void Awake() override;
  // The object's rectangle (added when missing).
  RectTransform& rectTransform() const;
  // The nearest enabled canvas at or above this object; nullptr outside any canvas.
  Canvas* canvas() const;

  // Multiplier from a selectable's state (white when nothing tints this graphic).
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // color x tint, alpha also x every canvas group above.
  Color drawColor() const;

  // Whether `screenPoint` hits this graphic, masks and canvas groups aside.
  virtual bool HitTest(Vector2 screenPoint) const;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
