#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The run camera's effects: a short zoom punch when the player is hit, and a paused flight to
// a target and back (the tutorial run shows the player something with it). It sits on the
// camera, whose parent follows the player; during a flight the camera leaves its parent.
class InGameCameraManager final : public Published<InGameCameraManager> {
 public:
  // The pause a flight holds from the fly-to until the fly-back has landed.
  static constexpr const char* kFlightPause = "CameraZoom";

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Transform> parent;
  float baseZoom = 0.0f;

  void Awake() override;

  // Zooms in by `amount` over 1/15 s and back over 1/15 s of scaled time; a newer punch
  // replaces one still running.
  static void Shake(float amount);
  // Pauses the run, leaves the parent and flies to the target, arriving at size `zoom` after
  // `time` real seconds.
  static void GoToTarget(engine::Transform& target, float zoom, float time);
  // Flies back to the parent at the base size, attaches again and lets the run go on.
  static void GoBack(float time);

  bool Punching() const { return shake_.running(); }
  bool Flying() const { return flight_.running(); }

 private:
  engine::Routine Punch(float amount);
  engine::Routine FlyTo(engine::Ref<engine::Transform> target, float zoom, float time);
  engine::Routine FlyBack(float time);
  // Moves and zooms from where the camera is to `end` and `endSize` in `time` real seconds.
  engine::Routine Fly(engine::Vector3 end, float endSize, float time);

  engine::Coroutine shake_;
  engine::Coroutine flight_;
};

// Keeps its object on the player: the camera's parent in a run.
class CameraFollow final : public engine::Component {
 public:
  void LateUpdate() override;
};
