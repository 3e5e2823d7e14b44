#pragma once
#include <functional>

#include "platform/core/AsyncService.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class ConsentChoice { Accept, Decline };

// Shows the privacy consent form and reports the player's choice. The window backend shows
// a real form; headless runs answer from a setting. Main thread: `Present` is called with
// no form open, and `answered` runs once (Failed when the form could not be shown), on the
// main thread, during a frame.
class ConsentFormPresenter {
 public:
  virtual ~ConsentFormPresenter() = default;
  virtual void Present(std::function<void(const Result<ConsentChoice>&)> answered) = 0;
  // The wait for the player timed out: close the form; `answered` is no longer wanted.
  virtual void Close() = 0;
};

// The ads service's consent information and form.
class ConsentInformation : public AsyncService {
 public:
  // A person reads the form: the form call has a time-out of its own.
  static constexpr double kDefaultFormTimeoutSeconds = 600.0;

  // Refreshes whether consent is needed (default request parameters). Failed carries the
  // service's error code and message.
  void Update(Callback<> done) { DoUpdate(Begin("consent information update", std::move(done))); }
  // Shows the form when consent is required and not yet given; answers when the form is
  // dismissed or was not needed. Failed carries the form's error.
  void LoadAndShowFormIfRequired(Callback<> done) {
    DoShowFormIfRequired(Begin("consent form", formTimeout_, std::move(done)));
  }
  virtual ConsentStatus status() const = 0;
  // Whether ads may be requested under the consent given so far.
  virtual bool CanRequestAds() const = 0;

  double formTimeoutSeconds() const { return formTimeout_; }
  void SetFormTimeout(double seconds) { formTimeout_ = seconds > 0 ? seconds : kDefaultFormTimeoutSeconds; }

 protected:
  virtual void DoUpdate(Reply<> reply) = 0;
  virtual void DoShowFormIfRequired(Reply<> reply) = 0;

 private:
  double formTimeout_ = kDefaultFormTimeoutSeconds;
};

}  // namespace platform
