#pragma once
#include <functional>

namespace engine {

// A part of the engine that joins the frame loop: physics, drawing, sound. Systems run in
// ascending `order`.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  // After every FixedUpdate callback of one fixed step (the physics step and its events).
  virtual void FixedStep(float fixedDeltaTime) {}
  // After the components' Update and the frame's routines, before LateUpdate: per-frame
  // animation such as tweens. Read Time for the frame's deltas.
  virtual void Update() {}
  // After LateUpdate: drawing. Skipped nowhere; headless systems simply draw nothing.
  virtual void Render() {}
  // After end-of-frame waits and destruction.
  virtual void EndFrame() {}
  // Engine::Reset: drop every per-run state.
  virtual void Reset() {}
};

// The frame loop. One Tick is one frame:
//   main-thread continuations -> scene loads due -> timed destroys due ->
//   fixed steps from scaled time (Start, FixedUpdate, systems' FixedStep, WaitForFixedUpdate) ->
//   Start -> Update -> routines -> systems' Update -> LateUpdate -> systems' Render ->
//   WaitForEndOfFrame routines -> deferred destroys -> systems' EndFrame.
class Engine {
 public:
  static void Tick(double unscaledDeltaSeconds);
  // Destroys every scene (the persistent one too), every routine and pending operation,
  // resets the clocks and the systems. Tests call it between cases.
  static void Reset();

  // Systems are not owned; remove them before they die.
  static void AddSystem(EngineSystem* system);
  static void RemoveSystem(EngineSystem* system);

  static bool quitRequested();
  static void RequestQuit();
};

}  // namespace engine
