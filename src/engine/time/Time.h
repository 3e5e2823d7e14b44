#pragma once
#include <cstdint>

namespace engine {

// The frame clocks. `deltaTime` is the frame's unscaled delta capped at `maximumDeltaTime`
// and multiplied by `timeScale`; inside FixedUpdate and the physics step it is
// `fixedDeltaTime`. `unscaledDeltaTime` is the frame's delta uncapped. `time` sums the
// scaled deltas, `unscaledTime` and `realtimeSinceStartup` the unscaled ones (headless
// runs advance them by the stepped delta, so tests are repeatable).
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float timeScale();
  // Negative values are taken as 0.
  static void SetTimeScale(float scale);
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float fixedTime();
  static uint64_t frameCount();
  static bool inFixedTimeStep();

  // Engine side: the frame loop drives these.
  struct Driver {
    static void BeginFrame(double unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
  };
};

}  // namespace engine
