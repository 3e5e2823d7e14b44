/*
 * Animates the run camera's size and position with coroutines: Shake runs Punch, while GoToTarget
 * and GoBack run FlyTo and FlyBack, which share Fly. Both flights use one handle, so a new flight
 * stops the one before it. FlyTo takes the pause and FlyBack gives it back, so a GoToTarget needs
 * a later GoBack for the run to go on. A second component keeps its object at the player's x and
 * y.
 */
#include "game/run/camera/InGameCameraManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/player/PlayerStaticData.h"

namespace {

constexpr float kPunchSpeed = 15.0f;
constexpr float kCameraZ = -10.0f;

float Clamp01(float t) { return std::min(std::max(t, 0.0f), 1.0f); }

}  // namespace

void InGameCameraManager::Awake() {
  Published::Awake();
  cam = GetComponent<engine::Camera>();
  parent = transform().parent();
  // Read once, before a punch can change it: punches and the flight home work from this size.
  if (cam) baseZoom = cam->orthographicSize();
}

void InGameCameraManager::Shake(float amount) {
  InGameCameraManager* m = inst.get();
  if (!m || !m->cam) return;
  m->StopCoroutine(m->shake_);
  m->shake_ = m->StartCoroutine(m->Punch(amount));
}

// Works from baseZoom, not the current size, so replaced punches do not add up. At 60 frames a
// second t grows by 0.25 a frame: base 5 and amount 0.5 give 5, 4.875, 4.75 and 4.625, then the
// way back starts at 4.5.
engine::Routine InGameCameraManager::Punch(float amount) {
  for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime() * kPunchSpeed) {
    if (cam) cam->SetOrthographicSize(baseZoom - Clamp01(t) * amount);
    co_await engine::NextFrame();
  }
  for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime() * kPunchSpeed) {
    if (cam) cam->SetOrthographicSize(baseZoom - amount + Clamp01(t) * amount);
    co_await engine::NextFrame();
  }
  // The loop ends without drawing t = 1, so the exact size is set here.
  if (cam) cam->SetOrthographicSize(baseZoom);
}

void InGameCameraManager::GoToTarget(engine::Transform& target, float zoom, float time) {
  InGameCameraManager* m = inst.get();
  if (!m || !m->cam) return;
  m->StopCoroutine(m->flight_);
  m->flight_ = m->StartCoroutine(m->FlyTo(engine::Ref<engine::Transform>(&target), zoom, time));
}

void InGameCameraManager::GoBack(float time) {
  InGameCameraManager* m = inst.get();
  if (!m || !m->cam) return;
  m->StopCoroutine(m->flight_);
  m->flight_ = m->StartCoroutine(m->FlyBack(time));
}

engine::Routine InGameCameraManager::FlyTo(engine::Ref<engine::Transform> target, float zoom, float time) {
  TimeScaleManager::SetTimeScale(0.0f, kFlightPause);
  transform().SetParent(nullptr, true);
  // A punch still running would fight the flight over the size.
  StopCoroutine(shake_);
  // The stopped punch may have left a size in between, and Fly starts from the current one.
  if (cam) cam->SetOrthographicSize(baseZoom);
  // Read once at the start; if the target is gone, the camera stays in place and only zooms.
  const engine::Vector3 at = target ? target->position() : transform().position();
  co_await Fly({at.x, at.y, kCameraZ}, zoom, time);
}

engine::Routine InGameCameraManager::FlyBack(float time) {
  const engine::Vector3 home = parent ? parent->position() : transform().position();
  co_await Fly({home.x, home.y, kCameraZ}, baseZoom, time);
  if (engine::Transform* p = parent.get()) transform().SetParent(p, true);
  TimeScaleManager::SetTimeScale(1.0f, kFlightPause);
}

engine::Routine InGameCameraManager::Fly(engine::Vector3 end, float endSize, float time) {
  const engine::Vector3 p = transform().position();
  const engine::Vector3 start{p.x, p.y, kCameraZ};
  const float startSize = cam ? cam->orthographicSize() : baseZoom;
  // A time of 0 or less gives a speed so high that the next frame step ends the flight.
  const float speed = time > 0.0f ? 1.0f / time : 1e9f;
  for (float t = 0.0f; t < 1.0f; t += engine::Time::unscaledDeltaTime() * speed) {
    transform().SetPosition(NewMath::Vector3SmoothStep(start, end, t));
    const float c = Clamp01(t);
    // Smoothstep: c = 0.25 gives s = 0.15625, so a zoom from 5 to 3 has reached 4.6875.
    const float s = 3.0f * c * c - 2.0f * c * c * c;
    if (cam) cam->SetOrthographicSize(startSize + s * (endSize - startSize));
    co_await engine::NextFrame();
  }
  transform().SetPosition(end);
  if (cam) cam->SetOrthographicSize(endSize);
}

void CameraFollow::LateUpdate() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return;
  const engine::Vector3 p = player->position();
  transform().SetPosition({p.x, p.y, transform().position().z});
}
