/*
 * Plays tweens and sequences on the fixture's clock and checks the values they leave behind and
 * the callbacks they run. A tween is registered by the call that makes it, and Step then advances
 * it; a plain Step(n) runs n frames of 1/60 s, so Step(30) is half a second. With a linear ease
 * the expected value is simply the elapsed share of the duration. Running tweens are reached by
 * id, by target or through a TweenHandle, and ActiveCount() shows whether finished ones are gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Engine_Tween : public testing::EngineTest {
 protected:
  // A linear tween of `value` from its value at the start to `end`.
  Tween& Linear(float end, float duration) {
    // The getter is not read here but when the tween starts. Both lambdas hold this, so the tween
    // must not run after the fixture is gone.
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  float value = 0.0f;
};

TEST_F(Engine_Tween, RunsFromTheNextFrameToItsEndAndCompletesOnce) {
  int completed = 0;
  Linear(1.0f, 1.0f).OnComplete([&] { ++completed; });
  Step(30);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  // 59 of the 60 frames are now spent; the next one has to land on the end value and fire the
  // callback.
  Step(29);
  EXPECT_LT(value, 1.0f);
  EXPECT_EQ(completed, 0);
  Step(1);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completed, 1);
  Step(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Runs a test's own code inside a component's Update, that is, in the middle of a frame.
struct Maker : Component {
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

TEST_F(Engine_Tween, ATweenMadeDuringAFrameWaitsForTheNext) {
  auto& maker = GameObject::Create("maker").AddComponent<Maker>();
  maker.onUpdate = [&] {
    Linear(1.0f, 1.0f);
    // Lets only one tween be made. It has to come last, because the assignment destroys the
    // closure that is running.
    maker.onUpdate = nullptr;
  };
  Step(1);
  EXPECT_EQ(value, 0.0f) << "its own frame's time is not spent on it";
  Step(1);
  EXPECT_NEAR(value, 1.0f / 60.0f, 1e-5f);
}

TEST_F(Engine_Tween, StartValueIsReadWhenTheDelayEnds) {
  Linear(10.0f, 1.0f).SetDelay(0.5f);
  value = 5.0f;  // changed after creation, before the start
  Step(30);
  EXPECT_FLOAT_EQ(value, 5.0f) << "nothing happens during the delay";
  Step(30);
  // Half way from 5 to 10. A start value read at creation, 0, would give 5 here instead.
  EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(Engine_Tween, ScaledTweensStopAtTimeScaleZeroUnscaledOnesGoOn) {
  float scaled = 0.0f;
  Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  Linear(1.0f, 0.5f).SetUnscaled(true);
  Time::SetTimeScale(0.0f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  Time::SetTimeScale(2.0f);
  // A quarter second at double scale spends the whole 0.5 s duration.
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(scaled, 1.0f) << "scaled time runs twice as fast";
}

TEST_F(Engine_Tween, KillByIdStopsOnlyThoseAndRunsNoCallback) {
  float other = 0.0f;
  bool called = false;
  Linear(1.0f, 1.0f).SetId("AcceptButton").OnComplete([&] { called = true; });
  Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetId("Other");
  // Carries no id, so the kills by name below must pass it by.
  Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  Step(30);
  const float stopped = value;
  EXPECT_EQ(Tweens::Kill(""), 0) << "an empty id names no tween";
  EXPECT_EQ(Tweens::Kill("AcceptButton"), 1);
  EXPECT_FALSE(Tweens::IsTweening("AcceptButton"));
  EXPECT_TRUE(Tweens::IsTweening("Other"));
  Step(60);
  EXPECT_FLOAT_EQ(value, stopped) << "left where it was";
  EXPECT_FALSE(called);
  EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(Engine_Tween, CompleteAndKillWithCompleteJumpToTheEnd) {
  int done = 0;
  // Ten frames in, the first of three loops is still running. Complete skips the rest of them and
  // calls back once, not once per loop.
  TweenHandle h = Linear(4.0f, 1.0f).SetLoops(3).SetId("x").OnComplete([&] { ++done; }).handle();
  Step(10);
  EXPECT_EQ(Tweens::Complete("x"), 1);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);  // a stale handle is harmless
  EXPECT_EQ(done, 1);

  value = 0.0f;
  Linear(2.0f, 1.0f).SetId("y").OnComplete([&] { ++done; });
  Step(1);
  EXPECT_EQ(Tweens::Kill("y", true), 1);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_EQ(done, 2);
}

TEST_F(Engine_Tween, KillAndCompleteByTarget) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  // The Transform handed to the helper serves as the tween's target, so no id is needed to find it
  // again.
  Tweens::MoveX(a.transform(), 10.0f, 1.0f);
  Tweens::MoveX(b.transform(), 10.0f, 1.0f);
  Step(6);
  EXPECT_EQ(Tweens::Kill(a.transform()), 1);
  EXPECT_EQ(Tweens::Complete(b.transform()), 1);
  EXPECT_FLOAT_EQ(b.transform().position().x, 10.0f);
  EXPECT_LT(a.transform().position().x, 10.0f);
  EXPECT_FALSE(Tweens::IsTweening(a.transform()));
}

TEST_F(Engine_Tween, ADestroyedTargetStopsItsTweenSilently) {
  GameObject& go = GameObject::Create("target");
  bool called = false;
  Tweens::Scale(go.transform(), 3.0f, 1.0f).OnComplete([&] { called = true; });
  Step(10);
  DestroyImmediate(&go);
  // Two seconds outlast the one-second tween, so a survivor would have called back by now.
  Step(120);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(log().Count(LogType::Exception), 0);
}

TEST_F(Engine_Tween, LoopsRestartYoyoAndRunForever) {
  Linear(1.0f, 0.5f).SetLoops(2, LoopType::Restart);
  // 45 frames are 0.75 s: one full loop of 0.5 s and half of the second.
  Step(45);
  EXPECT_NEAR(value, 0.5f, 1e-3f) << "second loop, half way, from the start again";
  Step(15);
  EXPECT_FLOAT_EQ(value, 1.0f);

  value = 0.0f;
  // An even number of yoyo loops ends where it began, hence the final 0.
  Linear(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
  Step(30);
  EXPECT_FLOAT_EQ(value, 1.0f);
  Step(15);
  EXPECT_NEAR(value, 0.5f, 1e-3f) << "on its way back";
  Step(15);
  EXPECT_FLOAT_EQ(value, 0.0f);

  TweenHandle endless = Linear(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).handle();
  // Ten seconds hold a hundred passes of 0.1 s; a count of -1 must not run out.
  Step(600);
  EXPECT_TRUE(endless.IsActive());
  endless.Kill();
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(Engine_Tween, SequenceRunsItemsAndCallbacksInTimelineOrder) {
  std::vector<std::string> trace;
  float a = 0.0f, b = 0.0f, c = 0.0f;
  auto tw = [&](float& v, const char* name, float d) -> Tween& {
    // v is itself a reference, so the closures refer to the caller's float and stay valid after tw
    // returns.
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, d)
        .SetEase(Ease::Linear)
        .OnComplete([&trace, name] { trace.push_back(std::string(name) + " done"); });
  };
  Sequence& s = Tweens::NewSequence();
  // On the timeline a runs from 0 to 0.5; b and c both start at 0.5 and end at 1.0 and 0.75; the
  // interval moves the end to 1.25. Join starts its item together with the one appended before it,
  // which is why "c done" precedes "b done" in the trace.
  s.AppendCallback([&] { trace.push_back("start"); })
      .Append(tw(a, "a", 0.5f))
      .AppendCallback([&] { trace.push_back("after a"); })
      .Append(tw(b, "b", 0.5f))
      .Join(tw(c, "c", 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { trace.push_back("end"); });
  bool sequenceDone = false;
  s.OnComplete([&] { sequenceDone = true; });
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

  Step(15);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_EQ(b, 0.0f) << "b waits for a";
  Step(30);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(c, 1.0f) << "joined with b, shorter";
  Step(30);
  EXPECT_TRUE(sequenceDone);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "a done", "after a", "c done", "b done", "end"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Engine_Tween, SequenceItemsReadTheirStartWhenReachedAndAFrameCanCrossMany) {
  GameObject& go = GameObject::Create("mover");
  Sequence& s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(go.transform(), 10.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(go.transform(), 0.0f, 0.5f).SetEase(Ease::Linear))
      .Insert(0.0f, Tweens::LocalMoveY(go.transform(), 5.0f, 1.0f).SetEase(Ease::Linear));
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "items belong to the sequence";
  // At 0.75 s the second x move is half done, from 10 towards 0. Had it read its start when
  // appended, it would run from 0 to 0 and x would be 0. The inserted y move spans both and stands
  // at 5 * 0.75.
  Step(45);
  EXPECT_NEAR(go.transform().localPosition().x, 5.0f, 1e-3f) << "the second move starts from 10";
  EXPECT_NEAR(go.transform().localPosition().y, 3.75f, 1e-3f);

  // One long frame passes every callback in order.
  std::vector<int> order;
  Sequence& jump = Tweens::NewSequence();
  // Added out of time order, so the expected 1, 2, 3 shows that time decides and not the order of
  // the calls. The frame of 0.3 s must also fire the callback lying exactly at its end.
  jump.InsertCallback(0.2f, [&] { order.push_back(2); })
      .InsertCallback(0.1f, [&] { order.push_back(1); })
      .InsertCallback(0.3f, [&] { order.push_back(3); });
  Step(1, 0.3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Engine_Tween, SequenceLoopsReplayCallbacksAndTakeItsTimeBase) {
  int calls = 0;
  Sequence& s = Tweens::NewSequence();
  s.Append(Linear(1.0f, 0.25f)).AppendCallback([&] { ++calls; }).SetLoops(3).SetUnscaled(true);
  Time::SetTimeScale(0.0f);
  // 35 frames are about 0.583 s: two loops of 0.25 s and a third of the next. With the time scale
  // at 0, the item moves only because its sequence is unscaled; it was never set so itself.
  Step(35);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(value, 1.0f / 3.0f, 1e-3f) << "third loop, from the start again";
  Step(10);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(Engine_Tween, ASequenceRefusesItemsOnceStarted) {
  Sequence& s = Tweens::NewSequence();
  s.AppendInterval(1.0f);
  Step(1);
  s.AppendCallback([] {});
  // The late item is refused through an error in the log, not an exception.
  EXPECT_TRUE(log().Contains("already started", LogType::Error));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST_F(Engine_Tween, ShakeStaysWithinStrengthReturnsHomeAndRepeatsWithTheSeed) {
  auto run = [&](std::vector<Vector3>& path) {
    // Both runs start from the same seed; without this the second would continue the random
    // sequence and take another path.
    Random::InitState(7);
    GameObject& go = GameObject::Create("shaken");
    go.transform().SetPosition({3.0f, 4.0f, 0.0f});
    Tweens::ShakePosition(go.transform(), 1.0f, 5.0f, 20, 90.0f, false, false);
    float far = 0.0f;
    for (int i = 0; i < 60; ++i) {
      Step(1);
      path.push_back(go.transform().position());
      far = std::max(far, Vector3::Distance(go.transform().position(), {3.0f, 4.0f, 0.0f}));
    }
    EXPECT_LE(far, 5.0f + 1e-3f);
    EXPECT_GT(far, 2.0f) << "it does move";
    // The 60 frames have used up the one-second shake, and the comparison is exact: the last frame
    // must restore the position, not just come near it.
    EXPECT_EQ(go.transform().position(), (Vector3{3.0f, 4.0f, 0.0f}));
    DestroyImmediate(&go);
  };
  std::vector<Vector3> first, second;
  run(first);
  run(second);
  EXPECT_EQ(first, second);
}

TEST_F(Engine_Tween, RotationTakesTheShortWay) {
  GameObject& go = GameObject::Create("turner");
  go.transform().SetLocalRotation(350.0f);
  // From 350 to 10 the short way is 20 degrees forward. The angle is not wrapped, so it passes 360
  // and ends at 370.
  Tweens::LocalRotate(go.transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(go.transform().localRotation(), 360.0f, 1e-3f);
  Step(30);
  EXPECT_NEAR(go.transform().localRotation(), 370.0f, 1e-3f);
}

TEST_F(Engine_Tween, AThrowingCallbackIsLoggedAndOthersGoOn) {
  float other = 0.0f;
  Linear(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("callback failed"); });
  Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
  // Long enough for both tweens: the throwing one ends at 0.1 s and the other must still reach its
  // end at 0.2 s.
  Step(20);
  EXPECT_TRUE(log().Contains("callback failed", LogType::Exception));
  EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(Engine_Tween, KillAllDuringACallbackIsSafe) {
  float other = 0.0f;
  // Runs while tweens are being advanced, and takes away the one whose callback is executing along
  // with the rest.
  Linear(1.0f, 0.1f).OnComplete([] { Tweens::KillAll(); });
  Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  // After 0.5 s the one-second tween would still be active had it not been killed, so the count of
  // 0 is KillAll's doing.
  Step(30);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_LT(other, 1.0f);
}

}  // namespace
}  // namespace engine
