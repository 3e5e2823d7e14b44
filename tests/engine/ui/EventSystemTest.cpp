/*
 * Drives EventSystem with hand-made pointer calls and checks which objects hear about them, and in
 * what order. Recorder and Dragger components append lines to the fixture's one trace, so the
 * order across objects is tested along with the events themselves. A full tap on a Recorder leaves
 * enter, down, up, click, exit, which is why many tests look at entry 3 for the click. Tests that
 * tap more than once clear the trace in between to keep that index valid. Destroyer leaves no
 * trace; its test looks for logged exceptions instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::MakeRect;

// Writes every event it gets into a shared trace as "<object> <event>".
struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler {
  // Borrowed from the fixture and set by Listen. It must be set before the first event, because
  // Note does not check for null.
  std::vector<std::string>* trace = nullptr;
  void Note(const char* what) { trace->push_back(name() + " " + what); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// Handles the drag events but no enter, down, up or click, so a press on a child never adds such
// lines for this object.
struct Dragger : Component, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string>* trace = nullptr;
  Vector2 lastDelta;
  void Note(const char* what) { trace->push_back(name() + " " + what); }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& e) override {
    // Keeps the movement of the latest call, not the total since the press.
    lastDelta = e.delta;
    Note("drag");
  }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class FakeWorld final : public IWorldRaycaster {
 public:
  // Returned for any position, so a test decides by this field alone whether the world is hit;
  // null means a miss.
  GameObject* hit = nullptr;
  GameObject* Raycast(Vector2) override { return hit; }
};

class Engine_UIEvents : public testing::EngineTest {
 protected:
  void TearDown() override {
    // A test's FakeWorld is a local that is already gone when TearDown runs, so the registered
    // pointer must not survive into the next test.
    EventSystem::SetWorldRaycaster(nullptr);
    EngineTest::TearDown();
  }
  // T needs a trace field of the fixture's vector type. The component goes on the object that owns
  // the one passed in, so an Image or a Transform will do.
  template <typename T>
  T& Listen(Component& on) {
    auto& r = on.gameObject().AddComponent<T>();
    r.trace = &trace;
    return r;
  }
  // Both calls use pointer 0 and the same point, with no frame between them, so the events are
  // delivered inside the calls themselves.
  void Tap(Vector2 p) {
    EventSystem::PointerDown(0, p);
    EventSystem::PointerUp(0, p);
  }
  std::vector<std::string> trace;
};

TEST_F(Engine_UIEvents, TheTopMostRaycastTargetTakesTheTap) {
  Canvas& canvas = MakeCanvas({1000, 800});
  Image& back = MakeImage("back", canvas, {}, {400, 400});
  Image& front = MakeImage("front", canvas, {}, {100, 100});
  Listen<Recorder>(back);
  Listen<Recorder>(front);
  Tap({500, 400});
  // The back image also covers this point but hears nothing. The exit comes last because lifting
  // the finger ends the hover.
  EXPECT_EQ(trace, (std::vector<std::string>{"front enter", "front down", "front up", "front click", "front exit"}));

  trace.clear();
  // The front image spans 450 to 550 across and the back one 300 to 700, so 650 meets the back
  // alone.
  Tap({650, 400});
  EXPECT_EQ(trace.at(3), "back click") << "outside the front image";

  // A later-sorted canvas is on top, whatever the hierarchy order.
  trace.clear();
  Canvas& popup = MakeCanvas({1000, 800}, "popup");
  Image& cover = MakeImage("cover", popup, {}, {100, 100});
  Listen<Recorder>(cover);
  // Ten lifts the first canvas over the popup, which was made later and still has its default
  // order.
  canvas.sortingOrder = 10;
  Tap({500, 400});
  EXPECT_EQ(trace.at(3), "front click");
  popup.sortingOrder = 20;
  trace.clear();
  Tap({500, 400});
  EXPECT_EQ(trace.at(3), "cover click");
}

TEST_F(Engine_UIEvents, NonTargetsGroupsAndMasksLetThePointerThrough) {
  Canvas& canvas = MakeCanvas({1000, 800});
  Image& back = MakeImage("back", canvas, {}, {400, 400});
  Listen<Recorder>(back);
  Image& label = MakeImage("label", canvas, {}, {100, 100});
  label.raycastTarget = false;
  Tap({500, 400});
  EXPECT_EQ(trace.at(3), "back click") << "not a raycast target";

  label.raycastTarget = true;
  label.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  trace.clear();
  Tap({500, 400});
  EXPECT_EQ(trace.at(3), "back click") << "its canvas group lets rays through";

  // A plain rect with no graphic: it clips its children but is no target itself.
  RectTransform& viewport = MakeRect("viewport", canvas, {}, {100, 100});
  viewport.gameObject().AddComponent<RectMask2D>();
  Image& item = MakeImage("item", viewport, {80, 0}, {100, 100});  // 530..630, the view ends at 550
  Listen<Recorder>(item);
  trace.clear();
  // 600 lies inside the item's own rect but past the viewport's edge, so the hit falls through to
  // the back image.
  Tap({600, 400});
  EXPECT_EQ(trace.at(3), "back click") << "the masked part of the item is not hit";
  trace.clear();
  Tap({545, 400});
  EXPECT_EQ(trace.at(3), "item click") << "the visible part is";
  // Stops the test here if there is no clip, since the next line dereferences the optional.
  ASSERT_TRUE(RectMask2D::ClipRectFor(item.gameObject()).has_value());
  EXPECT_EQ(*RectMask2D::ClipRectFor(item.gameObject()), Rect(450, 350, 100, 100));
}

TEST_F(Engine_UIEvents, TheInterfaceBlocksTapsOnTheWorldBelow) {
  FakeWorld world;
  EventSystem::SetWorldRaycaster(&world);
  GameObject& building = GameObject::Create("building");
  Listen<Recorder>(building.transform());
  world.hit = &building;
  Canvas& canvas = MakeCanvas({1000, 800});
  // Centred 350 below the middle, it covers the bottom 100 pixels of the screen, so the tap at
  // height 20 lands on it.
  Image& footer = MakeImage("footer", canvas, {0, -350}, {1000, 100});
  Listen<Recorder>(footer);

  Tap({500, 20});
  EXPECT_EQ(trace.at(3), "footer click");
  // Asked after the release, so the answer still describes where the pointer last was.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));

  trace.clear();
  Tap({500, 400});
  EXPECT_EQ(trace, (std::vector<std::string>{"building enter", "building down", "building up", "building click",
                                              "building exit"}));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));

  // Even an empty, transparent blocker stops the tap.
  Image& blocker = MakeImage("blocker", canvas, {}, {1000, 800});
  blocker.color = Color::clear();
  trace.clear();
  Tap({500, 400});
  // The fake world would still return the building here, so an empty trace shows that the
  // interface hit kept the tap from it.
  EXPECT_TRUE(trace.empty());
}

TEST_F(Engine_UIEvents, PressesBubbleToTheNearestHandlerAndClickNeedsTheSameObject) {
  Canvas& canvas = MakeCanvas({1000, 800});
  Image& button = MakeImage("button", canvas, {-200, 0}, {200, 200});
  Listen<Recorder>(button);
  Image& icon = MakeImage("icon", button, {}, {50, 50});  // no handlers of its own
  (void)icon;
  Image& other = MakeImage("other", canvas, {200, 0}, {200, 200});
  Listen<Recorder>(other);

  // The icon spans 275 to 325 across, so the press lands on it and the button above it in the
  // hierarchy gets the events.
  EventSystem::PointerDown(0, {300, 400});
  EXPECT_EQ(trace, (std::vector<std::string>{"button enter", "button down"})) << "the icon passes it up";
  EventSystem::PointerMove(0, {700, 400});
  EventSystem::PointerUp(0, {700, 400});
  // The up goes to the object that took the press, even though the pointer is over the other one
  // by then. Hover follows the pointer instead, hence the exit and enter during the move.
  EXPECT_EQ(trace, (std::vector<std::string>{"button enter", "button down", "button exit", "other enter", "button up",
                                              "other exit"}))
      << "released elsewhere: no click";
}

TEST_F(Engine_UIEvents, DragsStartPastTheThresholdAndBubbleToTheNearestDragHandler) {
  Canvas& canvas = MakeCanvas({1000, 800});
  Image& list = MakeImage("list", canvas, {}, {600, 600});
  Dragger& dragger = Listen<Dragger>(list);
  Image& row = MakeImage("row", list, {}, {600, 100});
  Listen<Recorder>(row);

  EventSystem::PointerDown(0, {500, 400});
  // Moves 5 pixels from the press; the next move brings the distance to 20, which is past the
  // threshold.
  EventSystem::PointerMove(0, {500, 405});
  EXPECT_EQ(trace, (std::vector<std::string>{"row enter", "row down", "list potential"})) << "5 pixels is no drag yet";
  EventSystem::PointerMove(0, {500, 420});
  EventSystem::PointerMove(0, {500, 430});
  EventSystem::PointerUp(0, {500, 430});
  // One move produces begin, the row's early up and the first drag. The pointer stays on the row,
  // which spans 350 to 450 in height, so its exit waits for the release.
  const std::vector<std::string> expected = {"row enter", "row down",  "list potential", "list begin", "row up",
                                             "list drag", "list drag", "list end",       "row exit"};
  EXPECT_EQ(trace, expected) << "the row lost its press (no click) and the list took the drag";
  // The last move went from 420 to 430, so the delta is per move and not the 30 pixels since the
  // press.
  EXPECT_EQ(dragger.lastDelta, (Vector2{0, 10}));
}

// Destroys its object (with its parent, so the pointer's whole chain goes) on one event.
struct Destroyer : Component,
                   IPointerEnterHandler,
                   IPointerExitHandler,
                   IPointerDownHandler,
                   IPointerUpHandler,
                   IPointerClickHandler,
                   IBeginDragHandler,
                   IDragHandler {
  // The event to act on, spelled as in the handlers below; while it is empty nothing is destroyed.
  std::string on;
  void Maybe(const char* what) {
    // The object needs a parent. This component goes with it, so nothing may use its members after
    // the call.
    if (on == what) DestroyImmediate(gameObject().parent());
  }
  void OnPointerEnter(PointerEventData&) override { Maybe("enter"); }
  void OnPointerExit(PointerEventData&) override { Maybe("exit"); }
  void OnPointerDown(PointerEventData&) override { Maybe("down"); }
  void OnPointerUp(PointerEventData&) override { Maybe("up"); }
  void OnPointerClick(PointerEventData&) override { Maybe("click"); }
  void OnBeginDrag(PointerEventData&) override { Maybe("begin"); }
  void OnDrag(PointerEventData&) override { Maybe("drag"); }
};

TEST_F(Engine_UIEvents, HandlersMayDestroyWhatTheyHandle) {
  for (const char* event : {"enter", "exit", "down", "up", "click", "begin", "drag"}) {
    Canvas& canvas = MakeCanvas({1000, 800});
    Image& panel = MakeImage("panel", canvas, {}, {400, 400});
    Image& image = MakeImage("doomed", panel, {}, {100, 100});
    image.gameObject().AddComponent<Destroyer>().on = event;
    // The first press and release cover enter, down, up, click and exit. The second press with its
    // moves covers begin and drag, and ends outside the panel. Once the object is gone, the
    // remaining calls run with a pointer whose targets no longer exist.
    EventSystem::PointerDown(0, {500, 400});
    EventSystem::PointerUp(0, {500, 400});
    EventSystem::PointerDown(0, {500, 400});
    EventSystem::PointerMove(0, {520, 420});
    EventSystem::PointerMove(0, {530, 430});
    EventSystem::PointerMove(0, {900, 100});
    EventSystem::PointerUp(0, {900, 100});
    EXPECT_EQ(log().Count(LogType::Exception), 0) << event;
    // Clears the canvas so that the next round's pointer meets just its own objects.
    DestroyImmediate(&canvas.gameObject());
  }
}

}  // namespace
}  // namespace engine
