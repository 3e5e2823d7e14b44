#pragma once
#include <filesystem>
#include <memory>

#include "platform/ads/Consent.h"
#include "platform/core/LifeToken.h"

namespace platform {

struct LocalConsentOptions {
  std::filesystem::path choiceFile;  // the player's answer, kept so the form is asked once
  bool consentRequired = true;       // whether this device's region asks for consent
  double delaySeconds = 0.1;         // simulated, real seconds
};

// Consent on this device. Once the player has answered the form, the answer is kept in the
// data folder and the form is not shown again. Ads may be requested when consent is not
// required or the player accepted.
class LocalConsent final : public ConsentInformation {
 public:
  LocalConsent(LocalConsentOptions options, std::shared_ptr<ConsentFormPresenter> presenter);

  ConsentStatus status() const override { return status_; }
  bool CanRequestAds() const override;

 protected:
  void DoUpdate(Reply<> reply) override;
  void DoShowFormIfRequired(Reply<> reply) override;

 private:
  ConsentStatus ReadStatus();
  Result<> Keep(ConsentChoice choice);

  LocalConsentOptions options_;
  std::shared_ptr<ConsentFormPresenter> presenter_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  ConsentChoice choice_ = ConsentChoice::Decline;
  bool formOpen_ = false;
};

// The headless form: answers the setting's choice in the next frame.
class HeadlessConsentForm final : public ConsentFormPresenter {
 public:
  explicit HeadlessConsentForm(ConsentChoice answer) : answer_(answer) {}
  void Present(std::function<void(const Result<ConsentChoice>&)> answered) override;
  void Close() override { ++serial_; }

 private:
  ConsentChoice answer_;
  uint64_t serial_ = 0;  // a Close outdates the answer already on its way
  LifeToken life_;
};

}  // namespace platform
