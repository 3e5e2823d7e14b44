#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

// The orthographic camera of the base camp and the world map: a one-finger drag pans (the
// grabbed point stays under the finger), two fingers or the wheel zoom, the camera glides
// toward its target, and the view rests inside an inner rectangle of bounds while a drag may
// pull it into an outer, elastic one. Code moves it too (edge scrolling while a building is
// dragged, jumps of the world map).
class WorldCameraController final : public engine::Component {
 public:
  static constexpr float kCameraZ = -10.0f;
  static constexpr float kTapSlop = 0.1f;       // world units a finger may move and still tap
  static constexpr float kPinchFactor = 0.01f;  // zoom per pixel of pinch
  static constexpr float kWheelFactor = 0.5f;   // zoom per wheel notch
  static constexpr float kEdgeSpeed = 4.0f;     // edge scrolling, in glide factors

  engine::Vector2 lowerBound, upperBound;        // the view's edges at rest
  engine::Vector2 maxLowerBound, maxUpperBound;  // the view's edges while dragging
  float minZoom = 5.0f, maxZoom = 10.0f;         // orthographic size
  float baseSpeed = 8.0f;                        // glide factor per second
  float speed = 8.0f;
  engine::Vector3 dir;     // target position
  engine::Vector3 origin;  // world point under the finger when the drag began
  engine::Vector3 dif;     // the finger's world point minus the camera's position, last known
  bool drag = false, mouseDown = false, hasMoved = false, pressedLastFrame = false;
  bool canBounceUpAndDown = true;
  engine::Ref<engine::Camera> cam;

  // Index 0 the lower corner, 1 the upper one; the camera jumps inside the inner rectangle.
  void SetBounds(const std::array<engine::Vector2, 2>& bounds, const std::array<engine::Vector2, 2>& maxBounds,
                 bool canBounceUpAndDown);
  void SetPosition(engine::Vector3 p);
  // Edge scrolling: `direction` scaled by the frame time and the glide factor.
  void Move(engine::Vector3 direction);
  // Positive zooms in.
  void Zoom(float amount);
  engine::Vector3 ClampMove(engine::Vector3 p) const;
  engine::Vector3 MaxClamp(engine::Vector3 p) const;
  engine::Vector3 ClampMoveDrag(engine::Vector3 p) const;
  void SetDir(engine::Vector3 p);
  void BackToBorder();
  void GetMoveDir();
  void MouseUp();

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vector3 Clamp(engine::Vector3 p, engine::Vector2 lower, engine::Vector2 upper, bool x, bool y) const;
  engine::Vector3 FingerWorldPoint() const;
  engine::Vector3 pressDif_;  // `dif` when the finger went down: how far the finger has moved since
};
