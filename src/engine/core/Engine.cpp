/*
 * Drives one frame: Tick runs the life-cycle phases, the routines and the added systems in a fixed
 * order, with zero or more physics steps before Update. A single LoopState holds the systems and
 * the step time not yet spent. Systems run through ForSystems, sorted by order() and each under
 * its own Lifecycle::Guard. Reset clears the run state but keeps the systems.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/MainThread.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Lifecycle.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct LoopState {
  std::vector<EngineSystem*> systems;
  std::vector<EngineSystem*> snapshot;
  bool snapshotDirty = true;
  uint64_t version = 0;  // raised by every add or remove
  double fixedAccumulator = 0.0;
  bool quit = false;
};
LoopState& S() {
  static LoopState s;
  return s;
}

template <typename Fn>
void ForSystems(Fn&& fn) {
  LoopState& s = S();
  // Iterate a snapshot so systems may add or remove systems while they run; the snapshot is
  // rebuilt only after a change, so a frame allocates nothing here.
  if (s.snapshotDirty) {
    s.snapshot = s.systems;
    s.snapshotDirty = false;
  }
  const uint64_t version = s.version;
  for (size_t i = 0; i < s.snapshot.size(); ++i) {
    EngineSystem* sys = s.snapshot[i];
    // A system removed during this pass may be gone, so it is skipped; the search runs only if the
    // version moved. One added now waits for a later pass.
    if (s.version != version && std::find(s.systems.begin(), s.systems.end(), sys) == s.systems.end()) continue;
    FrameProfile::Section section(typeid(*sys).name());
    Lifecycle::Guard([&] { fn(*sys); });
  }
}

void RunFixedSteps() {
  LoopState& s = S();
  const double step = Time::fixedDeltaTime();
  s.fixedAccumulator += Time::deltaTime();
  // The capped frame delta bounds the steps of one frame, so a slow frame cannot spiral.
  const int maxSteps = static_cast<int>(std::ceil(Time::maximumDeltaTime() / step)) + 1;
  int steps = 0;
  // With a step of 0.02 s, a frame of 0.05 s runs two steps and keeps 0.01 s. The small tolerance
  // lets a sum rounded just under a step still count.
  while (s.fixedAccumulator >= step - 1e-7 && steps < maxSteps) {
    s.fixedAccumulator -= step;
    ++steps;
    Time::Driver::BeginFixedStep();
    Lifecycle::RunStarts();
    Lifecycle::RunFixedUpdate();
    ForSystems([&](EngineSystem& sys) { sys.FixedStep(static_cast<float>(step)); });
    {
      FrameProfile::Section section("routines");
      RoutineScheduler::RunFixed();
    }
    Time::Driver::EndFixedStep();
  }
  // Reaching the cap cuts the backlog to one step at most.
  if (steps == maxSteps) s.fixedAccumulator = std::min(s.fixedAccumulator, step);
}
}  // namespace

void Engine::Tick(double unscaledDeltaSeconds) {
  Time::Driver::BeginFrame(unscaledDeltaSeconds);
  MainThread::Pump();
  SceneManager::ProcessPending();
  Lifecycle::FlushTimedDestroys();
  RunFixedSteps();
  // Needed here as well, since a frame without a fixed step has run no starts yet.
  Lifecycle::RunStarts();
  SceneManager::RaiseStarted();
  Lifecycle::RunUpdate();
  {
    FrameProfile::Section section("routines");
    RoutineScheduler::RunFrame();
  }
  ForSystems([](EngineSystem& sys) { sys.Update(); });
  Lifecycle::RunLateUpdate();
  ForSystems([](EngineSystem& sys) { sys.Render(); });
  {
    FrameProfile::Section section("routines");
    RoutineScheduler::RunEndOfFrame();
  }
  {
    FrameProfile::Section section("destroys");
    Lifecycle::FlushTimedDestroys();
    Lifecycle::FlushDestroys();
  }
  ForSystems([](EngineSystem& sys) { sys.EndFrame(); });
}

void Engine::Reset() {
  RoutineScheduler::Reset();
  SceneManager::Reset();
  Lifecycle::Reset();
  // The second call clears any routines started while scenes and components were being reset.
  RoutineScheduler::Reset();
  MainThread::Reset();
  Application::Reset();
  ForSystems([](EngineSystem& sys) { sys.Reset(); });
  Time::Driver::Reset();
  S().fixedAccumulator = 0.0;
  S().quit = false;
}

void Engine::AddSystem(EngineSystem* system) {
  auto& v = S().systems;
  if (std::find(v.begin(), v.end(), system) != v.end()) return;
  v.push_back(system);
  // The sort is stable, so systems of equal order run in the order they were added.
  std::stable_sort(v.begin(), v.end(), [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
  S().snapshotDirty = true;
  ++S().version;
}

// The list holds bare pointers, so a system has to be removed before it is destroyed.
void Engine::RemoveSystem(EngineSystem* system) {
  std::erase(S().systems, system);
  S().snapshotDirty = true;
  ++S().version;
}

bool Engine::quitRequested() { return S().quit; }
// Only raises a flag: a Tick in progress still runs to its end.
void Engine::RequestQuit() { S().quit = true; }

}  // namespace engine
