#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/LifeToken.h"
#include "platform/core/Reply.h"

namespace platform {

// Common ground of every service with asynchronous calls. The public calls of each service
// interface go through `Begin`, so every call is bounded by the service's time-out whatever
// the implementation does; implementations only answer the Reply they are handed.
class AsyncService {
 public:
  static constexpr double kDefaultTimeoutSeconds = 10.0;

  AsyncService() = default;
  AsyncService(const AsyncService&) = delete;
  AsyncService& operator=(const AsyncService&) = delete;
  virtual ~AsyncService() = default;

  // Real seconds a call may take; values <= 0 are taken as the default.
  double timeoutSeconds() const { return timeout_; }
  void SetTimeout(double seconds) { timeout_ = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }

 protected:
  template <typename T>
  Reply<T> Begin(std::string callName, Callback<T> done) const {
    return StartCall<T>(std::move(callName), timeout_, std::move(done));
  }
  template <typename T>
  Reply<T> Begin(std::string callName, double timeoutSeconds, Callback<T> done) const {
    return StartCall<T>(std::move(callName), timeoutSeconds, std::move(done));
  }
  // Watched by delayed answers (Reply::Later) so none runs after the service is gone.
  std::weak_ptr<void> lifetime() const { return life_.watch(); }

 private:
  double timeout_ = kDefaultTimeoutSeconds;
  LifeToken life_;
};

}  // namespace platform
