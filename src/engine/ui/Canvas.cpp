/*
 * Fits root canvases to the screen and answers what a nested canvas inherits by walking up its
 * parents. Enabled canvases register in one shared list, which ActiveCanvases filters for the
 * callers. Fit computes the scale and writes it to the root's transform, and scaleFactor reads it
 * back through rootCanvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
struct CanvasState {
  std::vector<Ref<Canvas>> enabled;
};
CanvasState& S() {
  static CanvasState s;
  return s;
}
Canvas* EnabledCanvasOn(const GameObject* go) {
  // Looks at the component's own enabled flag, so a disabled canvas does not count as an ancestor
  // and the canvases below it can become roots.
  for (Canvas* c : go->GetComponents<Canvas>()) {
    if (c->enabled()) return c;
  }
  return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    if (EnabledCanvasOn(g)) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  // Each enabled canvas found higher up replaces the last, so the topmost wins; without one the
  // canvas is its own root.
  Canvas* root = this;
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    if (Canvas* c = EnabledCanvasOn(g)) root = c;
  }
  return *root;
}

float Canvas::scaleFactor() { return rootCanvas().scale_; }

RenderMode Canvas::effectiveRenderMode() { return rootCanvas().renderMode; }

int Canvas::effectiveSortingOrder() {
  if (overrideSorting) return sortingOrder;
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    if (Canvas* c = EnabledCanvasOn(g)) {
      // Takes the nearest ancestor that overrides sorting, or else the root. With a root at order
      // 5 and a plain canvas between, a nested canvas gets 5, not the middle one's order.
      if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
    }
  }
  return sortingOrder;
}

Vector2 Canvas::screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

void Canvas::ForceUpdateCanvases() { UISystem::Get().UpdateCanvases(); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
  std::vector<Canvas*> out;
  ActiveCanvases(out);
  return out;
}

void Canvas::ActiveCanvases(std::vector<Canvas*>& out) {
  out.clear();
  auto& list = S().enabled;
  // Drops handles to destroyed canvases first, so the loop below can dereference every entry.
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  for (const auto& c : list) {
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  }
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  UISystem::Get();
}

void Canvas::OnEnable() {
  S().enabled.push_back(Ref<Canvas>(this));
  Fit();
}

void Canvas::OnDisable() {
  std::erase_if(S().enabled, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::Fit() {
  // A nested canvas keeps its own scale_ untouched; scaleFactor never reads it while a root stands
  // above.
  if (!isRootCanvas()) return;
  const Vector2 screen = screenSize();
  auto* scaler = GetComponent<CanvasScaler>();
  scale_ = scaler ? scaler->ComputeScaleFactor(screen) : 1.0f;
  RectTransform& rt = RectTransform::Of(gameObject());
  const Vector3 scale{scale_, scale_, 1.0f};
  // These setters run only on a difference, so an unchanged canvas is not written again each time
  // it is fitted.
  if (transform().localScale() != scale) transform().SetLocalScale(scale);
  if (transform().localRotation() != 0.0f) transform().SetLocalRotation(0.0f);
  if (rt.anchorMin() != Vector2::zero() || rt.anchorMax() != Vector2::zero()) rt.SetAnchors({}, {});
  if (rt.pivot() != Vector2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
  // Size in canvas units times scale gives back the pixels: a 1600x1200 screen at scale 2 gets an
  // 800x600 rectangle, its centre pivot placed at (800, 600).
  rt.SetSizeDelta(screen / scale_);
  if (rt.anchoredPosition() != screen * 0.5f) rt.SetAnchoredPosition(screen * 0.5f);
  rt.SetDriven(this, kDrivenAnchoredPosition | kDrivenAnchors | kDrivenPivot | kDrivenSizeDelta);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  // A factor of zero or less falls back to 1, which also keeps Fit from dividing by it.
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float sx = screen.x / referenceResolution.x;
  const float sy = screen.y / referenceResolution.y;
  // For a 1600x600 screen and an 800x600 reference, sx is 2 and sy is 1: Expand gives 1 and Shrink
  // gives 2.
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending in log space makes a 2x-wide and a 2x-tall screen meet at 1 for match 0.5.
  const float w = Mathf::Clamp01(matchWidthOrHeight);
  // With the same numbers and match 0.5, the logs 1 and 0 blend to 0.5, giving about 1.41.
  return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), w));
}

}  // namespace engine
