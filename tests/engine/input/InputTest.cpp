/*
 * Feeds key, stick, touch, mouse and wheel events through the input driver and checks what the
 * queries report. An event shows at once, within the current frame, and Step moves on to the next
 * one. That step is what ends key edges, movement deltas and finished touches, so the place of
 * each Step in a test decides what the next check sees. Touches outlive the event that ended them
 * by the rest of that frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Engine_Input = testing::EngineTest;
using D = Input::Driver;

TEST_F(Engine_Input, KeyEdgesLastOneFrame) {
  D::KeyDown(KeyCode::Space);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  D::KeyDown(KeyCode::Space);  // a repeat is not a new press
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  D::KeyUp(KeyCode::Space);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());

  D::KeyDown(KeyCode::Escape);
  // Both edges are kept although the key is no longer held, so code that polls once a frame does
  // not miss a quick press.
  D::KeyUp(KeyCode::Escape);  // pressed and released between two frames
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(Engine_Input, AxesFromKeysEaseAndSnap) {
  struct Case {
    std::vector<KeyCode> keys;
    float horizontal, vertical;
  };
  // Opposite keys cancel out, as A and D do, and two keys for the same direction do not add up: S
  // with the down arrow stays at -1.
  const Case cases[] = {{{KeyCode::D}, 1, 0},          {{KeyCode::LeftArrow}, -1, 0},
                        {{KeyCode::W, KeyCode::A}, -1, 1}, {{KeyCode::A, KeyCode::D}, 0, 0},
                        {{KeyCode::S, KeyCode::DownArrow}, 0, -1}};
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) D::KeyDown(k);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    // Keys stay down across frames, so they are released and a frame is passed before the next
    // case.
    D::ReleaseAll();
    Step();
  }

  Step(30);  // the eased axis has settled at 0
  D::KeyDown(KeyCode::RightArrow);
  Input::GetAxis("Horizontal");
  // The eased axis moves 3 units per second, so 1/6 s brings it to 0.5. The further half second
  // would add 1.5, but it stops at exactly 1.
  StepSeconds(1.0 / 6.0);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 0.06f) << "3 units per second";
  StepSeconds(0.5);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  D::KeyUp(KeyCode::RightArrow);
  D::KeyDown(KeyCode::LeftArrow);
  Step();
  // One frame of easing from 0 gives -3/60 = -0.05. Without the snap to 0 on reversal the axis
  // would still read about 0.95.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 0.01f) << "a reversal starts from 0";

  // An unknown axis reads as 0 and logs a warning, with no exception.
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_TRUE(log().Contains("unknown input axis 'Jump'", LogType::Warning));
}

TEST_F(Engine_Input, GamepadStickHasADeadZoneAndTheLargerInputWins) {
  D::GamepadStick({0.1f, -0.15f});
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  // The rest of the stick's travel is stretched to the full range. The expected value fits a dead
  // zone of 0.19: (0.595 - 0.19) / (1 - 0.19) = 0.5.
  D::GamepadStick({1.0f, 0.595f});
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4f) << "rescaled past the dead zone, not eased";
  // The key's -1 outweighs the stick's 0.5 and replaces it; a sum would give -0.5.
  D::KeyDown(KeyCode::S);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
}

TEST_F(Engine_Input, TouchPhasesAdvanceOncePerFrame) {
  // 9001 is the driver's own id. Queries report a small finger number instead, here 0.
  D::TouchDown(9001, {10, 20});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  D::TouchMove(9001, {15, 18});
  // Moves within a frame add up, measured from where the frame began: 17 - 10 = 7 and 18 - 20 =
  // -2.
  D::TouchMove(9001, {17, 18});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{7, -2}));
  D::TouchDown(4, {100, 100});
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Step();
  D::TouchUp(9001, {17, 18});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // The index is a position in the list and the finger number is an identity: once the first touch
  // is gone, finger 1 sits at index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  D::TouchDown(5, {0, 0});
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the lowest free number";

  D::TouchDown(6, {1, 1});
  D::TouchUp(6, {1, 1});  // a tap within one frame: Began now, Ended next frame
  EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Ended);
  D::ReleaseAll();
  // Releasing everything cancels the touches, which keeps them apart from fingers that were
  // lifted. They too stay visible until the next step.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(Engine_Input, APinchIsTheChangeInDistanceOfExactlyTwoFingers) {
  D::TouchDown(1, {100, 100});
  D::TouchDown(2, {200, 100});
  EXPECT_EQ(Input::pinchDelta(), 0.0f) << "no distance before they landed";
  Step();
  // The fingers were 100 apart and are now 230 - 90 = 140 apart, which gives 40. A positive value
  // means they are spreading.
  D::TouchMove(2, {230, 100});
  D::TouchMove(1, {90, 100});
  EXPECT_FLOAT_EQ(Input::pinchDelta(), 40.0f);
  Step();
  EXPECT_EQ(Input::pinchDelta(), 0.0f) << "held still";
  D::TouchMove(1, {130, 100});  // both fingers move the same way: a pan, no pinch
  D::TouchMove(2, {270, 100});
  EXPECT_FLOAT_EQ(Input::pinchDelta(), 0.0f);
  Step();
  // One moving finger is enough: the distance falls from 140 to 270 - 170 = 100.
  D::TouchMove(1, {170, 100});
  EXPECT_FLOAT_EQ(Input::pinchDelta(), -40.0f);
  D::TouchDown(3, {10, 10});
  EXPECT_EQ(Input::pinchDelta(), 0.0f) << "three fingers";
  Step();
  D::TouchUp(3, {10, 10});
  // The lifted fingers still count as ended touches in this frame, and the step after it leaves a
  // single finger; neither is a pair to measure.
  D::TouchUp(2, {270, 100});
  EXPECT_EQ(Input::pinchDelta(), 0.0f);
  Step();
  EXPECT_EQ(Input::pinchDelta(), 0.0f) << "one finger";
}

TEST_F(Engine_Input, TheMouseIsTouchZeroWhileNoFingerIsDown) {
  D::MouseMove({50, 60});
  // A moving mouse without a pressed button is not a touch.
  EXPECT_EQ(Input::touchCount(), 0);
  D::MouseButton(0, true);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  D::MouseMove({70, 60});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{70, 60}));
  D::TouchDown(1, {5, 5});
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{5, 5})) << "a real finger takes over";
  D::TouchUp(1, {5, 5});
  // The finger went down and up within one frame, so its end shows in the next frame and it is
  // gone after the second. The mouse button is still held, so its touch returns and can end below.
  Step(2);
  D::MouseButton(0, false);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  D::Wheel({0, 1});
  // Wheel movement adds up within a frame, 1 + 2 = 3, and starts again from 0 in the next.
  D::Wheel({0, 2});
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
  Step();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
