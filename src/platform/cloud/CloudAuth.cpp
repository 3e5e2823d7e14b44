/*
 * Pairs a moved-in access code with the game-services provider name.
 */
#include "platform/cloud/CloudAuth.h"

namespace platform {

Credential GameServicesCredential(Secret serverAccessCode) {
  return Credential{kGameServicesProvider, std::move(serverAccessCode)};
}

}  // namespace platform
