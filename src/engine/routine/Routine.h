#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineTask;

enum class WaitKind { None, Seconds, Realtime, NextFrame, FixedUpdate, EndOfFrame, Until, While, Routine };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double target = 0.0;           // Seconds / Realtime: the clock value to reach
  std::function<bool()> predicate;  // Until / While
  uint64_t routineId = 0;         // Routine: the started routine to wait for
};

// Records what the innermost running routine of `task` waits for.
void SetWait(RoutineTask* task, std::coroutine_handle<> leaf, WaitSpec spec);

// Storage of routine frames, reused from one routine to the next: crowds start routines
// every frame (each enemy's strike), and a frame should allocate nothing once warmed up.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

// A handle to a started routine; stale handles are harmless.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Coroutine&) const = default;
  // True while the routine has neither finished nor been stopped.
  bool running() const;

  // Awaiting a started routine waits until it finishes or is stopped.
  bool await_ready() const { return !running(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const {
    detail::WaitSpec spec;
    spec.kind = detail::WaitKind::Routine;
    spec.routineId = id;
    detail::SetWait(h.promise().task, h, std::move(spec));
  }
  void await_resume() const {}
};

// The return type of every routine body: `Routine Fade() { co_await WaitForSeconds(1); }`.
// A Routine does nothing until it is started with Component::StartCoroutine or awaited from
// another routine, which runs it nested and resumes when it ends (its exception, if any,
// passing to the awaiting routine).
class Routine {
 public:
  struct promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeFrame(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Nested use: `co_await Child();`
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <typename Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) {
    handle_.promise().task = parent.promise().task;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <WaitKind K>
struct SimpleWait {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) {
    SetWait(h.promise().task, h, std::move(spec));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled time (never ends while the time scale is 0).
detail::SimpleWait<detail::WaitKind::Seconds> WaitForSeconds(float seconds);
// Waits `seconds` of real (unscaled) time.
detail::SimpleWait<detail::WaitKind::Realtime> WaitForSecondsRealtime(float seconds);
// Resumes in the routine phase of the next frame.
detail::SimpleWait<detail::WaitKind::NextFrame> NextFrame();
// Resumes after the next physics step.
detail::SimpleWait<detail::WaitKind::FixedUpdate> WaitForFixedUpdate();
// Resumes at the end of this frame, after drawing.
detail::SimpleWait<detail::WaitKind::EndOfFrame> WaitForEndOfFrame();
// Resumes on the first later frame where `predicate` is true (checked once per frame).
// GCC 12 destroys a lambda written inside the co_await expression twice after resuming, so
// a lambda that captures anything owning memory (a shared_ptr, a string, a function) is named
// first: `auto ready = [op] {...}; co_await WaitUntil(ready);`. Captured pointers, handles
// and `this` are safe either way.
detail::SimpleWait<detail::WaitKind::Until> WaitUntil(std::function<bool()> predicate);
// Resumes on the first later frame where `predicate` is false.
detail::SimpleWait<detail::WaitKind::While> WaitWhile(std::function<bool()> predicate);

}  // namespace engine
