/*
 * Pans, zooms and glides the camera by way of a target, dir, which LateUpdate approaches a little
 * each frame. Dragging and edge scrolling change just the target, while SetBounds, SetPosition and
 * Zoom also move the transform at once. A drag is held to the outer rectangle through MaxClamp,
 * and its release pulls the target back into the inner one through ClampMove. The pan flag is
 * shared with the tap handlers through MouseInfo.
 */
#include "game/base/input/WorldCameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/base/input/MouseInfo.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

}  // namespace

void WorldCameraController::Awake() {
  cam = GetComponent<engine::Camera>();
  if (!cam) cam = engine::Camera::main();
  // The target starts where the camera stands; otherwise the first frames would glide away from
  // the scene's position.
  dir = transform().position();
  speed = baseSpeed;
  // These flags are static and outlive the scene, so a pan left over from an earlier one would
  // keep blocking taps.
  MouseInfo::Reset();
}

Vector3 WorldCameraController::Clamp(Vector3 p, Vector2 lower, Vector2 upper, bool x, bool y) const {
  const engine::Camera* c = cam.get();
  if (!c) return p;
  // The viewport's (1, 1) corner minus the camera's position is half the view's size in world
  // units.
  const Vector3 half = c->ViewportToWorldPoint({1, 1, 0}) - c->transform().position();
  // A view wider than the rectangle is centred on it: kept to the lower side it would push the
  // field off-centre as the player zooms out.
  auto axis = [](float at, float h, float lo, float hi) {
    if (2 * h >= hi - lo) return (lo + hi) * 0.5f;
    // The right edge is clamped first and the left edge follows from it. With h = 5 and bounds -10
    // to 10, at = 8 puts the right edge at 13, which becomes 10, so the left edge is 0 and the
    // centre 5.
    const float right = std::clamp(at + h, lo, hi);
    const float left = std::clamp(right - 2 * h, lo, hi);
    return left + h;
  };
  if (x) p.x = axis(p.x, half.x, lower.x, upper.x);
  if (y) p.y = axis(p.y, half.y, lower.y, upper.y);
  return p;
}

Vector3 WorldCameraController::ClampMove(Vector3 p) const { return Clamp(p, lowerBound, upperBound, true, true); }

Vector3 WorldCameraController::MaxClamp(Vector3 p) const {
  return Clamp(p, maxLowerBound, maxUpperBound, true, true);
}

// Leaves x free, and y too when bouncing is allowed; GetMoveDir applies MaxClamp to the result,
// which sets the outer limit.
Vector3 WorldCameraController::ClampMoveDrag(Vector3 p) const {
  return canBounceUpAndDown ? p : Clamp(p, lowerBound, upperBound, false, true);
}

void WorldCameraController::SetDir(Vector3 p) {
  dir = {p.x, p.y, kCameraZ};
  const engine::Camera* c = cam.get();
  if (!c) return;
  // A rectangle narrower than the screen cannot be panned across: the view stays centred.
  const Vector3 lo = c->WorldToScreenPoint({lowerBound.x, lowerBound.y, 0});
  const Vector3 hi = c->WorldToScreenPoint({upperBound.x, upperBound.y, 0});
  if (hi.x - lo.x < static_cast<float>(c->pixelWidth())) dir.x = 0;
  if (hi.y - lo.y < static_cast<float>(c->pixelHeight())) dir.y = 0;
}

void WorldCameraController::SetBounds(const std::array<Vector2, 2>& bounds, const std::array<Vector2, 2>& maxBounds,
                                      bool bounce) {
  lowerBound = bounds[0];
  upperBound = bounds[1];
  maxLowerBound = maxBounds[0];
  maxUpperBound = maxBounds[1];
  canBounceUpAndDown = bounce;
  const Vector3 at = ClampMove(transform().position());
  transform().SetPosition(at);
  SetDir(at);
}

void WorldCameraController::SetPosition(Vector3 p) {
  p.z = kCameraZ;
  // The jump may land between the two rectangles; the target is already inside the inner one, so
  // the camera then eases back by itself.
  transform().SetPosition(MaxClamp(p));
  dir = ClampMove(p);
}

void WorldCameraController::Move(Vector3 direction) {
  // Ends a running drag, since GetMoveDir would otherwise overwrite this target in the same frame.
  drag = false;
  SetDir(ClampMove(transform().position() + direction * (engine::Time::deltaTime() * speed * kEdgeSpeed)));
}

void WorldCameraController::Zoom(float amount) {
  engine::Camera* c = cam.get();
  if (!c) return;
  // A smaller orthographic size shows less of the world, hence the minus. With a minimum of 5,
  // size 6 and amount 2 give 4, which is raised to 5.
  c->SetOrthographicSize(std::clamp(c->orthographicSize() - amount, minZoom, maxZoom));
  // The view's extent has changed, so the position is clamped again, and target and transform are
  // set together to leave no glide.
  dir = MaxClamp(transform().position());
  transform().SetPosition(dir);
}

void WorldCameraController::BackToBorder() {
  dir = ClampMove(dir);
  // The way back runs at half speed until the next press restores baseSpeed.
  speed = baseSpeed * 0.5f;
}

Vector3 WorldCameraController::FingerWorldPoint() const {
  const engine::Camera* c = cam.get();
  if (!c || Input::touchCount() == 0) return transform().position();
  const Vector2 at = Input::GetTouch(0).position;
  Vector3 p = c->ScreenToWorldPoint({at.x, at.y, 0});
  p.z = 0;
  return p;
}

void WorldCameraController::GetMoveDir() {
  if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
    mouseDown = drag = true;
    origin = FingerWorldPoint();
    const Vector3 at = transform().position();
    pressDif_ = dif = origin - Vector3{at.x, at.y, 0};
    speed = baseSpeed;
  }
  if (!drag) return;
  if (MouseInfo::PointerHeld()) {
    const Vector3 at = transform().position();
    dif = FingerWorldPoint() - Vector3{at.x, at.y, 0};
  }
  // Both offsets are relative to the camera, so its own glide does not count as finger movement.
  if (!hasMoved && (dif - pressDif_).magnitude() > kTapSlop) {
    hasMoved = true;
    MouseInfo::SetIsDragging(true);
  }
  // The camera has to stand at origin - dif for the grabbed point to lie under the finger. Grabbed
  // at x = 3 with the finger now 1 right of the camera, the target is 2.
  SetDir(MaxClamp(ClampMoveDrag(origin - dif)));
}

void WorldCameraController::MouseUp() {
  if (MouseInfo::PointerHeld()) {
    pressedLastFrame = true;
    return;
  }
  // Lets the release steps run once, on the first frame without a held pointer, and not on each
  // idle frame.
  if (!pressedLastFrame) return;
  pressedLastFrame = false;
  mouseDown = hasMoved = false;
  MouseInfo::SetIsDragging(false);
  if (drag) {
    BackToBorder();
    drag = false;
  }
}

void WorldCameraController::LateUpdate() {
  if (Input::touchCount() == 2) {
    Zoom(Input::pinchDelta() * kPinchFactor);
    // Marks the pinch as a pan, so that lifting the fingers is not taken for a tap.
    MouseInfo::SetIsDragging(true);
    return;
  }
  // Runs before GetMoveDir: a release clears drag first, so the target set by BackToBorder is not
  // replaced by the drag's.
  MouseUp();
  if (MouseInfo::CanDrag()) GetMoveDir();
  if (const float wheel = Input::mouseScrollDelta().y; wheel != 0) Zoom(wheel * kWheelFactor);
  // Capped at 1 so that a long frame cannot overshoot: 0.2 seconds at speed 8 would give 1.6.
  const float t = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
  transform().SetPosition(Vector3::Lerp(transform().position(), dir, t));
}
