/*
 * Converts points between world, viewport and screen space for an orthographic camera, and keeps a
 * registry of the cameras that exist. Viewport space is the middle step: the world and screen
 * conversions are built by going through it in either direction. Cameras join the registry when
 * constructed, and destroyed ones are dropped the next time it is listed.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& Registry() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Registry().push_back(Ref<Camera>(this)); }

// The size ends up as a divisor in WorldToViewportPoint, so it must stay above 0; NaN fails the
// test as well and becomes 0.01.
void Camera::SetOrthographicSize(float size) { orthographicSize_ = size > 0.0f ? size : 0.01f; }

float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
// A stored 0 means no override, so values at or below zero return to the screen's aspect.
void Camera::SetAspect(float a) { aspectOverride_ = a > 0.0f ? a : 0.0f; }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 c = transform().position();
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  // With size 5, a point 2.5 units above the camera gives 2.5 / 10 + 0.5 = 0.75.
  return {(world.x - c.x) / (2.0f * halfW) + 0.5f, (world.y - c.y) / (2.0f * halfH) + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Vector3 c = transform().position();
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  return {c.x + (v.x - 0.5f) * 2.0f * halfW, c.y + (v.y - 0.5f) * 2.0f * halfH, c.z + v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Rect Camera::WorldBounds() const {
  Vector3 c = transform().position();
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  return {c.x - halfW, c.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

std::vector<Camera*> Camera::allCameras() {
  auto& reg = Registry();
  // Dead references have to go first, since the loop dereferences each one left. Erasing keeps
  // construction order, which decides the camera main() picks.
  std::erase_if(reg, [](const Ref<Camera>& r) { return !r; });
  std::vector<Camera*> out;
  for (const auto& r : reg) {
    if (r->isActiveAndEnabled()) out.push_back(r.get());
  }
  return out;
}

Camera* Camera::main() {
  auto all = allCameras();
  for (Camera* c : all) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
