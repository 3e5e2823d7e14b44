#pragma once
#include "platform/core/AsyncService.h"

namespace platform {

// The engine maker's own services: their start-up and their analytics data collection,
// which the game starts once the player consents (there is no call to stop it).
class EngineServices : public AsyncService {
 public:
  void Initialize(Callback<> done) { DoInitialize(Begin("engine services start", std::move(done))); }
  virtual void StartDataCollection() = 0;
  virtual bool dataCollectionStarted() const = 0;

 protected:
  virtual void DoInitialize(Reply<> reply) = 0;
};

}  // namespace platform
