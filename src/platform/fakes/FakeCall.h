#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Reply.h"

namespace platform {

enum class FakeAnswer {
  Succeed,
  Fail,
  Cancel,
  NoAnswer,  // the call ends by its time-out
};

// How a fake answers one call. A delay longer than the service's time-out makes a late
// answer: the caller hears TimedOut and the answer is dropped when it comes.
template <typename T = std::monostate>
struct FakeStep {
  FakeAnswer answer = FakeAnswer::Succeed;
  double delaySeconds = 0;
  std::optional<T> value;  // on success, instead of what the fake would answer
  CallError error{0, "scripted failure"};

  static FakeStep Success(double delay = 0) { return {FakeAnswer::Succeed, delay, std::nullopt, {}}; }
  static FakeStep Returning(T v, double delay = 0) { return {FakeAnswer::Succeed, delay, std::move(v), {}}; }
  static FakeStep Failure(std::string message, int code = 0, double delay = 0) {
    return {FakeAnswer::Fail, delay, std::nullopt, {code, std::move(message)}};
  }
  static FakeStep Canceled(double delay = 0) { return {FakeAnswer::Cancel, delay, std::nullopt, {0, "canceled"}}; }
  static FakeStep NoAnswer() { return {FakeAnswer::NoAnswer, 0, std::nullopt, {}}; }
  static FakeStep Late(double delay) { return Success(delay); }
};

// The script of one operation of a fake service: queued steps answer the next calls in
// order, then the default step answers every further call (success in the next frame
// unless changed).
template <typename T = std::monostate>
class FakeCall {
 public:
  FakeCall& Then(FakeStep<T> step) {
    queue_.push_back(std::move(step));
    return *this;
  }
  void SetDefault(FakeStep<T> step) { default_ = std::move(step); }
  int calls() const { return calls_; }

  // Fake side: answers `reply` by the next step. `onSuccess` runs when a success is due
  // (so side effects, such as a stored write, happen only then) and gives the value.
  template <typename OnSuccess>
  void Answer(const Reply<T>& reply, std::weak_ptr<void> owner, OnSuccess onSuccess) {
    ++calls_;
    FakeStep<T> step = default_;
    if (!queue_.empty()) {
      step = std::move(queue_.front());
      queue_.pop_front();
    }
    if (step.answer == FakeAnswer::NoAnswer) return;
    reply.Later(step.delaySeconds, std::move(owner), [step = std::move(step), onSuccess = std::move(onSuccess)]() mutable {
      switch (step.answer) {
        case FakeAnswer::Fail: return Result<T>{CallStatus::Failed, T{}, step.error};
        case FakeAnswer::Cancel: return Result<T>{CallStatus::Canceled, T{}, step.error};
        default: break;
      }
      T v = onSuccess();
      if (step.value) v = std::move(*step.value);
      return Result<T>::Success(std::move(v));
    });
  }

 private:
  std::deque<FakeStep<T>> queue_;
  FakeStep<T> default_ = FakeStep<T>::Success();
  int calls_ = 0;
};

}  // namespace platform
