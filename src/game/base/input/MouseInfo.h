#pragma once
#include "engine/input/Input.h"
#include "game/base/tutorial/BaseTutorialManager.h"

// What the interface of the base camp and the world map needs to know of the current touch:
// whether it is a pan (then no tap counts), and whether panning is allowed at all.
class MouseInfo {
 public:
  static inline bool isDragging = false;
  static inline bool canDragg = true;

  // Panning is allowed and the base guide is not leading the player.
  static bool CanDrag() { return canDragg && !BaseTutorialManager::InTutorial(); }
  static void SetIsDragging(bool dragging) { isDragging = dragging; }
  // The first finger (or the mouse button) is down and not lifting this frame.
  static bool PointerHeld() {
    if (engine::Input::touchCount() == 0) return false;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
  }
  static void Reset() {
    isDragging = false;
    canDragg = true;
  }
};
