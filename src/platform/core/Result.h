#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class CallStatus { Success, Failed, Canceled, TimedOut };

const char* CallStatusName(CallStatus status);

// Why a call did not succeed. `code` is the service's own number (0 when it gives none).
struct CallError {
  int code = 0;
  std::string message;
};

// The answer of one asynchronous service call. `value` is meaningful on Success only;
// `error` on every other status.
template <typename T = std::monostate>
struct Result {
  CallStatus status = CallStatus::Failed;
  T value{};
  CallError error;

  bool ok() const { return status == CallStatus::Success; }

  static Result Success(T v = T{}) { return Result{CallStatus::Success, std::move(v), {}}; }
  static Result Failure(std::string message, int code = 0) {
    return Result{CallStatus::Failed, T{}, {code, std::move(message)}};
  }
  static Result Canceled(std::string message = "canceled") {
    return Result{CallStatus::Canceled, T{}, {0, std::move(message)}};
  }
  static Result TimedOut(std::string message) { return Result{CallStatus::TimedOut, T{}, {0, std::move(message)}}; }
};

// Receives the answer of a call, on the main thread, during a frame.
template <typename T = std::monostate>
using Callback = std::function<void(const Result<T>&)>;

}  // namespace platform
