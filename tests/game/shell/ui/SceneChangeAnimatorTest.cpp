/*
 * Tests the black overlay that covers scene changes: the fade in on entry, the fade to black
 * before a load, and the short dip that hides a view switch. Each test builds a camera and an
 * overlay, advances time by steps of 1/60 s and watches the overlay's alpha, the camera size and
 * the callbacks. Entry runs on real time while the fade before a load follows game time, so the
 * time scale is part of what is tested. Tests of the later fades first let the entry run out,
 * because a dip is refused while it lasts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/ui/SceneChangeAnimator.h"
#include "support/EngineTest.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;

class Shell_SceneChange : public engine::testing::EngineTest {
 protected:
  // The camera must exist before the overlay, which looks up the main camera when it starts. Size
  // 5 makes the 5 % zoom come out as 5.25.
  SceneChangeAnimator& MakeOverlay() {
    camera = &GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.0f);
    GameObject& go = GameObject::Create("fade");
    group = &go.AddComponent<CanvasGroup>();
    return go.AddComponent<SceneChangeAnimator>();
  }
  float alpha() const { return group->alpha(); }
  float cameraSize() const { return camera->orthographicSize(); }
  CanvasGroup* group = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(Shell_SceneChange, EntryClearsTheBlackIn075sAndSettlesTheZoomIn1s) {
  SceneChangeAnimator& a = MakeOverlay();
  EXPECT_EQ(SceneChangeAnimator::inst.get(), &a);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "black at once";
  engine::Time::SetTimeScale(0.0f);  // real time: a paused start still clears
  Step(1);
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  EXPECT_EQ(a.cam.get(), camera) << "the main camera, taken at the start";
  EXPECT_FLOAT_EQ(cameraSize(), 5.25f) << "the zoom starts 5 % out";
  EXPECT_TRUE(a.inFade);
  // 45 steps have now run, yet black remains: the first step only starts the clock, so 0.75 s is
  // reached on the 46th.
  Step(44);
  EXPECT_GT(alpha(), 0.01f);
  Step(1);
  EXPECT_NEAR(alpha(), 0.0f, 1e-5f) << "0.75 s after the start";
  EXPECT_GT(cameraSize(), 5.0f);
  EXPECT_LT(cameraSize(), 5.25f);
  // 62 steps in all, just past the one second the zoom takes.
  Step(16);
  EXPECT_FLOAT_EQ(cameraSize(), 5.0f);
  EXPECT_FALSE(a.inFade);
}

TEST_F(Shell_SceneChange, ChangeSceneFadesToBlackInOneSecondOfGameTime) {
  MakeOverlay();
  // Lets the entry finish, so the overlay is clear when the scene change begins.
  StepSeconds(1.1);
  int loads = 0;
  engine::Time::SetTimeScale(0.0f);
  SceneChangeAnimator::OnChangeScene([&] { ++loads; });
  StepSeconds(2.0);
  EXPECT_EQ(loads, 0) << "game time stands still";
  engine::Time::SetTimeScale(1.0f);
  // Half of the one second fade gives alpha 0.5; the tolerance of 0.05 equals three steps.
  StepSeconds(0.5);
  EXPECT_NEAR(alpha(), 0.5f, 0.05f);
  StepSeconds(0.55);
  EXPECT_EQ(loads, 1);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(Shell_SceneChange, ADipReachesBlackAt025sAndIgnoresAnotherDip) {
  SceneChangeAnimator& a = MakeOverlay();
  int first = 0, second = 0;
  SceneChangeAnimator::Fade([&] { ++first; });
  Step(2);
  EXPECT_EQ(first, 0) << "ignored during the entry";
  StepSeconds(1.1);

  float alphaAtSwitch = 0.0f;
  SceneChangeAnimator::Fade([&] {
    ++first;
    alphaAtSwitch = alpha();
  });
  // 5 + 9 + 1 steps make 15, which is 0.25 s; the refused dip falls in the middle of them.
  Step(5);
  SceneChangeAnimator::Fade([&] { ++second; });
  Step(9);
  // This also shows that the dip asked for during the entry was dropped and not kept for later.
  EXPECT_EQ(first, 0);
  Step(1);
  EXPECT_EQ(first, 1) << "0.25 s after the start";
  EXPECT_GT(alphaAtSwitch, 0.95f) << "nearly black when the view switches";
  // 0.85 s after the dip began it is still running; at 0.95 s it has ended.
  StepSeconds(0.6);
  EXPECT_TRUE(a.inFade);
  StepSeconds(0.1);
  EXPECT_FALSE(a.inFade);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_EQ(second, 0) << "the dip asked for during the first never runs";
}

// Callers put the scene load or view switch in the callback, so with no overlay it must still run,
// and before the call returns.
TEST_F(Shell_SceneChange, WithoutAnOverlayTheCallbackRunsAtOnce) {
  int calls = 0;
  SceneChangeAnimator::OnChangeScene([&] { ++calls; });
  SceneChangeAnimator::Fade([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

}  // namespace
