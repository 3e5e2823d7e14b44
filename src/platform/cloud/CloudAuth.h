#pragma once
#include <optional>
#include <string>

#include "platform/core/AsyncService.h"
#include "platform/core/Secret.h"

namespace platform {

struct CloudUser {
  std::string userId;
};

// What the suite's sign-in accepts: a game-services server access code, wrapped.
struct Credential {
  std::string provider;
  Secret accessCode;
};

inline constexpr const char* kGameServicesProvider = "game-services";

// Wraps a server access code (GameServices::RequestServerSideAccess) for SignInWithCredential.
Credential GameServicesCredential(Secret serverAccessCode);

// The cloud suite's authentication.
class CloudAuth : public AsyncService {
 public:
  // Answers the signed-in user; Canceled or Failed otherwise. The code is never logged.
  void SignInWithCredential(Credential credential, Callback<CloudUser> done) {
    DoSignIn(std::move(credential), Begin("cloud sign-in", std::move(done)));
  }
  // The signed-in user; nullopt until a sign-in has succeeded.
  virtual std::optional<CloudUser> currentUser() const = 0;

 protected:
  virtual void DoSignIn(Credential credential, Reply<CloudUser> reply) = 0;
};

}  // namespace platform
