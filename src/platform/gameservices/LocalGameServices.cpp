/*
 * Signs the local player in and issues codes that Redeem later trades for the player id.
 * Authentication has to succeed first: it fills playerId_, and without that no code is issued or
 * redeemed.
 */
#include "platform/gameservices/LocalGameServices.h"

#include "platform/gameservices/PlayerIdentity.h"

namespace platform {

LocalGameServices::LocalGameServices(LocalGameServicesOptions options) : options_(std::move(options)) {}

void LocalGameServices::DoAuthenticate(Reply<> reply) {
  reply.Later(options_.delaySeconds, lifetime(), [this]() -> Result<> {
    PlayerIdResult r = LoadOrCreatePlayerId(options_.playerFile);
    if (r.id.empty()) return Result<>::Failure("game services sign-in failed: " + r.error);
    playerId_ = r.id;
    return Result<>::Success();
  });
}

void LocalGameServices::DoRequestServerSideAccess(bool forceRefresh, Reply<Secret> reply) {
  reply.Later(options_.delaySeconds, lifetime(), [this, forceRefresh]() -> Result<Secret> {
    if (playerId_.empty()) return Result<Secret>::Failure("not signed in to the game services");
    // An unredeemed code is handed out again unless a refresh is forced; the new code then
    // replaces it and the old one stops working. 24 bytes make 48 digits.
    if (forceRefresh || outstanding_.empty()) outstanding_ = Secret(RandomHex(24));
    return Result<Secret>::Success(outstanding_);
  });
}

std::optional<std::string> LocalGameServices::Redeem(const Secret& code) {
  if (outstanding_.empty() || playerId_.empty() || !(code == outstanding_)) return std::nullopt;
  // Cleared on a match, so a second Redeem of this code gives nullopt. A wrong code leaves the
  // outstanding one usable.
  outstanding_ = Secret();
  return playerId_;
}

}  // namespace platform
