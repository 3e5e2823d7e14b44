#pragma once
#include <functional>

namespace engine {
class CanvasGroup;
}

// The panel tweens every screen opens and closes with: a position and an alpha tween that
// run together, in-out sine. `group` is the panel's canvas group; its object carries the
// panel's rectangle. `onComplete` (may be empty) runs when the alpha tween ends. The
// vertical slides run in real time, so paused screens animate; the side slides and the
// zooms run in game time.
class UIAnimator {
 public:
  static constexpr float UIInTime = 0.25f;
  static constexpr float UIOutTime = 0.1f;
  static constexpr float FullScreenInTime = 0.25f;
  static constexpr float UIInTimeSide = 0.2f;
  static constexpr float UIOutTimeSide = 0.1f;

  // From 50 below startY at alpha 0 up to startY at alpha 1.
  static void AnimateUIIn(engine::CanvasGroup& group, float startY, std::function<void()> onComplete = {});
  // Down 50 to alpha 0; then onComplete, then back at startY.
  static void AnimateUIOut(engine::CanvasGroup& group, float startY, std::function<void()> onComplete = {});
  // From 50 right of startX at alpha 0 to startX at alpha 1.
  static void AnimateUIInSide(engine::CanvasGroup& group, float startX, std::function<void()> onComplete = {});
  // Right 50 to alpha 0; then onComplete, then back at startX.
  static void AnimateUIOutSide(engine::CanvasGroup& group, float startX, std::function<void()> onComplete = {});
  // From 1.1 x its scale at alpha 0 to its scale at alpha 1.
  static void AnimateFullScreenIn(engine::CanvasGroup& group, std::function<void()> onComplete = {});
  // To 1.1 x its scale at alpha 0; then scale 1, then onComplete.
  static void AnimateFullScreenOut(engine::CanvasGroup& group, std::function<void()> onComplete = {});
};
