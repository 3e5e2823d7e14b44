/*
 * Moves a camera with simulated fingers, a wheel and direct calls, and checks where it comes to
 * rest. Input set on the driver is taken up by the next Step, so each touch is followed by a
 * frame. At size 6 the view reaches 6 units to each side, so the inner rectangle at 10 stops the
 * camera at 4 and the outer one at 12 stops it at 6. A drag may pull as far as the outer limit,
 * while release and movement by code end inside the inner one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/building/T_Building.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/input/WorldCameraController.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using D = engine::Input::Driver;

// A square screen of 1200 pixels at size 6: 100 pixels a world unit, the camera on (0, 0).
class Base_Camera : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    engine::Screen::Driver::SetSize(1200, 1200);
    engine::UISystem::Get();  // pointers reach world objects once the interface runs
    engine::GameObject& go = engine::GameObject::Create("Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    camera = &go.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6);
    controller = &go.AddComponent<WorldCameraController>();
    controller->baseSpeed = 8;
    controller->SetBounds({Vector2{-10, -10}, Vector2{10, 10}}, {Vector2{-12, -12}, Vector2{12, 12}}, true);
  }
  // The screen size is static state; without the reset later tests would inherit the 1200 pixels.
  void TearDown() override {
    engine::Screen::Driver::Reset();
    BaseTest::TearDown();
  }
  // A finger drag from `from` by `by` pixels, in `steps` frames, then held for a frame.
  void Drag(Vector2 from, Vector2 by, int steps = 4) {
    // Finger 1 stays down when this returns, so a test can move it further or add a second finger;
    // Release ends the gesture.
    D::TouchDown(1, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      // Each position is worked out from the start rather than added up, so the last step lands on
      // `from + by` with no error gathered on the way.
      D::TouchMove(1, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
  }
  void Release(Vector2 at) {
    D::TouchUp(1, at);
    Step();
  }
  Vector3 At() const { return controller->transform().position(); }

  engine::Camera* camera = nullptr;
  WorldCameraController* controller = nullptr;
};

TEST_F(Base_Camera, AFingerThatHardlyMovesStillTapsTheBuildingUnderIt) {
  // The limit between tap and drag lies somewhere from 5 to 20 pixels, which is 0.05 to 0.2 world
  // units here.
  const struct {
    float pixels;  // 100 a world unit
    bool taps;
  } cases[] = {{0, true}, {5, true}, {20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels);
    Base::B_SaveData record("Storage", 40, 0);
    record.constructionPhase = Base::B_SaveData::Done;
    Tile(40).SetLoadedBuilding(record, Kind("Storage"), 0);
    int taps = 0;
    Tile(40).building->onClick.Subscribe([&taps] { ++taps; });
    Step();  // the building's collider joins the physics world
    const Vector2 middle{600, 600};  // tile 40 is the field's middle
    Drag(middle, {c.pixels, 0});
    Release(middle + Vector2{c.pixels, 0});
    EXPECT_EQ(taps, c.taps ? 1 : 0);
    EXPECT_FALSE(MouseInfo::isDragging) << "cleared on release";
    // Emptying the tile and passing a frame lets the old building go before the next case loads
    // its own on the same tile.
    Tile(40).Reset();
    Step();
  }
}

TEST_F(Base_Camera, ADragKeepsTheGrabbedPointUnderTheFingerAndTheReleaseGlidesBackAtHalfSpeed) {
  Drag({600, 600}, {-300, 0});
  StepSeconds(2);
  EXPECT_NEAR(At().x, 3.0f, 0.01f) << "three units dragged left move the camera three units right";
  EXPECT_TRUE(MouseInfo::isDragging);
  // Pulled beyond the inner rectangle (the view's right edge at 10), into the elastic one.
  D::TouchMove(1, {-200, 600});
  // The finger is now 800 pixels left of where it grabbed, which asks for 8 units; the outer limit
  // allows 12 - 6 = 6.
  StepSeconds(2);
  EXPECT_NEAR(At().x, 6.0f, 0.01f) << "the view's right edge held at the outer 12";
  Release({-200, 600});
  // On release `dir` holds the place to glide to, 10 - 6 = 4. Each frame then covers speed times
  // frame time of the distance left: from 6 that is 2 * 4 / 60, about 0.13.
  EXPECT_FLOAT_EQ(controller->speed, 4.0f);
  EXPECT_FLOAT_EQ(controller->dir.x, 4.0f);
  const float before = At().x;
  Step();
  EXPECT_NEAR(before - At().x, (before - 4.0f) * 4.0f / 60.0f, 1e-3f) << "half the base speed";
  StepSeconds(3);
  EXPECT_NEAR(At().x, 4.0f, 0.01f);
  EXPECT_FLOAT_EQ(At().z, -10.0f);
}

TEST_F(Base_Camera, ZoomStaysInItsRangeAndTheViewInItsBounds) {
  // The amount is taken off the size, which stays within 5 to 10: 6 + 3 = 9 fits, 6 + 100 stops at
  // 10. The last case leaves size 10, and the checks after the loop rely on it.
  const struct {
    float amount;
    float size;
  } cases[] = {{1, 5}, {100, 5}, {-3, 9}, {-100, 10}};
  for (const auto& c : cases) {
    camera->SetOrthographicSize(6);
    controller->Zoom(c.amount);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.amount;
  }
  controller->SetPosition({9, 0, -10});  // the view reaches 19 at size 10: held at the outer 12
  EXPECT_FLOAT_EQ(At().x, 2.0f);
  // The view is 20 units wide against 14 and 18 for the two rectangles, and both have their middle
  // at x = 3.
  controller->SetBounds({Vector2{-4, -10}, Vector2{10, 10}}, {Vector2{-6, -12}, Vector2{12, 12}}, true);
  EXPECT_FLOAT_EQ(At().x, 3.0f) << "a view wider than the rectangle is centred on it";
  controller->SetBounds({Vector2{-10, -10}, Vector2{10, 10}}, {Vector2{-12, -12}, Vector2{12, 12}}, true);
  // The wheel starts from size 10, so one notch is worth half a unit.
  D::Wheel({0, 2});  // two notches in
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.0f);
}

TEST_F(Base_Camera, ARectangleNarrowerThanTheScreenKeepsTheCameraCentredAcross) {
  controller->SetBounds({Vector2{-5, -20}, Vector2{5, 20}}, {Vector2{-6, -22}, Vector2{6, 22}}, true);
  // The outer rectangle is 12 wide, exactly the width of the view, which leaves no room across;
  // upwards the camera has 20 - 6 = 14 units.
  Drag({600, 600}, {-300, -300});
  StepSeconds(3);
  EXPECT_NEAR(At().x, 0.0f, 1e-3f);
  EXPECT_NEAR(At().y, 3.0f, 0.01f) << "the tall rectangle still pans up and down";
}

TEST_F(Base_Camera, WithPanningOffAPinchStillZooms) {
  MouseInfo::canDragg = false;
  Drag({600, 600}, {-300, 0});
  StepSeconds(1);
  EXPECT_FLOAT_EQ(At().x, 0.0f) << "no pan";
  // The first finger still rests at x = 300 after the drag, so the pinch grows from 600 to 700
  // pixels.
  D::TouchDown(2, {900, 600});
  Step();
  D::TouchMove(2, {1000, 600});  // 100 pixels apart more: one unit closer
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
  EXPECT_TRUE(MouseInfo::isDragging) << "a pinch is no tap";
}

TEST_F(Base_Camera, CodeMovesTheCameraInsideTheInnerRectangle) {
  Step();  // a frame time to scale by
  controller->Move(Vector3{1, 1, 0}.normalized());
  // Base speed 8 times 4 for a 60th of a second is 0.53 units; each axis of the diagonal gets
  // 0.707 of that, about 0.38. The camera stands at 0, so `dir` equals the step itself.
  const float step = 8 * 4 / 60.0f * 0.70710678f;
  EXPECT_NEAR(controller->dir.x, step, 1e-4f);
  EXPECT_NEAR(controller->dir.y, step, 1e-4f);
  // 600 frames are far more than 4 units need, so it is the inner limit that stops the camera,
  // short of the 6 a drag could reach.
  for (int i = 0; i < 600; ++i) {
    controller->Move({1, 0, 0});
    Step();
  }
  EXPECT_NEAR(At().x, 4.0f, 0.01f) << "the view's right edge stops at 10";
}

}  // namespace
