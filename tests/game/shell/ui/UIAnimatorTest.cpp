/*
 * Tests the panel animations and the info text that rises and sinks. The fixture puts one panel
 * with a CanvasGroup on a canvas; tests start an animation on the group, advance time and read
 * position, scale and alpha from the same panel. Vertical slides are run with the game paused to
 * show that they use real time, while side slides must wait for game time. The order of the final
 * callback and the reset of the panel differs between animations, and the tests pin it down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/InfoText.h"
#include "game/shell/ui/UIAnimator.h"
#include "support/EngineTest.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::RectTransform;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

class Shell_UIAnimator : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::Driver::SetSize(1080, 1920);
    canvas = &GameObject::Create("canvas").AddComponent<engine::Canvas>();
    GameObject& panel = GameObject::Create("panel", &canvas->transform());
    rt = &RectTransform::Of(panel);
    // An x other than 0 lets a test notice when a vertical slide overwrites it.
    rt->SetAnchoredPosition({7, 0});
    group = &panel.AddComponent<CanvasGroup>();
  }
  float y() const { return rt->anchoredPosition().y; }
  float x() const { return rt->anchoredPosition().x; }

  engine::Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(Shell_UIAnimator, SlideInCompletesInRealTimeOnAPausedGame) {
  Time::SetTimeScale(0.0f);
  int done = 0;
  UIAnimator::AnimateUIIn(*group, 100.0f, [&] { ++done; });
  EXPECT_FLOAT_EQ(y(), 50.0f) << "starts 50 below";
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(x(), 7.0f) << "horizontal position unchanged";
  // One long step of half the 0.25 s duration. The eased value there is (1 - cos(pi / 2)) / 2 =
  // 0.5, so y is 50 + 0.5 * 50 = 75.
  Step(1, 0.125);
  EXPECT_NEAR(y(), 75.0f, 1e-3f) << "an in-out sine is half way at half time";
  Step(1, 0.125);
  EXPECT_FLOAT_EQ(y(), 100.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(Shell_UIAnimator, SlideOutRunsTheCallbackThenPutsThePanelBack) {
  Time::SetTimeScale(0.0f);
  float yAtCallback = 0.0f;
  // Position is read inside the callback because the panel is moved back straight after it, so the
  // lowest point can't be seen from outside.
  UIAnimator::AnimateUIOut(*group, 0.0f, [&] { yAtCallback = y(); });
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(yAtCallback, -50.0f) << "the callback sees the panel down";
  EXPECT_FLOAT_EQ(y(), 0.0f) << "then it is back at startY";
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  UIAnimator::AnimateUIOut(*group, 0.0f);  // no callback is fine
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(Shell_UIAnimator, SideSlidesRunInGameTime) {
  Time::SetTimeScale(0.0f);
  bool done = false;
  UIAnimator::AnimateUIInSide(*group, 20.0f, [&] { done = true; });
  // The side slide starts 50 to the right of its target: 20 + 50 = 70.
  EXPECT_FLOAT_EQ(x(), 70.0f);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(x(), 70.0f) << "no progress while paused";
  EXPECT_FALSE(done);
  Time::SetTimeScale(1.0f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(x(), 20.0f);
  EXPECT_TRUE(done);

  UIAnimator::AnimateUIOutSide(*group, 20.0f);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(x(), 20.0f) << "back at startX after sliding 50 right";
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(Shell_UIAnimator, FullScreenZoomsAndTheOutZoomEndsAtScaleOne) {
  // Starting from 2 tells a reset to one apart from a return to the earlier scale.
  rt->transform().SetLocalScale({2, 2, 1});
  std::vector<std::string> order;
  UIAnimator::AnimateFullScreenOut(*group, [&] {
    // Here the scale is reset before the callback runs, unlike the slide out, whose callback comes
    // before the reset. The cast drops the decimals so the string compares simply.
    order.push_back("done at scale " + std::to_string(static_cast<int>(rt->transform().localScale().x)));
  });
  StepSeconds(0.125);
  // Halfway through, the zoom has grown from the panel's current scale of 2, not from 1.
  EXPECT_GT(rt->transform().localScale().x, 2.0f);
  StepSeconds(0.125);
  EXPECT_EQ(rt->transform().localScale(), Vector3::one()) << "1, not the 2 it had";
  EXPECT_EQ(order, (std::vector<std::string>{"done at scale 1"}));

  UIAnimator::AnimateFullScreenIn(*group);
  EXPECT_NEAR(rt->transform().localScale().x, 1.1f, 1e-6f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  StepSeconds(0.25);
  EXPECT_EQ(rt->transform().localScale(), Vector3::one());
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(Shell_UIAnimator, APanelDestroyedMidAnimationIsDroppedQuietly) {
  bool called = false;
  UIAnimator::AnimateUIOut(*group, 0.0f, [&] { called = true; });
  // Two steps are about 0.03 s, well inside the 0.1 s slide, so the panel goes while the animation
  // still holds it.
  Step(2);
  engine::DestroyImmediate(&rt->gameObject());
  StepSeconds(0.2);
  EXPECT_FALSE(called);
  // The animation has to notice the missing panel itself; touching it would show up as a logged
  // exception.
  EXPECT_EQ(log().Count(engine::LogType::Exception), 0);
}

// Reuses the panel and canvas under a suite name of its own.
class Shell_InfoText : public Shell_UIAnimator {};

TEST_F(Shell_InfoText, RisesIntoPlaceAndSinksAwayInGameTime) {
  auto& info = rt->gameObject().AddComponent<InfoText>();
  info.rt = engine::Ref<RectTransform>(rt);
  info.group = engine::Ref<CanvasGroup>(group);
  auto& label = rt->gameObject().AddComponent<engine::Text>();
  info.text = engine::Ref<engine::Text>(&label);
  int sounds = 0;
  // The hook is static and refers to a local counter, so it has to be cleared before this test
  // returns.
  InfoText::playCloseSound = [&] { ++sounds; };
  // 40 becomes the resting height at the first Show. The text starts and ends 150 below it, at 40
  // - 150 = -110.
  rt->SetAnchoredPosition({0, 40});
  rt->gameObject().SetActive(false);

  info.SetText("Storage full");
  info.Show();
  EXPECT_EQ(label.text, "Storage full");
  EXPECT_TRUE(rt->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(y(), -110.0f);
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(y(), 40.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

  info.Close();
  // The sound plays when closing begins, not when the panel is gone.
  EXPECT_EQ(sounds, 1);
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(y(), -110.0f);
  EXPECT_FALSE(rt->gameObject().activeSelf());

  // Shown again while closing: the close no longer hides it.
  info.Show();
  // Two steps leave the panel partway up, so a resting height taken again at a later Show would
  // come out below 40.
  Step(2);
  info.Close();
  Step(2);
  info.Show();
  // 0.3 s outlasts both the 0.25 s rise and the 0.15 s close, so a close still running would have
  // hidden the panel by now.
  StepSeconds(0.3);
  EXPECT_TRUE(rt->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(y(), 40.0f) << "the resting height is the first one taken";
  InfoText::playCloseSound = nullptr;
}

}  // namespace
