/*
 * Follows the consent flow from the update, through the form if one is needed, to the question
 * whether ads may be requested. A valid answer is kept in a file, so a new consent object on the
 * same file needs no form. Failures, time-outs and late answers leave nothing behind, and ads stay
 * off. The tests swap the form between one that answers by itself and one that waits for the test.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/ads/LocalConsent.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// A form that waits for the test's answer and counts how it was used.
struct ManualForm : ConsentFormPresenter {
  // Holds the callback of the latest presentation. It stays set after use, so a test can answer
  // late, after the call has ended.
  std::function<void(const Result<ConsentChoice>&)> answered;
  int presented = 0;
  int closed = 0;
  void Present(std::function<void(const Result<ConsentChoice>&)> a) override {
    ++presented;
    answered = std::move(a);
  }
  void Close() override { ++closed; }
};

class Platform_Consent : public PlatformTest {
 protected:
  fs::path choiceFile() const { return dir() / "consent.json"; }
  // Each object made here uses the same choice file, so making a second one stands for the next
  // start of the game.
  std::unique_ptr<LocalConsent> Make(std::shared_ptr<ConsentFormPresenter> form, bool required = true) {
    LocalConsentOptions o;
    o.choiceFile = choiceFile();
    o.consentRequired = required;
    return std::make_unique<LocalConsent>(o, std::move(form));
  }
  // Update, then the form: the order the game asks in.
  Result<> Flow(ConsentInformation& c) {
    std::optional<Result<>> update, form;
    c.Update(Into(update));
    StepUntil(update);
    // The update has to succeed first, as it settles whether a form is required.
    EXPECT_TRUE(update->ok());
    c.LoadAndShowFormIfRequired(Into(form));
    StepUntil(form);
    return *form;
  }
};

TEST_F(Platform_Consent, HeadlessAnswerDecidesAdsAndIsAskedOnce) {
  struct Case {
    ConsentChoice answer;
    bool adsAllowed;
  } cases[] = {{ConsentChoice::Accept, true}, {ConsentChoice::Decline, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adsAllowed);
    // The answer of the previous case would otherwise be found and the form not shown.
    fs::remove(choiceFile());
    auto form = std::make_shared<HeadlessConsentForm>(c.answer);
    auto consent = Make(form);
    EXPECT_FALSE(consent->CanRequestAds()) << "nothing is allowed before the update";
    ASSERT_TRUE(Flow(*consent).ok());
    EXPECT_EQ(consent->status(), ConsentStatus::Obtained);
    // Obtained only says that an answer exists; a refusal is also an answer, yet it keeps ads off.
    EXPECT_EQ(consent->CanRequestAds(), c.adsAllowed);

    // This form never answers by itself, so the flow can finish only if the kept choice is used.
    auto manual = std::make_shared<ManualForm>();
    auto nextStart = Make(manual);
    ASSERT_TRUE(Flow(*nextStart).ok());
    EXPECT_EQ(manual->presented, 0) << "a kept answer is not asked again";
    EXPECT_EQ(nextStart->CanRequestAds(), c.adsAllowed);
  }
}

TEST_F(Platform_Consent, NotRequiredNeedsNoFormAndAllowsAds) {
  auto form = std::make_shared<ManualForm>();
  auto consent = Make(form, false);
  ASSERT_TRUE(Flow(*consent).ok());
  EXPECT_EQ(form->presented, 0);
  EXPECT_EQ(consent->status(), ConsentStatus::NotRequired);
  EXPECT_TRUE(consent->CanRequestAds());
}

TEST_F(Platform_Consent, FormErrorAndFormTimeoutAreFailuresAndKeepNothing) {
  auto form = std::make_shared<ManualForm>();
  auto consent = Make(form);
  consent->SetFormTimeout(5);
  std::optional<Result<>> update, shown;
  consent->Update(Into(update));
  StepUntil(update);
  consent->LoadAndShowFormIfRequired(Into(shown));
  Step();
  ASSERT_EQ(form->presented, 1);
  // A form error is passed on with its code and is not taken as a refusal, so the form can be
  // shown again below.
  form->answered(Result<ConsentChoice>::Failure("form could not load", 7));
  StepUntil(shown);
  EXPECT_EQ(shown->status, CallStatus::Failed);
  EXPECT_EQ(shown->error.code, 7);
  EXPECT_FALSE(consent->CanRequestAds());

  shown.reset();
  consent->LoadAndShowFormIfRequired(Into(shown));
  // The form limit is 5 s: 4.9 s is still within it, 5.1 s is past it.
  StepSeconds(4.9);
  EXPECT_FALSE(shown) << "a person may take a while";
  StepSeconds(0.2);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->status, CallStatus::TimedOut);
  EXPECT_EQ(form->closed, 1) << "the timed-out form is closed";
  // The second presentation replaced the stored callback, so this answers the call that has just
  // timed out. Accepting it would allow ads after the caller was told of a failure.
  form->answered(Result<ConsentChoice>::Success(ConsentChoice::Accept));
  Step(2);
  EXPECT_FALSE(consent->CanRequestAds()) << "an answer after the time-out counts for nothing";
  EXPECT_FALSE(fs::exists(choiceFile()));
}

TEST_F(Platform_Consent, DamagedChoiceFileIsSetAsideAndAskedAgain) {
  // This is valid JSON with an unknown choice, so the value is checked as well as the syntax.
  WriteFile(choiceFile(), R"({"choice": "maybe"})");
  auto form = std::make_shared<ManualForm>();
  auto consent = Make(form);
  std::optional<Result<>> update;
  consent->Update(Into(update));
  StepUntil(update);
  EXPECT_EQ(consent->status(), ConsentStatus::Required);
  // The damaged text is kept under a numbered name, and the status falls back to Required so that
  // the player is asked again.
  EXPECT_EQ(ReadFile(dir() / "consent.damaged-1.json"), R"({"choice": "maybe"})");
}

}  // namespace
}  // namespace platform::testing
