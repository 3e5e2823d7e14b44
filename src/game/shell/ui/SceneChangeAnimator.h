#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

// The black full-screen overlay of a scene: it clears with a small camera zoom when the
// scene starts, fades to black before a scene change, and dips to black for view switches.
// The entry runs in real time; the fade and the dip in game time.
class SceneChangeAnimator final : public engine::Component {
 public:
  // The instance created last.
  static inline engine::Ref<SceneChangeAnimator> inst;

  engine::Ref<engine::CanvasGroup> fadeBlack;
  // The scene's camera, zoomed by the entry (the main camera when unset at the start; none:
  // no zoom).
  engine::Ref<engine::Camera> cam;
  float enterSpeed = 1.0f;
  // An entry animation or a dip is running.
  bool inFade = false;

  // Fades to black over 1 s of game time, then runs `onComplete` (where the caller loads
  // the next scene). Without an overlay in the scene it runs at once.
  static void OnChangeScene(std::function<void()> onComplete);
  // A quick dip: black after 0.25 s of game time, `onComplete` there, clear about 0.67 s
  // later. Ignored while an entry or another dip runs. Without an overlay, `onComplete`
  // runs at once.
  static void Fade(std::function<void()> onComplete);

  // Takes the overlay's canvas group, publishes the instance, shows full black and counts
  // the entry as running (a dip asked for before it ends is ignored).
  void Awake() override;
  // Starts the entry: the black clears in 0.75 s and the zoom (from 1.05 x the camera's
  // orthographic size) settles in 1 s, at enterSpeed 1.
  void Start() override;
  // Its routines stop with it, so nothing is running any more.
  void OnDisable() override { inFade = false; }

 private:
  void SetAlpha(float alpha);
  engine::Routine Enter();
  engine::Routine ToBlack(std::function<void()> onComplete);
  engine::Routine Dip(std::function<void()> onComplete);
};
