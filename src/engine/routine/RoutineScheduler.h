#pragma once
// Engine-internal: the owner of every started routine. Game code uses
// Component::StartCoroutine and the waits of Routine.h.
#include <cstddef>
#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  static Coroutine Start(Component* owner, Routine routine);
  static void Stop(Component* owner, Coroutine handle);
  static void StopAll(Component* owner);
  static bool Running(uint64_t id);
  static size_t Count();

  // Frame phases: after Update (time, frame and condition waits), after each physics step,
  // and at the end of the frame.
  static void RunFrame();
  static void RunFixed();
  static void RunEndOfFrame();
  static void Reset();
};

}  // namespace engine
