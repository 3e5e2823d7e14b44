#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SpriteMetrics.h"

namespace engine {

// A sprite (or a plain colour block when `sprite` is empty) stretched over the rectangle.
// A filled image shows only part of it, by `fillAmount`. Animators drive its sprite and
// colour as they do a sprite renderer's.
class Image final : public Graphic, public ILayoutElement, public ISpriteAnimationTarget {
 public:
  enum class Type { Simple, Sliced, Filled };
  // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 corners 0
  // lower-left, 1 upper-left, 2 upper-right, 3 lower-right; Radial180 and Radial360 edges
  // 0 bottom, 1 left (Radial360: right), 2 top, 3 right (Radial360: left).
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  // Sprite asset name; empty draws the colour alone.
  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Touches on parts of the picture less solid than this miss the image (0: the whole
  // rectangle takes them). A plain colour block has no picture and always takes them.
  float alphaHitTestMinimumThreshold = 0.0f;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);

  // Shows the picture `name` as drawn: sliced when the sprite has slice borders, and in its own
  // colours (the colour turns white, its alpha kept) unless `tinted` keeps the colour to tint a
  // picture drawn for it (a grey button takes the colour it is given).
  void ShowPicture(std::string_view name, bool tinted = false);

  std::optional<SpriteMetrics> spriteMetrics() const;
  // The sprite's size in canvas units (pixels at 100 pixels per unit); zero when unknown.
  Vector2 nativeSize() const;
  // Sizes the rectangle to the sprite; nothing for an unknown sprite.
  void SetNativeSize();

  // The part that shows, as one polygon in rectangle fractions ((0, 0) lower-left, (1, 1)
  // upper-right), counter-clockwise; radial fills are fans around their first point. The
  // whole rectangle unless filled; empty when nothing shows.
  std::vector<Vector2> VisibleShape() const;
  // Where the sprite shows inside `rect` (local space): all of it, or with preserveAspect the
  // part it fills keeping its proportions (the slack shared out by the pivot; sliced images
  // always fill).
  Rect PictureRect(Rect rect) const;

  // The rectangle, less what the alpha threshold leaves out.
  bool HitTest(Vector2 screenPoint) const override;

  void SetAnimatedSprite(std::string_view spriteName) override;
  void SetAnimatedColor(Color color) override;

  float preferredWidth() const override { return nativeSize().x; }
  float preferredHeight() const override { return nativeSize().y; }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
