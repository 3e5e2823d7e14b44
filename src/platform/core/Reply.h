#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/app/MainThread.h"
#include "engine/log/Debug.h"
#include "platform/core/Result.h"
#include "platform/core/ServiceLoop.h"

namespace platform {

// "2.5 s", for messages.
std::string FormatSeconds(double seconds);

namespace detail {
template <typename T>
struct CallState {
  std::string name;
  Callback<T> done;
  std::function<void()> onTimeout;
  ServiceLoop::TimerId timeout = 0;
  bool settled = false;  // touched on the main thread only
};

template <typename T>
void Settle(const std::shared_ptr<CallState<T>>& s, Result<T> result) {
  if (s->settled) {
    // A late answer after the time-out: the caller has been told already.
    engine::Debug::Log(s->name + ": answer after the call ended (" + CallStatusName(result.status) + ") ignored");
    return;
  }
  s->settled = true;
  s->onTimeout = nullptr;
  if (s->timeout) ServiceLoop::Cancel(s->timeout);
  Callback<T> done = std::move(s->done);
  if (done) done(result);
}
}  // namespace detail

// The answering side of one asynchronous call. Copies answer the same call. The first
// answer, or the time-out, ends the call; every later answer is dropped with a log line.
// A Reply that is never answered ends by its time-out.
template <typename T = std::monostate>
class Reply {
 public:
  Reply() = default;

  // Any thread: the caller's callback runs on the main thread at the start of the next frame.
  void Answer(Result<T> result) const {
    if (!state_) return;
    engine::MainThread::Post([s = state_, r = std::move(result)]() mutable { detail::Settle(s, std::move(r)); });
  }
  void Succeed(T value = T{}) const { Answer(Result<T>::Success(std::move(value))); }
  void Fail(std::string message, int code = 0) const { Answer(Result<T>::Failure(std::move(message), code)); }
  void Cancel(std::string message = "canceled") const { Answer(Result<T>::Canceled(std::move(message))); }

  // Main thread: a simulated delay. After `realSeconds`, unless the call has ended by then
  // (a late answer is dropped with a log line), `make` produces the answer, which the
  // caller receives in that same frame. `make` runs
  // only while `owner` lives (a service that is gone answers Failed), so it may use the
  // service's `this`.
  template <typename Make>
  void Later(double realSeconds, std::weak_ptr<void> owner, Make make) const {
    if (!state_) return;
    ServiceLoop::After(realSeconds, [s = state_, owner = std::move(owner), make = std::move(make)]() mutable {
      if (s->settled) {
        engine::Debug::Log(s->name + ": answer after the call ended ignored");
        return;
      }
      if (owner.expired()) {
        detail::Settle(s, Result<T>::Failure("the service was shut down"));
        return;
      }
      detail::Settle(s, make());
    });
  }

  // Main thread: `cleanup` runs when the call ends by its time-out (after the caller has
  // been told), so an implementation can drop what it still has open, such as a form.
  void OnTimeout(std::function<void()> cleanup) const {
    if (state_) state_->onTimeout = std::move(cleanup);
  }

  const std::string& name() const { return state_->name; }
  // Main thread.
  bool ended() const { return !state_ || state_->settled; }

 private:
  template <typename U>
  friend Reply<U> StartCall(std::string name, double timeoutSeconds, Callback<U> done);
  std::shared_ptr<detail::CallState<T>> state_;
};

// Begins one call (main thread). `done` runs exactly once, on the main thread during a later
// frame: with the answer, or with TimedOut once `timeoutSeconds` of real time have passed
// without one. It is kept until then; capture handles (engine::Ref), not raw pointers, when
// the receiver may die first.
template <typename T>
Reply<T> StartCall(std::string name, double timeoutSeconds, Callback<T> done) {
  Reply<T> reply;
  reply.state_ = std::make_shared<detail::CallState<T>>();
  reply.state_->name = std::move(name);
  reply.state_->done = std::move(done);
  // The timer holds the call, so a service that drops its Reply still gets the caller answered.
  reply.state_->timeout = ServiceLoop::After(timeoutSeconds, [s = reply.state_, timeoutSeconds] {
    if (s->settled) return;
    s->timeout = 0;
    std::function<void()> cleanup = std::move(s->onTimeout);
    detail::Settle(s, Result<T>::TimedOut(s->name + " timed out after " + FormatSeconds(timeoutSeconds)));
    if (cleanup) cleanup();
  });
  return reply;
}

}  // namespace platform
