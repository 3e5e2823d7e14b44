/*
 * Drives the scripted fake services through the calls the game would make and checks what comes
 * back. A test queues steps on the fake's member for a call, starts that call with a callback that
 * fills an optional, and steps frames until the answer is in. Time passes only through those
 * steps, so a time-out or late answer plays out frame by frame. The last test goes through the
 * installed service set instead, to show that the game's lookups reach the same fake objects.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/fakes/FakeServices.h"

namespace platform::testing {
namespace {

class Platform_Fakes : public PlatformTest {};

TEST_F(Platform_Fakes, ScriptedAnswers) {
  struct Case {
    const char* name;
    FakeStep<> step;
    double answeredBy;  // real seconds
    CallStatus status;
  } cases[] = {
      {"succeed", FakeStep<>::Success(), 0.05, CallStatus::Success},
      {"answer late but in time", FakeStep<>::Success(1.5), 1.6, CallStatus::Success},
      {"fail", FakeStep<>::Failure("no player", 4), 0.05, CallStatus::Failed},
      {"cancel", FakeStep<>::Canceled(), 0.05, CallStatus::Canceled},
      {"time out", FakeStep<>::NoAnswer(), 2.1, CallStatus::TimedOut},
      {"answer after the time-out", FakeStep<>::Late(5), 2.1, CallStatus::TimedOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServices games;
    games.SetTimeout(2);
    games.authenticate.Then(c.step);
    // Into keeps a reference to this slot, so the slot has to stay alive until the answer has
    // arrived.
    std::optional<Result<>> r;
    games.Authenticate(Into(r));
    // Stops a tenth of a second short of the row's time: 1.5 s for the 1.6 row, 2.0 s for the 2.1
    // rows. For the 0.05 rows the difference is negative, so the check below lets them have their
    // answer already.
    StepSeconds(c.answeredBy - 0.1);
    EXPECT_FALSE(r && c.answeredBy > 0.1) << "not before its time";
    StepSeconds(0.1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status);
    if (c.status == CallStatus::Failed) {
      EXPECT_EQ(r->error.code, 4);
    }
    // Carries the last row to about 6.1 s, beyond the 5 of its late step, while the fake still
    // lives. Without it the late answer would not come and the log check after the loop would
    // fail.
    StepSeconds(4);
  }
  EXPECT_TRUE(log().Contains("game services sign-in: answer after the call ended ignored"));
}

TEST_F(Platform_Fakes, QueuedStepsGoFirstThenTheDefault) {
  FakeGameServices games;
  // Two steps for three calls: the third finds the queue empty and gets the fake's default code.
  games.serverAccess.Then(FakeStep<Secret>::Failure("once")).Then(FakeStep<Secret>::Returning(Secret("other")));
  std::vector<std::string> got;
  for (int i = 0; i < 3; ++i) {
    std::optional<Result<Secret>> r;
    games.RequestServerSideAccess(i == 0, Into(r));
    StepUntil(r);
    got.push_back(r->ok() ? r->value.Reveal() : "failed: " + r->error.message);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"failed: once", "other", "fake-access-code"}));
  EXPECT_EQ(games.serverAccess.calls(), 3);
  EXPECT_EQ(games.forceRefreshFlags, (std::vector<bool>{true, false, false}));
}

TEST_F(Platform_Fakes, FakeDatabaseStoresOnlySuccessfulWrites) {
  FakeDatabase db;
  const DatabasePath path = DatabasePath().Child("users").Child("fake-player");
  // One failure is queued, so the write of 0 is refused and the write of 1 falls to the default
  // success.
  db.set.Then(FakeStep<>::Failure("permission denied"));
  for (int i = 0; i < 2; ++i) {
    std::optional<Result<>> r;
    db.SetRawJsonValue(path, R"({"v":)" + std::to_string(i) + "}", Into(r));
    StepUntil(r);
    EXPECT_EQ(r->ok(), i == 1);
  }
  ASSERT_EQ(db.writes.size(), 1u);
  EXPECT_EQ(db.writes[0].second["v"], 1);
  std::optional<Result<DataSnapshot>> read;
  db.GetValue(path, Into(read));
  StepUntil(read);
  EXPECT_EQ(read->value.rawJson, R"({"v":1})");
}

TEST_F(Platform_Fakes, InstalledFakesAreTheGamesServices) {
  // The returned fakes point to the objects inside the installed set, so the test scripts and
  // inspects through one and calls through the other.
  FakeServices fakes = FakeServices::Install();
  ServiceSet& s = Services::Get();
  EXPECT_EQ(s.database.get(), fakes.database);
  EXPECT_EQ(s.ads.get(), fakes.ads);

  // Collection is still off here, so this event is only counted as dropped; the one logged after
  // switching it on is kept.
  s.analytics->LogEvent("used_gems", {{"purchase_id", std::string("finish_construction")}});
  s.analytics->SetCollectionEnabled(true);
  s.analytics->LogEvent("used_gems", {{"purchase_id", std::string("reset_mage_tower")}});
  EXPECT_EQ(fakes.analytics->dropped, 1);
  ASSERT_EQ(fakes.analytics->events.size(), 1u);
  EXPECT_EQ(std::get<std::string>(fakes.analytics->events[0].parameters[0].value), "reset_mage_tower");

  fakes.ads->screen->outcome = FakeAdScreen::Outcome::CloseEarly;
  std::optional<Result<std::shared_ptr<RewardedAd>>> ad;
  s.ads->LoadRewardedAd("unit", Into(ad));
  StepUntil(ad);
  bool rewarded = false, closed = false;
  // Subscribed before Show, so that the early close cannot pass unheard.
  ad->value->fullScreenClosed += [&] { closed = true; };
  ad->value->Show([&](const AdReward&) { rewarded = true; });
  StepSeconds(0.5);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(rewarded);
}

}  // namespace
}  // namespace platform::testing
