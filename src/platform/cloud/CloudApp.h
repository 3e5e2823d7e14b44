#pragma once
#include "platform/core/AsyncService.h"

namespace platform {

// The cloud suite itself: whether it can run on this device.
class CloudApp : public AsyncService {
 public:
  // Checks (and where it can, fixes) what the suite needs. Success: the suite is available;
  // otherwise the error names the failing status.
  void CheckAndFixDependencies(Callback<> done) {
    DoCheckDependencies(Begin("cloud dependency check", std::move(done)));
  }

 protected:
  virtual void DoCheckDependencies(Reply<> reply) = 0;
};

}  // namespace platform
