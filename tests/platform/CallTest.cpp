/*
 * Pins down the rules shared by asynchronous service calls: each call is answered once, on the
 * main thread, in a later frame, whoever answers it. A service begins a call and gets a reply
 * handle; success, failure, cancellation, time-out and a delayed answer all compete for it and the
 * first one wins. Delays and time-outs are timers on the service loop, so they advance when a test
 * steps frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PlatformTest.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "platform/core/AsyncService.h"
#include "platform/core/ServiceLoop.h"

namespace platform::testing {
namespace {

class Platform_Calls : public PlatformTest {};

// The smallest service: the test answers the replies it hands out.
struct Probe : AsyncService {
  // Holds the reply of the latest Ask only; a test that needs an earlier one must act on it or
  // copy it before asking again.
  Reply<int> last;
  void Ask(Callback<int> done) { last = Begin("probe call", std::move(done)); }
  using AsyncService::lifetime;
};

TEST_F(Platform_Calls, AnswerRunsOnTheMainThreadInTheFrameAfterIt) {
  Probe probe;
  std::optional<Result<int>> got;
  uint64_t answeredInFrame = 0;
  probe.Ask([&](const Result<int>& r) {
    got = r;
    answeredInFrame = engine::Time::frameCount();
  });
  probe.last.Succeed(7);
  // The answer is only queued at this point, so a caller never sees its callback run before its
  // own code has gone on.
  EXPECT_FALSE(got) << "an answer never runs inside the call or the answering code";
  const uint64_t before = engine::Time::frameCount();
  Step();
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok());
  EXPECT_EQ(got->value, 7);
  EXPECT_EQ(answeredInFrame, before + 1);
}

TEST_F(Platform_Calls, AnswerFromAnotherThreadRunsOnTheMainThread) {
  Probe probe;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::optional<std::thread::id> ranOn;
  probe.Ask([&](const Result<int>&) { ranOn = std::this_thread::get_id(); });
  // The thread takes its own copy of the reply. It is joined before the check, so the answer has
  // certainly been given and is just waiting for a frame.
  std::thread worker([reply = probe.last] { reply.Fail("no service", 3); });
  worker.join();
  EXPECT_FALSE(ranOn);
  Step();
  ASSERT_TRUE(ranOn);
  EXPECT_EQ(*ranOn, mainThread);
}

TEST_F(Platform_Calls, UnansweredCallTimesOutAfterItsTimeoutAndLateAnswerIsDropped) {
  Probe probe;
  probe.SetTimeout(2.0);
  int calls = 0;
  std::optional<Result<int>> got;
  probe.Ask([&](const Result<int>& r) {
    ++calls;
    got = r;
  });
  // 1.9 s is short of the 2 s limit, and the next step reaches 2.1 s.
  StepSeconds(1.9);
  EXPECT_FALSE(got) << "not before its time-out";
  StepSeconds(0.2);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, CallStatus::TimedOut);
  EXPECT_NE(got->error.message.find("probe call timed out after 2 s"), std::string::npos) << got->error.message;

  // The time-out has already ended the call, so this answer is logged and dropped.
  probe.last.Succeed(1);
  Step(2);
  EXPECT_EQ(calls, 1) << "the caller hears exactly one answer";
  EXPECT_TRUE(log().Contains("probe call: answer after the call ended (Success) ignored"));
}

TEST_F(Platform_Calls, FirstAnswerWinsAndAnAnsweredCallDoesNotTimeOut) {
  Probe probe;
  probe.SetTimeout(0.5);
  std::vector<CallStatus> seen;
  probe.Ask([&](const Result<int>& r) { seen.push_back(r.status); });
  probe.last.Cancel();
  // The cancellation came first, so this success must not replace it, nor may the time-out that
  // would fall due at 0.5 s.
  probe.last.Succeed(1);
  StepSeconds(1.0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], CallStatus::Canceled);
  EXPECT_EQ(ServiceLoop::Pending(), 0u) << "the time-out timer is dropped with the answer";
}

TEST_F(Platform_Calls, DelayedAnswerArrivesAfterItsDelayUnlessTheServiceIsGone) {
  std::optional<Result<int>> kept, orphaned;
  {
    Probe alive;
    alive.Ask(Into(kept));
    alive.last.Later(0.5, alive.lifetime(), [] { return Result<int>::Success(5); });
    // 0.45 s is before the 0.5 s delay, and the following 0.1 s passes it.
    StepSeconds(0.45);
    EXPECT_FALSE(kept);
    StepSeconds(0.1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value, 5);

    auto gone = std::make_unique<Probe>();
    gone->Ask(Into(orphaned));
    gone->last.Later(0.1, gone->lifetime(), [] { return Result<int>::Success(1); });
    // The service dies before its delayed answer is due. The lifetime passed to Later lets the
    // call notice this and fail, so the caller still hears back instead of receiving 1.
    gone.reset();
  }
  StepSeconds(0.2);
  ASSERT_TRUE(orphaned);
  EXPECT_EQ(orphaned->status, CallStatus::Failed);
  EXPECT_EQ(orphaned->error.message, "the service was shut down");
}

TEST_F(Platform_Calls, TimeoutCleanupRunsOnlyWhenTheCallTimesOut) {
  Probe probe;
  probe.SetTimeout(0.2);
  int cleanups = 0;
  // A call without a callback is valid and still times out.
  probe.Ask({});
  probe.last.OnTimeout([&] { ++cleanups; });
  Reply<int> answered;
  probe.Ask({});
  answered = probe.last;
  answered.OnTimeout([&] { cleanups += 100; });
  answered.Succeed(1);
  StepSeconds(0.5);
  // Exactly 1 means the unanswered call cleaned up once; the answered one would have added 100.
  EXPECT_EQ(cleanups, 1);
}

TEST_F(Platform_Calls, TimersRunInDueOrderAndEngineResetDropsThem) {
  std::vector<int> order;
  // The timers are added out of order, so the result shows that due time decides and not the order
  // of adding.
  ServiceLoop::After(0.3, [&] { order.push_back(3); });
  ServiceLoop::After(0.1, [&] { order.push_back(1); });
  auto canceled = ServiceLoop::After(0.2, [&] { order.push_back(2); });
  EXPECT_TRUE(ServiceLoop::Cancel(canceled));
  StepSeconds(0.5);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));

  ServiceLoop::After(0.1, [&] { order.push_back(9); });
  // The reset comes before the timer is due, so 9 must never be added.
  engine::Engine::Reset();
  StepSeconds(0.5);
  EXPECT_EQ(order.size(), 2u);
}

}  // namespace
}  // namespace platform::testing
