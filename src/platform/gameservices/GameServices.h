#pragma once
#include "platform/core/AsyncService.h"
#include "platform/core/Secret.h"

namespace platform {

// The platform's game services: the player's sign-in and the one-time code with which the
// cloud suite's authentication accepts that player.
class GameServices : public AsyncService {
 public:
  // Success when the player is signed in; Failed with the reason otherwise.
  void Authenticate(Callback<> done) { DoAuthenticate(Begin("game services sign-in", std::move(done))); }
  // A server access code for the signed-in player; `forceRefresh` asks for a new one. The
  // code is a secret: pass it on (GameServicesCredential), never log or store it.
  void RequestServerSideAccess(bool forceRefresh, Callback<Secret> done) {
    DoRequestServerSideAccess(forceRefresh, Begin("server access code request", std::move(done)));
  }

 protected:
  virtual void DoAuthenticate(Reply<> reply) = 0;
  virtual void DoRequestServerSideAccess(bool forceRefresh, Reply<Secret> reply) = 0;
};

}  // namespace platform
