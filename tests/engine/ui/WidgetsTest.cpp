/*
 * Drives buttons, toggles and scroll views with simulated pointers and checks how they respond.
 * Most tests send positions straight to EventSystem; one goes through Input::Driver and lets a
 * frame carry the touch over. Each canvas is 1000 x 800 at scale 1, so {500, 400} is the centre of
 * the screen and of a widget placed with a zero offset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestHelpers.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::MakeRect;

class Engine_UIWidgets : public testing::EngineTest {
 protected:
  // Press and release come at one point with no frame between them, so the click must follow from
  // the events alone.
  void Tap(Vector2 p) {
    EventSystem::PointerDown(0, p);
    EventSystem::PointerUp(0, p);
  }
  // Runs a frame after each move, so that a scroll view sees motion over time and can have a
  // velocity at release. With 4 steps a 100 pixel drag moves 25 a frame and the last move lands on
  // `to`. No frame follows the release.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    EventSystem::PointerDown(0, from);
    for (int i = 1; i <= steps; ++i) {
      EventSystem::PointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
      Step(1);
    }
    EventSystem::PointerUp(0, to);
  }
};

TEST_F(Engine_UIWidgets, ButtonsRunListenersOneShotsOnceAndNothingWhenDisabled) {
  Canvas& canvas = MakeCanvas({1000, 800});
  Image& image = MakeImage("button", canvas, {}, {200, 100});
  Button& button = image.gameObject().AddComponent<Button>();
  std::vector<int> calls;
  button.onClick.AddListener([&] { calls.push_back(1); });
  button.onClick.AddOneShotListener([&] { calls.push_back(2); });
  Tap({500, 400});
  Tap({500, 400});
  // The first tap runs both listeners, the second only the lasting one.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(image.tint(), button.colors.normalColor);

  EventSystem::PointerDown(0, {500, 400});
  EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
  EXPECT_EQ(image.tint(), button.colors.pressedColor);
  EventSystem::PointerUp(0, {500, 400});

  // The release above was a click too and added to the list.
  calls.clear();
  button.SetInteractable(false);
  EXPECT_EQ(image.tint(), button.colors.disabledColor) << "the disabled look";
  Tap({500, 400});
  // Press does not go through the pointer events, so the button itself has to refuse.
  button.Press();
  EXPECT_TRUE(calls.empty());

  // With the button's own switch on again, only the group can be what disables it below.
  button.SetInteractable(true);
  auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  Step(1);
  EXPECT_EQ(button.currentState(), Selectable::State::Disabled) << "a canvas group above disables it";
  EXPECT_EQ(image.tint(), button.colors.disabledColor);
  Tap({500, 400});
  EXPECT_TRUE(calls.empty());
}

TEST_F(Engine_UIWidgets, TouchesFromInputReachTheInterfaceEachFrame) {
  Canvas& canvas = MakeCanvas({1000, 800});
  Button& button = MakeImage("button", canvas, {}, {200, 100}).gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Input::Driver::TouchDown(11, {500, 400});
  // The touch reaches the button during the frame, so down and up each need their own Step for the
  // pressed state to be seen.
  Step(1);
  EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
  Input::Driver::TouchUp(11, {500, 400});
  Step(1);
  EXPECT_EQ(clicks, 1);

  Input::Driver::TouchDown(11, {500, 400});
  Step(1);
  Input::Driver::TouchUp(11, {500, 400}, /*canceled=*/true);
  Step(1);
  EXPECT_EQ(clicks, 1) << "a cancelled touch clicks nothing";
  EXPECT_EQ(button.currentState(), Selectable::State::Normal);
}

TEST_F(Engine_UIWidgets, TogglesInAGroupKeepOneOn) {
  Canvas& canvas = MakeCanvas({1000, 800});
  auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::pair<int, bool>> changes;
  for (int i = 0; i < 3; ++i) {
    // The centres fall at screen x 200, 500 and 800, so a tap at 500 hits number 1 alone.
    Image& bg = MakeImage("toggle", canvas, {-300.0f + 300.0f * i, 0}, {100, 100});
    Image& check = MakeImage("check", bg, {}, {50, 50});
    Toggle& t = bg.gameObject().AddComponent<Toggle>();
    t.graphic = Ref<Graphic>(&check);
    t.onValueChanged.AddListener([&changes, i](bool on) { changes.emplace_back(i, on); });
    t.SetGroup(&group);
    toggles.push_back(&t);
  }
  // Set silently, so that `changes` holds only what the tap causes: first the old toggle's off,
  // then the new one's on.
  toggles[0]->SetIsOnWithoutNotify(true);
  Tap({500, 400});  // the middle one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
  EXPECT_FLOAT_EQ(toggles[1]->graphic->tint().a, 1.0f);
  EXPECT_FLOAT_EQ(toggles[0]->graphic->tint().a, 0.0f) << "the check mark hides";
  Tap({500, 400});
  EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
  group.allowSwitchOff = true;
  Tap({500, 400});
  EXPECT_FALSE(group.AnyTogglesOn());
}

class Engine_UIScroll : public Engine_UIWidgets {
 protected:
  // A 400 x 400 view at the screen's centre over a 400 x 1000 column, top aligned.
  void SetUp() override {
    Engine_UIWidgets::SetUp();
    Canvas& canvas = MakeCanvas({1000, 800});
    Image& view = MakeImage("view", canvas, {}, {400, 400});
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = &MakeRect("content", view, {}, {400, 1000});
    // The anchors span the view's width, so a size delta of 0 means as wide as the view; both lie
    // on its top edge, so the height is the plain 1000. With the pivot there too, y = 0 is top
    // aligned and a larger y shows lower parts of the column.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = Ref<RectTransform>(content);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(Engine_UIScroll, DragsMoveTheContentAlongItsAxesOnly) {
  Drag({500, 400}, {540, 500});
  EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f) << "not scrolling sideways";
  // The column can move 1000 - 400 = 600, and 1 stands for the top, so 100 pixels leave about
  // 0.833.
  EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 100.0f / 600.0f, 1e-4f);
}

TEST_F(Engine_UIScroll, InertiaGlidesOnAndSlowsDown) {
  Drag({500, 300}, {500, 400});
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 100.0f);
  StepSeconds(0.5);
  const float later = content->anchoredPosition().y;
  EXPECT_GT(later, released + 20.0f) << "it glides on";
  const float v = scroll->velocity().y;
  StepSeconds(0.5);
  EXPECT_LT(scroll->velocity().y, v) << "and slows down";
  StepSeconds(10);
  // Exact equality: the velocity has to reach zero, not just fade towards it.
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(Engine_UIScroll, ElasticEdgesGiveWayThenPullBack) {
  scroll->inertia = false;
  EventSystem::PointerDown(0, {500, 400});
  EventSystem::PointerMove(0, {500, 200});
  // Read before any frame runs, so the pull back has not begun.
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f) << "past the edge it moves less than the finger";
  EventSystem::PointerUp(0, {500, 200});
  StepSeconds(1.0);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag({500, 400}, {500, 1400});
  EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f) << "clamped at the far end";
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(Engine_UIScroll, SnappingSettlesTheNearestChildInTheMiddle) {
  for (int i = 0; i < 10; ++i) {
    RectTransform& item = MakeRect("item", *content, {}, {400, 100});
    item.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Centres lie 50, 150, ... 950 below the content's top, so the ten items fill its 1000 pixels.
    item.SetAnchoredPosition({0, -50.0f - 100.0f * i});
  }
  scroll->snapToChildren = true;
  scroll->inertia = false;
  Drag({500, 400}, {500, 530});
  StepSeconds(1.0);
  // Item i's centre is now 100 i - 80 below the view's top; the centre is 200 below it, so
  // item 3 is nearest, 20 too low: the content moves 20 further up.
  EXPECT_NEAR(content->anchoredPosition().y, 150.0f, 0.5f);
}

}  // namespace
}  // namespace engine
