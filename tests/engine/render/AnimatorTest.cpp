/*
 * Drives an Animator through controllers written as JSON to a temporary asset folder and checks
 * the state, sprite, tint and events that come out. The fixture puts a SpriteRenderer and an
 * Animator on one object, loads the Hero controller and records its event calls with their time.
 * Tests then set parameters or call Play, advance the engine by steps or seconds, and read back
 * the state on layer 0. Parameter changes need a step before a transition shows, while Play takes
 * effect at once. The last test bypasses the component and loads malformed controllers directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Event and exit times are fractions of a state's length, not seconds: Hit at 1 in the 0.4 s
// Attack falls at 0.4 s. Phase starts at 2 and Rage needs more than 2, so Idle stays put until a
// test raises it. Rage has no way out, which lets tests measure time spent in it.
constexpr const char* kHero = R"({
  "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Moving", "type": "Bool"},
                 {"name": "Phase", "type": "Int", "default": 2}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "frames": ["I0", "I1"], "events": [{"time": 0.5, "method": "Step"}]},
    {"name": "Walk", "length": 0.5, "frames": ["W0", "W1", "W2", "W3"]},
    {"name": "Attack", "length": 0.4, "loop": false, "frames": ["A0"],
     "tint": {"keys": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#FF0000"}]},
     "events": [{"time": 0, "method": "Swing"}, {"time": 1, "method": "Hit"}]},
    {"name": "Rage", "length": 1}
  ],
  "transitions": [
    {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Moving"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Moving", "mode": "IfNot"}]},
    {"from": "Idle", "to": "Rage", "conditions": [{"parameter": "Phase", "mode": "Greater", "threshold": 2}]}
  ]})";

class Engine_Animator : public testing::EngineTest {
 protected:
  // The asset files must exist before SetController names them, and the message handlers are
  // defined before the controller starts its default state.
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Animators/Hero.json", kHero);
    // No transition here has an exit time, so parameters and state changes alone decide when one
    // fires.
    assets_->Write("Animators/Walker.json", R"({
      "parameters": [{"name": "State", "type": "Int"}, {"name": "Hit", "type": "Trigger"}],
      "states": [{"name": "Run", "frames": ["R0", "R1"]}, {"name": "Idle"}, {"name": "Flinch"}],
      "transitions": [
        {"from": "Any", "to": "Run", "conditions": [{"parameter": "State", "mode": "Equals", "threshold": 0}]},
        {"from": "Any", "to": "Idle", "conditions": [{"parameter": "State", "mode": "Equals", "threshold": 1}]},
        {"from": "Run", "to": "Flinch", "conditions": [{"parameter": "Hit"}]}
      ]})");
    // The default state is deliberately not the first in the list, so a test can tell the two
    // apart.
    assets_->Write("Animators/Chest.json", R"({"states": [{"name": "Closed"}, {"name": "Open"}], "defaultState": "Open"})");
    go_ = &GameObject::Create("Hero");
    sprite_ = &go_->AddComponent<SpriteRenderer>();
    anim_ = &go_->AddComponent<Animator>();
    for (const char* method : {"Step", "Swing", "Hit"}) {
      // Capturing the pointer by value is fine because it refers to a string literal, which
      // outlives the handler.
      anim_->DefineMessage(method, [this, method] { calls_.push_back({method, Time::time()}); });
    }
    anim_->SetController("Hero");
  }
  void TearDown() override {
    // The engine is torn down first, while the asset folder still exists.
    EngineTest::TearDown();
    assets_.reset();
  }
  int Count(const std::string& method) const {
    int n = 0;
    for (const auto& c : calls_) n += c.method == method ? 1 : 0;
    return n;
  }
  std::string State() const { return anim_->GetCurrentAnimatorStateInfo(0).name; }

  struct Call {
    std::string method;
    float time;
  };
  std::unique_ptr<testing::TempAssetDir> assets_;
  // Borrowed pointers to objects made through GameObject::Create and AddComponent; the fixture
  // never deletes them.
  GameObject* go_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
  Animator* anim_ = nullptr;
  // Filled by the message handlers in firing order, and kept for the whole test unless the test
  // clears it.
  std::vector<Call> calls_;
};

TEST_F(Engine_Animator, EventsFireOncePerPassAtTheirNormalisedTime) {
  ASSERT_EQ(State(), "Idle");
  StepSeconds(2.0);
  // An ASSERT, because the next lines index calls_ and would read past its end if events were
  // lacking.
  ASSERT_EQ(Count("Step"), 2);
  EXPECT_NEAR(calls_[0].time, 0.5f, 1.5f / 60);
  EXPECT_NEAR(calls_[1].time, 1.5f, 1.5f / 60);
  // Normalised time keeps counting over loops: two passes of the 1 s state read 2.0, not 0.
  EXPECT_NEAR(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 0.02f);
}

TEST_F(Engine_Animator, SpeedAndTimeBaseScaleTheClock) {
  struct Case {
    float speed;
    float timeScale;
    AnimatorUpdateMode mode;
    int steps;  // in one real second
  };
  // With the event at 0.5 of a 1 s state, speed 2 makes two passes in a second, firing near 0.25 s
  // and 0.75 s. A time scale of 0 stops the Normal clock but not the unscaled one. Speed 0.5 just
  // brings the clock to about 0.5 by the end, and no event is expected yet.
  for (const Case& c : {Case{2.0f, 1.0f, AnimatorUpdateMode::Normal, 2}, Case{1.0f, 0.0f, AnimatorUpdateMode::Normal, 0},
                        Case{1.0f, 0.0f, AnimatorUpdateMode::UnscaledTime, 1}, Case{0.5f, 1.0f, AnimatorUpdateMode::Normal, 0}}) {
    // The explicit time 0 rewinds Idle; without it a case would begin where the last one stopped
    // and its count would shift.
    anim_->Play("Idle", 0, 0.0f);
    anim_->SetSpeed(c.speed);
    anim_->SetUpdateMode(c.mode);
    Time::SetTimeScale(c.timeScale);
    calls_.clear();
    StepSeconds(1.0);
    EXPECT_EQ(Count("Step"), c.steps) << "speed " << c.speed << " scale " << c.timeScale;
  }
}

TEST_F(Engine_Animator, FramesFollowTheStatesTime) {
  EXPECT_EQ(sprite_->spriteName(), "I0") << "the default state shows at once";
  // Walk goes back to Idle when Moving is false, so the flag must be set or the first step would
  // leave the state under test.
  anim_->SetBool("Moving", true);
  anim_->Play("Walk");
  EXPECT_EQ(sprite_->spriteName(), "W0");
  // Each frame lasts 0.125 s. 0.26 s is 0.52 of the pass, and 0.52 * 4 = 2.08 picks index 2. A
  // further 0.25 s gives 1.02, which wraps to 0.02 and index 0.
  StepSeconds(0.26);  // just past half of 0.5 s: third of four frames
  EXPECT_EQ(sprite_->spriteName(), "W2");
  StepSeconds(0.25);  // looped: first frame again
  EXPECT_EQ(sprite_->spriteName(), "W0");
}

TEST_F(Engine_Animator, PlayKeepsARunningStateUnlessGivenATime) {
  StepSeconds(0.3);
  float t = anim_->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Without a time, Play on the state already running is no restart, so game code may call it
  // every frame without freezing the animation at its start.
  anim_->Play("Idle");
  EXPECT_FLOAT_EQ(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
  anim_->Play("Idle", 0, 0.0f);
  EXPECT_FLOAT_EQ(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // Layer -1 is accepted as well as 0. The start time also picks the frame at once, with no step
  // between: 0.75 * 4 = 3, so W3.
  anim_->Play("Walk", -1, 0.75f);
  EXPECT_TRUE(anim_->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  EXPECT_EQ(sprite_->spriteName(), "W3");

  // An unknown state logs a warning and leaves the current one running; it neither throws nor
  // falls back to the default.
  anim_->Play("Fly");
  EXPECT_EQ(State(), "Walk");
  EXPECT_TRUE(log().Contains("no state 'Fly'", LogType::Warning));
  anim_->Play("Idle", 3);
  EXPECT_EQ(State(), "Walk") << "a layer the controller lacks";
}

TEST_F(Engine_Animator, TriggerPlaysAOneShotStateThatExitsAtItsEnd) {
  anim_->SetTrigger("Attack");
  // The first step takes the transition, and the second has let the new state run, so the event at
  // 0 is checked after that one.
  Step();
  ASSERT_EQ(State(), "Attack");
  Step();
  EXPECT_EQ(Count("Swing"), 1) << "an event at 0 fires as the state starts";
  EXPECT_EQ(sprite_->spriteName(), "A0");
  StepSeconds(0.19);
  // About 0.2 s of 0.4 s has passed, so green is near 0.5. The wide tolerance allows for a step
  // more or less, since one sixtieth of a second moves green by about 0.04.
  EXPECT_NEAR(sprite_->color().g, 0.5f, 0.06f) << "tint halfway from white to red";
  EXPECT_EQ(Count("Hit"), 0);
  // This crosses 0.4 s, where the Hit event and the exit to Idle coincide; the event must not be
  // lost to the transition.
  StepSeconds(0.25);
  EXPECT_EQ(Count("Hit"), 1);
  EXPECT_EQ(State(), "Idle");
  Step(10);
  EXPECT_EQ(State(), "Idle") << "the trigger was consumed";
  EXPECT_EQ(Count("Swing"), 1);
}

TEST_F(Engine_Animator, ALabelTakesTheTintAndIgnoresTheFrames) {
  GameObject& label = GameObject::Create("Label");
  Text& text = label.AddComponent<Text>();
  text.text = "Level up!";
  Animator& anim = label.AddComponent<Animator>();
  anim.SetController("Hero");
  // No step follows: Play with a time applies the tint at once, at the middle of the two colour
  // keys.
  anim.Play("Attack", 0, 0.5f);
  EXPECT_NEAR(text.color.g, 0.5f, 0.01f) << "halfway from white to red";
  EXPECT_EQ(text.text, "Level up!") << "a frame is no text";
}

TEST_F(Engine_Animator, BoolAndIntParametersDriveTransitions) {
  EXPECT_EQ(anim_->GetInteger("Phase"), 2);
  anim_->SetBool("Moving", true);
  Step();
  EXPECT_EQ(State(), "Walk");
  anim_->SetBool("Moving", false);
  Step();
  EXPECT_EQ(State(), "Idle");
  // The condition is strictly Greater than 2, so the default of 2 did not fire it and 3 does.
  anim_->SetInteger("Phase", 3);
  Step();
  EXPECT_EQ(State(), "Rage");

  // Setting a parameter through the wrong type's setter warns and keeps the old value, which is
  // why Phase still reads 3 below.
  anim_->SetBool("Phase", true);
  anim_->SetInteger("Nothing", 1);
  EXPECT_EQ(anim_->GetInteger("Phase"), 3);
  EXPECT_TRUE(log().Contains("'Phase' has another type", LogType::Warning));
  EXPECT_TRUE(log().Contains("no parameter 'Nothing'", LogType::Warning));
}

// Without exit times nothing can fire while states and parameters stay as they are; every
// change, however late, must still be seen.
TEST_F(Engine_Animator, UntimedTransitionsFireOnLateParameterAndStateChanges) {
  anim_->SetController("Walker");
  StepSeconds(0.5);
  EXPECT_EQ(State(), "Run");
  anim_->SetInteger("State", 0);  // the same value: nothing to do
  Step();
  EXPECT_EQ(State(), "Run");
  anim_->SetInteger("State", 1);
  Step();
  EXPECT_EQ(State(), "Idle");
  // Play switches at once, but State is still 1, so the Any transition to Idle wins again on the
  // next step.
  anim_->Play("Run");  // the parameter still says Idle
  Step();
  EXPECT_EQ(State(), "Idle");
  anim_->SetInteger("State", 0);
  Step();
  EXPECT_EQ(State(), "Run");
  StepSeconds(0.5);
  // State is 0, so the Any transition to Run holds here too. As Run is already playing, it must
  // not block the way to Flinch.
  anim_->SetTrigger("Hit");
  Step();
  EXPECT_EQ(State(), "Flinch");
  Step();
  EXPECT_EQ(State(), "Run") << "leaving Flinch, the Any transition holds again";
  StepSeconds(0.5);
  EXPECT_EQ(State(), "Run") << "the trigger was spent";
}

TEST_F(Engine_Animator, ControllerSwapAndReEnableStartOver) {
  anim_->SetInteger("Phase", 7);
  anim_->Play("Walk");
  anim_->SetController("Chest");
  EXPECT_EQ(State(), "Open");
  EXPECT_TRUE(anim_->HasState(0, "Closed"));
  EXPECT_FALSE(anim_->HasState(0, "Walk"));
  anim_->SetController("Hero");
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(anim_->GetInteger("Phase"), 2) << "parameters back at their defaults";

  // Moving is false, so a single step would send Walk to Idle by the transition. No step runs
  // before the checks, which leaves the disabling and enabling as the one cause of any change.
  anim_->Play("Walk");
  go_->SetActive(false);
  go_->SetActive(true);
  EXPECT_EQ(State(), "Idle") << "a pooled object comes back fresh";
  anim_->SetKeepStateOnDisable(true);
  anim_->Play("Walk");
  go_->SetActive(false);
  go_->SetActive(true);
  EXPECT_EQ(State(), "Walk");
}

TEST_F(Engine_Animator, AnEventMayPlayAnotherState) {
  // Defining a message again replaces the fixture's handler; if both ran, Count would give 2.
  anim_->DefineMessage("Step", [this] {
    calls_.push_back({"Step", Time::time()});
    anim_->Play("Rage");
  });
  StepSeconds(2.0);
  EXPECT_EQ(State(), "Rage");
  EXPECT_EQ(Count("Step"), 1);
  // Idle ran 0.5 s before the event, so Rage, 1 s long, has had 1.5 s. Switching state from inside
  // a handler must lose no time and must not let Idle fire again.
  EXPECT_NEAR(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 0.02f);
}

TEST_F(Engine_Animator, EventWithoutReceiverWarnsOnce) {
  auto& other = GameObject::Create("Mute");
  auto& a = other.AddComponent<Animator>();
  a.SetController("Hero");
  // Step comes round twice in this time, near 0.5 s and 1.5 s, yet one warning is expected. The
  // fixture's own animator has a handler and adds none.
  StepSeconds(2.0);
  int warnings = 0;
  for (const auto& e : log().entries()) warnings += e.message.find("'Step'") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

TEST_F(Engine_Animator, BrokenControllersAreLoadErrorsNamingTheMember) {
  struct Case {
    const char* json;
    const char* member;
  };
  // Covers an empty list, a zero length, a frame time outside the pass, a frame of the wrong type,
  // a transition to an unknown state, an undeclared parameter, an event lacking its method and a
  // duplicate name.
  const Case cases[] = {
      {R"({"states": []})", "states"},
      {R"({"states": [{"name": "A", "length": 0}]})", "length"},
      {R"({"states": [{"name": "A", "frames": [{"sprite": "x", "time": 2}]}]})", "frames[0].time"},
      {R"({"states": [{"name": "A", "frames": [3]}]})", "frames[0]"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "transitions"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p"}]}]})",
       "transitions"},
      {R"({"states": [{"name": "A", "events": [{"time": 0.5}]}]})", "method"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states"},
  };
  int i = 0;
  for (const Case& c : cases) {
    // Each case gets a name of its own, so no load can be answered with an earlier case's
    // controller.
    std::string name = "Broken" + std::to_string(i++);
    assets_->Write("Animators/" + name + ".json", c.json);
    try {
      Resources::Load<AnimatorController>("Animators/" + name);
      // Reached when Load returns instead of throwing; ADD_FAILURE records it and the loop goes on
      // to the next case.
      ADD_FAILURE() << c.json << " loaded";
    } catch (const AssetError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(name + ".json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.member), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace engine
