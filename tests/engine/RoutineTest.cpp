/*
 * Starts coroutines on a component and steps frames to check when each kind of wait ends and what
 * stops a routine. Routines append marks to the trace of the Runner they belong to, and the tests
 * compare that trace after a chosen number of frames. A routine runs at once up to its first wait,
 * and later parts run only inside Step or StepSeconds. Default frames last 1/60 s, so 60 of them
 * make one second.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Runner : Component {
  std::vector<std::string> trace;
};

class Engine_Routine : public testing::EngineTest {
 protected:
  // Creates the object on the first call and returns the same component afterwards.
  Runner& runner() {
    if (!runner_) runner_ = &GameObject::Create("runner").AddComponent<Runner>();
    return *runner_;
  }
  Runner* runner_ = nullptr;
};

// The wait is taken by value and so lives in the coroutine's frame. The Runner is only referenced
// and has to outlive the routine.
Routine WaitThenMark(Runner& r, detail::SimpleWait<detail::WaitKind::Seconds> wait) {
  r.trace.push_back("begin");
  co_await std::move(wait);
  r.trace.push_back("end");
}

TEST_F(Engine_Routine, StartRunsSynchronouslyToTheFirstWait) {
  Runner& r = runner();
  r.StartCoroutine(WaitThenMark(r, WaitForSeconds(1.0f)));
  EXPECT_EQ(r.trace, (std::vector<std::string>{"begin"}));
}

TEST_F(Engine_Routine, ScaledWaitEndsAfterOneSecondAndNeverWhilePaused) {
  Runner& r = runner();
  r.StartCoroutine(WaitThenMark(r, WaitForSeconds(1.0f)));
  // 59 frames are just short of one second; the 60th completes it.
  Step(59);
  EXPECT_EQ(r.trace.size(), 1u);
  Step(1);
  EXPECT_EQ(r.trace.back(), "end") << "ends on the frame where one scaled second has passed";

  r.trace.clear();
  Time::SetTimeScale(0.0f);
  r.StartCoroutine(WaitThenMark(r, WaitForSeconds(1.0f)));
  Step(600);
  EXPECT_EQ(r.trace.size(), 1u) << "a scaled wait never ends at time scale 0";
}

TEST_F(Engine_Routine, RealtimeWaitEndsWhilePaused) {
  Runner& r = runner();
  Time::SetTimeScale(0.0f);
  // The routine gets its state as a parameter, not a capture. The lambda object is gone after this
  // statement, while parameters stay in the coroutine's frame across waits.
  r.StartCoroutine([](Runner& self) -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    self.trace.push_back("real");
  }(r));
  // Half a second is 30 frames: 29 leave the wait open and the next one ends it, although scaled
  // time stands still.
  Step(29);
  EXPECT_TRUE(r.trace.empty());
  Step(1);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"real"}));
}

TEST_F(Engine_Routine, ConditionAndFrameWaitsResumeOnLaterFrames) {
  Runner& r = runner();
  bool flag = false;
  r.StartCoroutine([](Runner& self, bool& f) -> Routine {
    co_await NextFrame();
    self.trace.push_back("frame");
    co_await WaitUntil([&f] { return f; });
    self.trace.push_back("until");
    co_await WaitWhile([&f] { return f; });
    self.trace.push_back("while");
  }(r, flag));
  EXPECT_TRUE(r.trace.empty());
  Step();
  EXPECT_EQ(r.trace, (std::vector<std::string>{"frame"}));
  // The condition stays false for three frames, so nothing is added until the flag changes.
  Step(3);
  flag = true;
  Step();
  EXPECT_EQ(r.trace.back(), "until");
  flag = false;
  Step();
  EXPECT_EQ(r.trace.back(), "while");
}

TEST_F(Engine_Routine, RoutineStopsWhenItsObjectIsDisabledOrDestroyed) {
  Runner& r = runner();
  auto loop = [](Runner& self) -> Routine {
    for (;;) {
      co_await NextFrame();
      self.trace.push_back("tick");
    }
  };
  r.StartCoroutine(loop(r));
  Step(2);
  EXPECT_EQ(r.trace.size(), 2u);
  r.gameObject().SetActive(false);
  // Reactivating does not bring the routine back, so the three frames below add no "tick".
  r.gameObject().SetActive(true);
  Step(3);
  EXPECT_EQ(r.trace.size(), 2u) << "disabling stops the routine for good";

  Coroutine c = r.StartCoroutine(loop(r));
  EXPECT_TRUE(c.running());
  Destroy(r.gameObject());
  Step();
  EXPECT_FALSE(c.running());
}

TEST_F(Engine_Routine, StopByHandleAndStopAll) {
  Runner& r = runner();
  auto wait = [](Runner& self, std::string tag) -> Routine {
    co_await WaitForSeconds(0.1f);
    self.trace.push_back(tag);
  };
  Coroutine a = r.StartCoroutine(wait(r, "a"));
  r.StartCoroutine(wait(r, "b"));
  r.StopCoroutine(a);
  r.StopCoroutine(a);  // a stale handle is harmless
  StepSeconds(0.2);
  // Both waits last 0.1 s, so only b, which was not stopped, has marked the trace after 0.2 s.
  EXPECT_EQ(r.trace, (std::vector<std::string>{"b"}));
  r.StartCoroutine(wait(r, "c"));
  r.StartCoroutine(wait(r, "d"));
  r.StopAllCoroutines();
  StepSeconds(0.2);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"b"}));
}

Routine Child(Runner& r) {
  r.trace.push_back("child begin");
  co_await WaitForSeconds(0.5f);
  r.trace.push_back("child end");
}

TEST_F(Engine_Routine, AwaitingANestedRoutineResumesWhenItEnds) {
  Runner& r = runner();
  r.StartCoroutine([](Runner& self) -> Routine {
    self.trace.push_back("parent begin");
    co_await Child(self);
    self.trace.push_back("parent end");
  }(r));
  // Awaiting a nested routine starts it at once, so its first mark appears before any frame has
  // passed.
  EXPECT_EQ(r.trace, (std::vector<std::string>{"parent begin", "child begin"}));
  StepSeconds(0.5);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(Engine_Routine, StoppingAParentAlsoStopsItsNestedChild) {
  Runner& r = runner();
  Coroutine c = r.StartCoroutine([](Runner& self) -> Routine {
    co_await Child(self);
    self.trace.push_back("parent end");
  }(r));
  r.StopCoroutine(c);
  // Twice the child's wait, so a child left running would have added "child end".
  StepSeconds(1.0);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"child begin"}));
}

TEST_F(Engine_Routine, ExceptionInAStepIsLoggedAndReachesTheAwaitingParent) {
  Runner& r = runner();
  // Throws after a wait, so the error arises in a later frame and not inside StartCoroutine.
  auto failing = [](Runner&) -> Routine {
    co_await NextFrame();
    throw std::runtime_error("routine step failed");
  };
  r.StartCoroutine([](Runner& self, auto f) -> Routine {
    try {
      co_await f(self);
    } catch (const std::runtime_error&) {
      self.trace.push_back("caught");
    }
  }(r, failing));
  // This one has no awaiting parent to catch the exception, so it ends up in the log.
  r.StartCoroutine(failing(r));
  Step();
  EXPECT_EQ(r.trace, (std::vector<std::string>{"caught"}));
  EXPECT_TRUE(log().Contains("routine step failed", LogType::Exception));
}

TEST_F(Engine_Routine, RoutineThatDisablesItsOwnObjectEndsAtItsNextWait) {
  Runner& r = runner();
  r.StartCoroutine([](Runner& self) -> Routine {
    co_await NextFrame();
    // Disabling does not cut the routine off in mid-step: it runs on to its next wait, which is
    // why "after disable" is still recorded.
    self.gameObject().SetActive(false);
    self.trace.push_back("after disable");
    co_await NextFrame();
    self.trace.push_back("never");
  }(r));
  Step(3);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"after disable"}));
}

TEST_F(Engine_Routine, WaitingOnAStartedRoutineAndEndOfFrame) {
  Runner& r = runner();
  Coroutine inner = r.StartCoroutine([](Runner& self) -> Routine {
    co_await WaitForSeconds(0.25f);
    self.trace.push_back("inner");
  }(r));
  r.StartCoroutine([](Runner& self, Coroutine in) -> Routine {
    // The handle refers to a routine that is already running, so this waits for its end and does
    // not start it again.
    co_await in;
    self.trace.push_back("outer");
    co_await WaitForEndOfFrame();
    self.trace.push_back("end of frame");
  }(r, inner));
  StepSeconds(0.25);
  Step(2);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"inner", "outer", "end of frame"}));
}

TEST_F(Engine_Routine, InactiveComponentCannotStartRoutines) {
  Runner& r = runner();
  r.SetEnabled(false);
  // The returned handle is false and the body does not run at all, not even up to "begin".
  Coroutine c = r.StartCoroutine(WaitThenMark(r, WaitForSeconds(0.1f)));
  EXPECT_FALSE(c);
  EXPECT_TRUE(r.trace.empty());
}

}  // namespace
}  // namespace engine
