#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything
  ScreenSpaceCamera,   // drawn by `worldCamera` with the world
};

// The root of an interface tree. A root canvas fits its rectangle to the screen: world space
// under it is screen pixels (origin bottom-left, y up), its rectangle spans the screen in
// canvas units (pixels / scale factor) and its scale is the scale factor of its
// CanvasScaler (1 without one). Both render modes share this geometry; the mode only says
// who draws the canvas. A nested canvas takes its root's mode and scale; it sorts by its own
// order only with `overrideSorting`.
class Canvas final : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Higher orders draw later, on top, and receive pointer events first.
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Screen-space camera mode: the camera that draws this canvas (not owned).
  Ref<Camera> worldCamera;

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  float scaleFactor();
  RenderMode effectiveRenderMode();
  int effectiveSortingOrder();

  // The drawable size in pixels (Screen).
  static Vector2 screenSize();
  // Fits every root canvas to the screen and rebuilds the layouts whose inputs changed, at
  // once; the frame loop does the same before drawing.
  static void ForceUpdateCanvases();
  // Every canvas that is active and enabled, in the order they were enabled.
  static std::vector<Canvas*> ActiveCanvases();
  // The same into `out` (emptied first), which keeps its storage from frame to frame.
  static void ActiveCanvases(std::vector<Canvas*>& out);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  void Fit();
  float scale_ = 1.0f;
};

// Chooses a root canvas's scale factor.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  // ConstantPixelSize: the factor itself.
  float scaleFactor = 1.0f;
  // ScaleWithScreenSize: the layout is authored for this resolution and scaled to the screen,
  // matching width (0), height (1) or a blend in log space; Expand takes the smaller factor
  // (the whole reference fits), Shrink the larger.
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;

  float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace engine
