/*
 * Keeps one shared set of clocks that the static getters read and the frame loop advances through
 * Driver. BeginFrame moves the frame clocks; BeginFixedStep and EndFixedStep bracket a physics
 * step, swapping what deltaTime() reports and then putting the frame's own value back.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Clock {
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  // The frame's scaled delta kept aside, because deltaTime is overwritten during a fixed step.
  float frameDeltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  uint64_t frameCount = 0;
  bool inFixed = false;
};
Clock g;
}  // namespace

float Time::deltaTime() { return g.deltaTime; }
float Time::unscaledDeltaTime() { return g.unscaledDeltaTime; }
float Time::fixedDeltaTime() { return g.fixedDeltaTime; }
// The floor keeps the step above zero; a zero step would never move fixedTime forward.
void Time::SetFixedDeltaTime(float s) { g.fixedDeltaTime = std::max(s, 0.0001f); }
float Time::maximumDeltaTime() { return g.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float s) { g.maximumDeltaTime = std::max(s, 0.0001f); }
float Time::timeScale() { return g.timeScale; }
void Time::SetTimeScale(float s) { g.timeScale = std::max(s, 0.0f); }
float Time::time() { return static_cast<float>(g.time); }
double Time::timeAsDouble() { return g.time; }
float Time::unscaledTime() { return static_cast<float>(g.unscaledTime); }
double Time::unscaledTimeAsDouble() { return g.unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(g.realtime); }
double Time::realtimeAsDouble() { return g.realtime; }
float Time::fixedTime() { return static_cast<float>(g.fixedTime); }
uint64_t Time::frameCount() { return g.frameCount; }
bool Time::inFixedTimeStep() { return g.inFixed; }

void Time::Driver::BeginFrame(double unscaledDelta) {
  unscaledDelta = std::max(unscaledDelta, 0.0);
  ++g.frameCount;
  g.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  g.unscaledTime += unscaledDelta;
  g.realtime += unscaledDelta;
  // With the default cap of 1/3, a 2 second frame at timeScale 0.5 gives a deltaTime of about
  // 0.167, while the unscaled clocks take the full 2 seconds.
  double capped = std::min(unscaledDelta, static_cast<double>(g.maximumDeltaTime));
  g.frameDeltaTime = static_cast<float>(capped * g.timeScale);
  g.deltaTime = g.frameDeltaTime;
  g.time += static_cast<double>(g.frameDeltaTime);
}

void Time::Driver::BeginFixedStep() {
  g.inFixed = true;
  g.fixedTime += g.fixedDeltaTime;
  g.deltaTime = g.fixedDeltaTime;
}

void Time::Driver::EndFixedStep() {
  g.inFixed = false;
  g.deltaTime = g.frameDeltaTime;
}

// Settings go back to their defaults too, not just the clocks.
void Time::Driver::Reset() { g = Clock{}; }

}  // namespace engine
