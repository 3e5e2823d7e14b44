#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/gameservices/GameServices.h"

namespace platform {

struct LocalGameServicesOptions {
  std::filesystem::path playerFile;  // where the stable player id is kept
  double delaySeconds = 0.1;         // simulated round trip, real seconds
};

// Game services on this device: signing in reads (or on the first start creates) the
// player id; a server access code is a fresh random code held in memory only, valid for
// one Redeem. Codes are never written or logged.
class LocalGameServices final : public GameServices {
 public:
  explicit LocalGameServices(LocalGameServicesOptions options);

  // The player the code was issued to, when it is the outstanding code; the code is used up.
  std::optional<std::string> Redeem(const Secret& code);
  // Empty until Authenticate succeeded.
  const std::string& playerId() const { return playerId_; }

 protected:
  void DoAuthenticate(Reply<> reply) override;
  void DoRequestServerSideAccess(bool forceRefresh, Reply<Secret> reply) override;

 private:
  LocalGameServicesOptions options_;
  std::string playerId_;
  Secret outstanding_;
};

}  // namespace platform
