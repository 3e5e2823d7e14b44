/*
 * Steps a run's camera and its interest arrow frame by frame and checks where they come to rest.
 * CameraTest builds the time-scale manager, the camera's parent and the camera manager; the
 * arrow's fixture adds a screen size, the arrow and its picture. Requests go in through static
 * calls, and the tests read the results from the camera's size and transform, the picture's
 * transform and the product of the time scales. Most effects need Step or StepSeconds to play out,
 * so the frame counts are part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/run/camera/InGameCameraManager.h"
#include "game/run/camera/InterestArrow.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/scenes/RunScenes.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "../RunFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The run's camera as the scene has it: under a parent at (2, 3), base size 7.
class CameraTest : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    GameObject::Create("Managers").AddComponent<TimeScaleManager>();
    parent = &GameObject::Create("Camera Parent").transform();
    parent->SetPosition({2, 3, 0});
    cam = &AddMainCamera();
    // Parented before the local position is set, so the camera stands at (2, 3, -10) in the world:
    // the parent's place plus the local offset.
    cam->transform().SetParent(parent, false);
    cam->transform().SetLocalPosition({0, 0, -10});
    manager = &cam->gameObject().AddComponent<InGameCameraManager>();
  }

  engine::Transform* parent = nullptr;
  engine::Camera* cam = nullptr;
  InGameCameraManager* manager = nullptr;
};

class Run_Camera : public CameraTest {};

TEST_F(Run_Camera, APunchZoomsInAndBackAndANewerOneReplacesIt) {
  ASSERT_FLOAT_EQ(manager->baseZoom, RunScenes::kCameraSize);
  InGameCameraManager::Shake(1.0f);
  Step(3);  // three quarters of the way in
  // The argument of Shake is the depth in size units: three quarters of 1 leaves 7 - 0.75 = 6.25.
  EXPECT_NEAR(cam->orthographicSize(), 7.0f - 0.75f, 1e-4f);

  InGameCameraManager::Shake(0.2f);
  // Sampled before the next frame. The bound below is about 6.8, so the size must already have
  // left 6.25 when the second Shake returns.
  float smallest = cam->orthographicSize();
  for (int i = 0; i < 20; ++i) {
    Step();
    smallest = std::min(smallest, cam->orthographicSize());
  }
  EXPECT_GE(smallest, 7.0f - 0.2f - 1e-4f) << "the older, deeper punch no longer pulls";
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.0f);
  EXPECT_FALSE(manager->Punching());
}

TEST_F(Run_Camera, APunchHaltsWhileTheRunIsPaused) {
  InGameCameraManager::Shake(0.3f);
  // One frame puts the punch under way, so the pause catches it between its start and its end.
  Step();
  const float size = cam->orthographicSize();
  TimeScaleManager::SetTimeScale(0.0f, "Pause Menu");
  Step(30);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), size);
  EXPECT_TRUE(manager->Punching());
  // The name matches the one used for the pause, so this 1 takes the place of its 0 and the
  // product can rise again.
  TimeScaleManager::SetTimeScale(1.0f, "Pause Menu");
  Step(20);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.0f);
}

TEST_F(Run_Camera, FlyingToATargetAndBackEndsAttachedAtTheBaseSizeWithTheRunGoing) {
  auto& target = GameObject::Create("Orb").transform();
  target.SetPosition({10, -4, 0});
  InGameCameraManager::GoToTarget(target, 8.0f, 1.0f);
  // Checked before any frame: the pause and the detaching from the parent both happen inside
  // GoToTarget itself.
  EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 0.0f);
  EXPECT_EQ(cam->transform().parent(), nullptr);
  StepSeconds(0.5);
  const Vector3 half = cam->transform().position();
  EXPECT_GT(half.x, 2.0f);
  EXPECT_LT(half.x, 10.0f) << "the flight runs on real time while the run is paused";
  // 0.5 + 0.6 = 1.1 seconds, just past the one-second flight. The camera then has the target's x
  // and y but keeps its own z of -10.
  StepSeconds(0.6);
  EXPECT_EQ(cam->transform().position(), (Vector3{10, -4, -10}));
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 8.0f);
  EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 0.0f) << "the run stays paused at the target";

  parent->SetPosition({3, 3, 0});  // the player may have been pushed meanwhile
  InGameCameraManager::GoBack(0.5f);
  StepSeconds(0.6);
  EXPECT_EQ(cam->transform().parent(), parent);
  // The parent's new (3, 3) plus the local (0, 0, -10). A return to the place the camera left
  // would end at x = 2.
  EXPECT_EQ(cam->transform().position(), (Vector3{3, 3, -10}));
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.0f);
  EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
  EXPECT_FALSE(manager->Flying());
}

// The arrow on a 1080 x 1920 screen, the camera at (2, 3) showing 7 units above and below.
class Run_InterestArrow : public CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::Screen::Driver::SetSize(1080, 1920);
    auto& go = GameObject::Create("InterestArrow");
    arrow = &go.AddComponent<InterestArrow>();
    arrow->cam = cam;
    picture = &engine::RectTransform::Of(GameObject::Create("Arrow"));
    arrow->arrow = picture;
    arrow->player = parent;
  }

  // The returned reference ends with the object, so a test must not use it after destroying the
  // target.
  engine::Transform& Target(Vector3 at) {
    auto& t = GameObject::Create("Target").transform();
    t.SetPosition(at);
    return t;
  }
  bool Shown() const { return picture->gameObject().activeSelf(); }
  Vector3 At() const { return picture->transform().position(); }

  InterestArrow* arrow = nullptr;
  engine::RectTransform* picture = nullptr;
};

TEST_F(Run_InterestArrow, ABossGoesFirstAndADeadTargetIsDroppedTheFrameAfter) {
  engine::Transform& magnet = Target({2, 40, 0});  // far above
  InterestArrow::AddToList(magnet, false);
  Step();
  ASSERT_TRUE(Shown());
  // Brings the angle into 0 to 360, so that -180 and 180 compare as the same half turn.
  const float turned = std::fmod(picture->transform().rotation() + 720.0f, 360.0f);
  EXPECT_NEAR(turned, 180.0f, 1e-3f) << "pointing up: the picture, which points down, turned over";

  // Level with the camera at y = 3, so the arrow's height is the middle of the screen, 1920 / 2 =
  // 960.
  engine::Transform& boss = Target({40, 3, 0});  // far to the right
  InterestArrow::AddToList(boss, true);
  Step();
  EXPECT_FLOAT_EQ(At().x, 980.0f) << "100 pixels in from the right edge";
  EXPECT_FLOAT_EQ(At().y, 960.0f);

  engine::DestroyImmediate(&boss.gameObject());
  Step();
  EXPECT_FALSE(Shown()) << "the frame the boss is gone the arrow hides";
  // The dead boss has left the list and the magnet remains, yet the arrow turns to the magnet only
  // on the next frame.
  EXPECT_EQ(arrow->targets.size(), 1u);
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(At().y, 1920.0f - 200.0f) << "now at the magnet, below the top bars";

  magnet.gameObject().SetActive(false);
  Step();
  EXPECT_TRUE(arrow->targets.empty()) << "an inactive target counts as gone";
}

TEST_F(Run_InterestArrow, ATargetInViewHidesTheArrowButInTheTutorialItHangsAbove) {
  engine::Transform& orb = Target({2, 3, 0});  // the screen's centre
  InterestArrow::AddToList(orb, false);
  Step();
  EXPECT_FALSE(Shown());

  // The presence of this manager is the one thing changed between the two checks; the target stays
  // in view.
  GameObject::Create("GameTutorial").AddComponent<InGameTutorialManager>();
  Step();
  ASSERT_TRUE(Shown());
  // The target is at the screen's centre (540, 960), so the picture hangs at y = 1260, unturned
  // because it already points down.
  EXPECT_EQ(At(), (Vector3{540.0f, 960.0f + 300.0f, 0.0f}));
  EXPECT_FLOAT_EQ(picture->transform().rotation(), 0.0f);
}

}  // namespace
