#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/Consent.h"
#include "platform/core/LifeToken.h"

namespace platform {

// The consent form drawn in the window, for the player at it to answer: what the game asks
// for and why, with Accept and Decline. It stays until pressed (the consent call's own
// time-out closes it). Main thread.
class WindowConsentForm final : public ConsentFormPresenter {
 public:
  ~WindowConsentForm() override;
  void Present(std::function<void(const Result<ConsentChoice>&)> answered) override;
  void Close() override;
  // The form is on screen.
  bool showing() const { return static_cast<bool>(overlay_); }
  // Its two buttons while it shows (tests press them as a player would).
  engine::GameObject* acceptButton() const { return accept_.get(); }
  engine::GameObject* declineButton() const { return decline_.get(); }

 private:
  void Answer(ConsentChoice choice);

  engine::Ref<engine::GameObject> overlay_, accept_, decline_;
  std::function<void(const Result<ConsentChoice>&)> answered_;
  LifeToken life_;
};

}  // namespace platform
