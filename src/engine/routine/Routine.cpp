/*
 * Runs a started routine at once up to its first wait, then resumes it from one of three phases:
 * per frame, per physics step or at the frame's end. An awaiter passes its condition and coroutine
 * handle to SetWait, which stores them in the task; RunPhase tests them with Due and continues
 * through Resume, and Finish destroys the coroutine. Tasks stay in start order in one vector, with
 * maps for lookup by id and count by owner. Finished tasks keep their slot until no phase or start
 * is under way, so loops can use indexes.
 */
#include "engine/routine/Routine.h"

#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
// `top` owns the outermost coroutine, while `leaf` is the innermost one that is suspended and gets
// resumed. An empty `leaf` means that there is nothing to resume.
struct RoutineTask {
  uint64_t id = 0;
  Component* owner = nullptr;
  Routine top;
  std::coroutine_handle<> leaf;
  WaitSpec wait;
  uint64_t registeredFrame = 0;
  uint64_t registeredFixed = 0;
  uint64_t registeredEnd = 0;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};
}  // namespace detail

namespace {
using detail::RoutineTask;
std::pmr::unsynchronized_pool_resource& Pool();
}  // namespace

void* detail::AllocateFrame(std::size_t size) { return Pool().allocate(size, alignof(std::max_align_t)); }
// `size` must equal the size given at allocation; the promise's sized operator delete passes it
// on. The pool has no locking, so frames must be created and destroyed on one thread.
void detail::FreeFrame(void* frame, std::size_t size) noexcept { Pool().deallocate(frame, size, alignof(std::max_align_t)); }

namespace {
using detail::WaitKind;

// Frames and the scheduler's tables come from pools that keep what routines gave back, so
// that starting one allocates nothing once as many have run at a time before. Never
// destroyed: routines of static objects may end after the statics went.
std::pmr::unsynchronized_pool_resource& Pool() {
  static auto* pool = new std::pmr::unsynchronized_pool_resource();
  return *pool;
}

struct SchedulerState {
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  std::vector<std::unique_ptr<RoutineTask>> spare;  // finished, kept for the next routines
  std::pmr::unordered_map<uint64_t, RoutineTask*> byId{&Pool()};
  std::pmr::unordered_map<const Component*, int> perOwner{&Pool()};
  // Starts at 1 because id 0 marks an empty Coroutine handle.
  uint64_t nextId = 1;
  uint64_t fixedSteps = 0;
  uint64_t endSerial = 0;
  // Above 0 while tasks are being walked or run; Compact then does nothing.
  int phaseDepth = 0;
};
SchedulerState& S() {
  static SchedulerState s;
  return s;
}

void Finish(RoutineTask& task) {
  if (task.finished) return;
  SchedulerState& s = S();
  // Set before the frame is destroyed, because destructors of the routine's locals may call back
  // into the scheduler. They then find the task finished and its id gone, and a second Finish
  // returns at once.
  task.finished = true;
  task.leaf = {};
  s.byId.erase(task.id);
  if (auto it = s.perOwner.find(task.owner); it != s.perOwner.end() && --it->second <= 0) s.perOwner.erase(it);
  Routine frame = std::move(task.top);
  // Only the outermost routine's exception is logged here; one from a nested routine is first
  // rethrown in the routine that awaits it.
  if (frame.valid() && frame.done() && frame.handle().promise().exception) {
    try {
      std::rethrow_exception(frame.handle().promise().exception);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException(std::string_view("unknown exception in routine"));
    }
  }
  // `frame` dies here, destroying the coroutine and any nested routine it was awaiting.
}

void Resume(RoutineTask& task) {
  std::coroutine_handle<> leaf = task.leaf;
  // Cleared before resuming so that a new wait can be told apart from the old one: SetWait fills
  // `leaf` again if the body suspends on a wait.
  task.leaf = {};
  task.wait = {};
  task.running = true;
  leaf.resume();
  task.running = false;
  // With `leaf` still empty the body suspended on something that registered no wait, so no phase
  // could ever wake it and it is ended.
  if (task.stopRequested || task.top.done() || !task.leaf) Finish(task);
}

void Compact() {
  SchedulerState& s = S();
  // A caller further up still holds indexes or references into the tasks; the outermost one
  // compacts when it is done.
  if (s.phaseDepth > 0) return;
  // In order, in place: the finished ones are kept for the next routines.
  size_t kept = 0;
  for (size_t i = 0; i < s.tasks.size(); ++i) {
    if (s.tasks[i]->finished) {
      *s.tasks[i] = RoutineTask{};
      s.spare.push_back(std::move(s.tasks[i]));
    } else {
      if (kept != i) s.tasks[kept] = std::move(s.tasks[i]);
      ++kept;
    }
  }
  s.tasks.resize(kept);
}

// WaitKind::None as `phaseKind` stands for the frame phase. As a task's own kind it means that no
// wait is recorded, which is never due.
bool Due(RoutineTask& task, WaitKind phaseKind) {
  const detail::WaitSpec& w = task.wait;
  const uint64_t frame = Time::frameCount();
  switch (w.kind) {
    case WaitKind::Seconds:
      // The frame test makes even a wait of 0 seconds last until a later frame. The small
      // tolerance keeps rounding in the summed clock from costing one more frame.
      return phaseKind == WaitKind::None && task.registeredFrame < frame && Time::timeAsDouble() >= w.target - 1e-6;
    case WaitKind::Realtime:
      return phaseKind == WaitKind::None && task.registeredFrame < frame &&
             Time::realtimeAsDouble() >= w.target - 1e-6;
    case WaitKind::NextFrame:
      return phaseKind == WaitKind::None && task.registeredFrame < frame;
    case WaitKind::Until:
      return phaseKind == WaitKind::None && task.registeredFrame < frame && w.predicate();
    case WaitKind::While:
      return phaseKind == WaitKind::None && task.registeredFrame < frame && !w.predicate();
    case WaitKind::Routine:
      // No frame test here: if the awaited routine ends earlier in the same pass, a waiter further
      // down the list resumes in that pass, and one before it resumes in the next.
      return phaseKind == WaitKind::None && !RoutineScheduler::Running(w.routineId);
    case WaitKind::FixedUpdate:
      // RunFixed raises the counter before its phase. A wait recorded at count 5 is due in the
      // step that makes it 6; one recorded during that step waits for 7.
      return phaseKind == WaitKind::FixedUpdate && task.registeredFixed < S().fixedSteps;
    case WaitKind::EndOfFrame:
      return phaseKind == WaitKind::EndOfFrame && task.registeredEnd < S().endSerial;
    case WaitKind::None:
      return false;
  }
  return false;
}

void RunPhase(WaitKind phaseKind) {
  SchedulerState& s = S();
  ++s.phaseDepth;
  // The count is fixed up front, so routines started during this pass are not visited by it; they
  // have already run to their first wait. The vector may grow meanwhile, but the tasks are
  // separate heap objects and references to them stay valid.
  const size_t n = s.tasks.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& task = *s.tasks[i];
    if (task.finished || task.running || !task.leaf) continue;
    bool due = false;
    try {
      due = Due(task, phaseKind);
    } catch (const std::exception& e) {
      Debug::LogException(e);
      Finish(task);
      continue;
    }
    if (due) Resume(task);
  }
  --s.phaseDepth;
  Compact();
}
}  // namespace

namespace detail {
void SetWait(RoutineTask* task, std::coroutine_handle<> leaf, WaitSpec spec) {
  if (!task) throw std::logic_error("a routine waited without being started by StartCoroutine");
  SchedulerState& s = S();
  // The awaiter carries a duration, and it becomes a clock value only here, at the co_await. Two
  // seconds awaited at time 10 gives the target 12.
  if (spec.kind == WaitKind::Seconds) spec.target += Time::timeAsDouble();
  if (spec.kind == WaitKind::Realtime) spec.target += Time::realtimeAsDouble();
  task->wait = std::move(spec);
  // In a nested routine this is the child's handle, so the child resumes directly and passes
  // control to its parent when it ends.
  task->leaf = leaf;
  task->registeredFrame = Time::frameCount();
  task->registeredFixed = s.fixedSteps;
  task->registeredEnd = s.endSerial;
}
}  // namespace detail

bool Coroutine::running() const { return RoutineScheduler::Running(id); }

detail::SimpleWait<detail::WaitKind::Seconds> WaitForSeconds(float seconds) {
  detail::WaitSpec w;
  w.kind = WaitKind::Seconds;
  w.target = seconds;
  return {std::move(w)};
}
detail::SimpleWait<detail::WaitKind::Realtime> WaitForSecondsRealtime(float seconds) {
  detail::WaitSpec w;
  w.kind = WaitKind::Realtime;
  w.target = seconds;
  return {std::move(w)};
}
detail::SimpleWait<detail::WaitKind::NextFrame> NextFrame() { return {detail::WaitSpec{WaitKind::NextFrame, 0, {}, 0}}; }
detail::SimpleWait<detail::WaitKind::FixedUpdate> WaitForFixedUpdate() {
  return {detail::WaitSpec{WaitKind::FixedUpdate, 0, {}, 0}};
}
detail::SimpleWait<detail::WaitKind::EndOfFrame> WaitForEndOfFrame() {
  return {detail::WaitSpec{WaitKind::EndOfFrame, 0, {}, 0}};
}
detail::SimpleWait<detail::WaitKind::Until> WaitUntil(std::function<bool()> predicate) {
  return {detail::WaitSpec{WaitKind::Until, 0, std::move(predicate), 0}};
}
detail::SimpleWait<detail::WaitKind::While> WaitWhile(std::function<bool()> predicate) {
  return {detail::WaitSpec{WaitKind::While, 0, std::move(predicate), 0}};
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
  // An empty or finished routine yields a handle with id 0, which counts as not running.
  if (!routine.valid() || routine.done()) return {};
  SchedulerState& s = S();
  std::unique_ptr<RoutineTask> task;
  if (s.spare.empty()) {
    task = std::make_unique<RoutineTask>();
  } else {
    task = std::move(s.spare.back());
    s.spare.pop_back();
  }
  RoutineTask& t = *task;
  t.id = s.nextId++;
  t.owner = owner;
  t.top = std::move(routine);
  t.top.handle().promise().task = &t;
  t.leaf = t.top.handle();
  s.byId[t.id] = &t;
  ++s.perOwner[owner];
  s.tasks.push_back(std::move(task));
  // Taken before the body runs: a routine that ends without waiting is recycled by Compact below,
  // which resets the task's id.
  Coroutine handle{t.id};
  // The body runs synchronously up to its first wait.
  ++s.phaseDepth;
  Resume(t);
  --s.phaseDepth;
  Compact();
  return handle;
}

void RoutineScheduler::Stop(Component* owner, Coroutine handle) {
  SchedulerState& s = S();
  auto it = s.byId.find(handle.id);
  if (it == s.byId.end()) return;
  RoutineTask& task = *it->second;
  if (owner && task.owner != owner) return;
  // A coroutine that is executing must not be destroyed, so a routine that stops itself is only
  // marked. Resume finishes it when it next suspends or returns, while Running reports false at
  // once.
  if (task.running) {
    task.stopRequested = true;
  } else {
    Finish(task);
    Compact();
  }
}

void RoutineScheduler::StopAll(Component* owner) {
  SchedulerState& s = S();
  // The per-owner count spares owners without routines the walk over all tasks.
  if (s.perOwner.find(owner) == s.perOwner.end()) return;
  ++s.phaseDepth;
  // The size is read again on each turn, so routines appended while frames are being destroyed are
  // covered too.
  for (size_t i = 0; i < s.tasks.size(); ++i) {
    RoutineTask& task = *s.tasks[i];
    if (task.finished || task.owner != owner) continue;
    if (task.running) {
      task.stopRequested = true;
    } else {
      Finish(task);
    }
  }
  --s.phaseDepth;
  Compact();
}

bool RoutineScheduler::Running(uint64_t id) {
  auto it = S().byId.find(id);
  return it != S().byId.end() && !it->second->finished && !it->second->stopRequested;
}

size_t RoutineScheduler::Count() { return S().byId.size(); }

void RoutineScheduler::RunFrame() { RunPhase(WaitKind::None); }
void RoutineScheduler::RunFixed() {
  ++S().fixedSteps;
  RunPhase(WaitKind::FixedUpdate);
}
void RoutineScheduler::RunEndOfFrame() {
  ++S().endSerial;
  RunPhase(WaitKind::EndOfFrame);
}

// `nextId` is not set back, so a handle from before the reset cannot match a later routine.
void RoutineScheduler::Reset() {
  SchedulerState& s = S();
  ++s.phaseDepth;
  for (size_t i = 0; i < s.tasks.size(); ++i) {
    if (!s.tasks[i]->running) Finish(*s.tasks[i]);
  }
  --s.phaseDepth;
  s.tasks.clear();
  s.byId.clear();
  s.perOwner.clear();
}

}  // namespace engine
