#pragma once
#include <cstdint>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;        // small, stable while the finger is down; the lowest free number
  Vector2 position;        // screen pixels from the bottom-left corner
  Vector2 deltaPosition;   // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// The player's input as of this frame. Backends feed events between frames; "Down" and "Up"
// queries are true in the frame after the event, and phases advance once per frame.
//
// Axes: "Horizontal" (left/right arrows, A/D, the gamepad's left stick) and "Vertical"
// (down/up arrows, S/W, the stick). GetAxisRaw is -1, 0 or 1 from the keys, or the stick's
// value when that is larger; GetAxis eases the key part towards its target at 3 units per
// real second (and snaps to 0 on a reversal). An unknown axis reads 0 (with a warning).
//
// Touches: real touches as they come; with no finger down the mouse's left button is
// touch 0 (pressed: Began, held: Moved or Stationary, released: Ended).
class Input {
 public:
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Buttons 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // Wheel steps this frame; y > 0 away from the player (zoom in on a map).
  static Vector2 mouseScrollDelta();

  static int touchCount();
  // Throws std::out_of_range for an index outside [0, touchCount()).
  static Touch GetTouch(int index);
  // With exactly two touches: how far their distance grew since the last frame, in pixels
  // (negative as they close). 0 with any other count, and in the frame a finger lands or
  // lifts: it has no distance of the frame before to compare with.
  static float pinchDelta();

  // Backends. Positions are screen pixels from the bottom-left corner.
  struct Driver {
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void MouseButton(int button, bool down);
    static void MouseMove(Vector2 position);
    static void Wheel(Vector2 delta);
    static void TouchDown(int64_t deviceFinger, Vector2 position);
    static void TouchMove(int64_t deviceFinger, Vector2 position);
    static void TouchUp(int64_t deviceFinger, Vector2 position, bool canceled = false);
    // The left stick, each axis in [-1, 1], y up; the dead zone is applied here.
    static void GamepadStick(Vector2 value);
    // Focus lost: every key and button goes up, touches are cancelled.
    static void ReleaseAll();
    // After the frame: clears this frame's edges and moves touch phases on.
    static void EndFrame();
    static void Reset();
  };
};

}  // namespace engine
