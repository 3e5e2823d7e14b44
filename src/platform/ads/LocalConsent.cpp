/*
 * Keeps the player's consent answer in a small JSON file and works out from it whether ads may be
 * requested. An update reads the file into the status, and the form is presented only while that
 * status is Required, so the update has to come first: at Unknown the show call succeeds without a
 * form. An accepted or declined answer goes to the file and sets status and choice together, the
 * pair that the ad check reads.
 */
#include "platform/ads/LocalConsent.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "platform/core/ServiceLoop.h"
#include "platform/storage/DataFiles.h"

namespace platform {

namespace {
constexpr const char* kChoiceMember = "choice";
constexpr const char* kAccept = "accept";
constexpr const char* kDecline = "decline";
}  // namespace

LocalConsent::LocalConsent(LocalConsentOptions options, std::shared_ptr<ConsentFormPresenter> presenter)
    : options_(std::move(options)), presenter_(std::move(presenter)) {}

bool LocalConsent::CanRequestAds() const {
  return status_ == ConsentStatus::NotRequired ||
         (status_ == ConsentStatus::Obtained && choice_ == ConsentChoice::Accept);
}

ConsentStatus LocalConsent::ReadStatus() {
  if (!options_.consentRequired) return ConsentStatus::NotRequired;
  std::string error;
  std::optional<std::string> text = ReadTextFile(options_.choiceFile, error);
  if (!text) {
    if (!error.empty()) engine::Debug::LogWarning("consent: " + error + "; the form will ask again");
    return ConsentStatus::Required;
  }
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  // Parsing does not throw here: broken text gives a discarded value, which is not an object.
  // Broken JSON, a non-object and a missing member thus all become null and take the damaged path
  // below.
  const nlohmann::json choice = j.is_object() ? j.value(kChoiceMember, nlohmann::json()) : nlohmann::json();
  if (choice == kAccept || choice == kDecline) {
    choice_ = choice == kAccept ? ConsentChoice::Accept : ConsentChoice::Decline;
    return ConsentStatus::Obtained;
  }
  const auto aside = SetAside(options_.choiceFile);
  engine::Debug::LogWarning("consent: " + options_.choiceFile.string() + " is damaged" +
                            (aside.empty() ? std::string() : " (kept as " + aside.string() + ")") +
                            "; the form will ask again");
  return ConsentStatus::Required;
}

Result<> LocalConsent::Keep(ConsentChoice choice) {
  nlohmann::json j = {{kChoiceMember, choice == ConsentChoice::Accept ? kAccept : kDecline}};
  std::string error = WriteFileAtomically(options_.choiceFile, j.dump(2));
  // The choice still counts for this session; only the next start will ask again.
  if (!error.empty()) engine::Debug::LogWarning("consent: cannot keep the choice: " + error);
  choice_ = choice;
  status_ = ConsentStatus::Obtained;
  return Result<>::Success();
}

void LocalConsent::DoUpdate(Reply<> reply) {
  // The old status stands until the delay has passed; if the call has timed out by then, the file
  // is not read.
  reply.Later(options_.delaySeconds, lifetime(), [this] {
    status_ = ReadStatus();
    return Result<>::Success();
  });
}

void LocalConsent::DoShowFormIfRequired(Reply<> reply) {
  if (status_ != ConsentStatus::Required) {
    reply.Succeed();
    return;
  }
  if (formOpen_) {
    reply.Fail("the consent form is already open");
    return;
  }
  // Set before Present, so a presenter that answers at once finds the flag to clear; set
  // afterwards, it would stay true and block later calls.
  formOpen_ = true;
  reply.OnTimeout([this, alive = lifetime()] {
    // A cleared flag means the form has already answered, even if that answer is still waiting to
    // be settled.
    if (alive.expired() || !formOpen_) return;
    formOpen_ = false;
    presenter_->Close();
  });
  presenter_->Present([this, reply, alive = lifetime()](const Result<ConsentChoice>& answer) {
    // The lifetime is tested before any member is touched. An answer after the time-out is
    // dropped, so it is not stored.
    if (alive.expired() || reply.ended()) return;
    formOpen_ = false;
    if (!answer.ok()) {
      // Status and file stay as they were, so the form can be shown again.
      reply.Answer(Result<>{answer.status, {}, answer.error});
      return;
    }
    reply.Answer(Keep(answer.value));
  });
}

void HeadlessConsentForm::Present(std::function<void(const Result<ConsentChoice>&)> answered) {
  // Present takes serial 1, say; a Close before the timer runs makes it 2, and the pending answer
  // sees 1 != 2 and drops out. A second Present outdates the first in the same way.
  const uint64_t serial = ++serial_;
  ServiceLoop::After(0, [this, serial, alive = life_.watch(), answered = std::move(answered)] {
    if (alive.expired() || serial != serial_) return;
    engine::Debug::Log(std::string("consent form (headless): answered ") +
                       (answer_ == ConsentChoice::Accept ? "accept" : "decline"));
    answered(Result<ConsentChoice>::Success(answer_));
  });
}

}  // namespace platform
