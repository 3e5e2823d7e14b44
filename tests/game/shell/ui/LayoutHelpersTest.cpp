/*
 * Exercises four UI helpers on small object trees built in code. A fixture makes a canvas of known
 * size and rects inside it, and each test steps the engine so the helper under test can lay itself
 * out, then reads positions or sizes back. The scrolling fixture extends the first one with two
 * nested lists and sends pointer events through the engine's event system, so routing is tested
 * from the input end. The asset test needs no scene and reads JSON straight into an object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/serial/Record.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/BaseScriptableObject.h"
#include "game/shell/ui/RadialLayoutGroup.h"
#include "game/shell/ui/ScrollRectExtention.h"
#include "game/shell/ui/SvartScaler.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class Shell_Layout : public engine::testing::EngineTest {
 protected:
  // The screen is fixed at 1000 x 800, so expected sizes can be worked out by hand. At scale 2 the
  // canvas measures 500 x 400 units.
  engine::Canvas& MakeCanvas(float scale = 1.0f) {
    engine::Screen::Driver::SetSize(1000, 800);
    GameObject& go = GameObject::Create("canvas");
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.scaleFactor = scale;
    return go.AddComponent<engine::Canvas>();
  }
  // Creates a child of the given component's transform; size and position are in canvas units, not
  // pixels.
  RectTransform& Rect(const char* name, engine::Component& parent, Vector2 anchored, Vector2 size) {
    RectTransform& rt = RectTransform::Of(GameObject::Create(name, &parent.transform()));
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    return rt;
  }
};

TEST_F(Shell_Layout, RadialGroupPlacesChildrenOnAnArc) {
  engine::Canvas& canvas = MakeCanvas();
  RectTransform& centre = Rect("reveal", canvas, {}, {100, 100});
  std::vector<RectTransform*> tiles;
  for (int i = 0; i < 3; ++i) tiles.push_back(&Rect("tile", centre, {}, {40, 40}));
  auto& radial = centre.gameObject().AddComponent<RadialLayoutGroup>();
  radial.startfDistance = 100;
  radial.fDistancePerItem = 10;
  radial.MinAngle = 0;
  radial.MaxAngle = 180;
  radial.StartAngle = 90;
  Step(1);
  // The radius is startfDistance plus fDistancePerItem for each child: 100 + 3 * 10 = 130. The arc
  // is divided by the gaps between tiles, 180 / (3 - 1) = 90 degrees, so from the start angle 90
  // the tiles stand at 90, 180 and 270 degrees.
  const Vector2 expected[] = {{0, 130}, {-130, 0}, {0, -130}};
  for (int i = 0; i < 3; ++i) {
    const engine::Vector3 p = tiles[i]->transform().localPosition();
    EXPECT_NEAR(p.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-3f) << i;
    EXPECT_EQ(tiles[i]->driver(), &radial);
  }

  // The run fills it with one more tile: the arc is laid out again before drawing.
  RectTransform& fourth = Rect("tile", centre, {}, {40, 40});
  Step(1);
  // Four tiles: 60 degrees apart, 140 out.
  EXPECT_NEAR(tiles[0]->transform().localPosition().y, 140.0f, 1e-3f);
  // The second of four tiles stands at 90 + 180 / 3 = 150 degrees, at radius 100 + 4 * 10 = 140.
  EXPECT_NEAR(tiles[1]->transform().localPosition().x, 140.0f * std::cos(150.0f * engine::Mathf::Deg2Rad), 1e-3f);
  EXPECT_NEAR(fourth.transform().localPosition().y, -140.0f, 1e-3f);

  // A single child takes the start angle only.
  RectTransform& lone = Rect("lone", canvas, {}, {100, 100});
  // One tile leaves no gap to divide the arc by. It has to land at angle 0 and distance 50
  // whatever MaxAngle says.
  RectTransform& only = Rect("tile", lone, {}, {40, 40});
  auto& single = lone.gameObject().AddComponent<RadialLayoutGroup>();
  single.startfDistance = 50;
  single.StartAngle = 0;
  single.MaxAngle = 90;
  Step(1);
  EXPECT_NEAR(only.transform().localPosition().x, 50.0f, 1e-4f);
}

// An outer vertical list holding a horizontal-only list.
class Shell_ScrollRouting : public Shell_Layout {
 protected:
  void SetUp() override {
    Shell_Layout::SetUp();
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& outerView = Rect("outer", canvas, {}, {400, 400});
    outerView.gameObject().AddComponent<engine::Image>();
    outer = &outerView.gameObject().AddComponent<engine::ScrollRect>();
    outer->horizontal = false;
    // Without inertia the content rests where the drag left it, so the tests can compare exact
    // distances.
    outer->inertia = false;
    // The content is 800 taller than its view, which leaves room for the 100 unit drags below.
    outerContent = &Rect("outerContent", outerView, {}, {400, 1200});
    outer->content = engine::Ref<RectTransform>(outerContent);

    RectTransform& innerView = Rect("inner", *outerContent, {}, {400, 100});
    innerView.gameObject().AddComponent<engine::Image>();
    inner = &innerView.gameObject().AddComponent<ScrollRectExtention>();
    inner->vertical = false;
    inner->inertia = false;
    // The inner content overflows sideways only, 1200 in a view of 400, and is exactly as tall as
    // its view.
    innerContent = &Rect("innerContent", innerView, {}, {1200, 100});
    inner->content = engine::Ref<RectTransform>(innerContent);
  }
  // Goes through the midpoint first, so a drag consists of two moves in the same direction before
  // the release.
  void Drag(Vector2 from, Vector2 to) {
    engine::EventSystem::PointerDown(0, from);
    engine::EventSystem::PointerMove(0, from + (to - from) * 0.5f);
    engine::EventSystem::PointerMove(0, to);
    engine::EventSystem::PointerUp(0, to);
  }
  engine::ScrollRect* outer = nullptr;
  ScrollRectExtention* inner = nullptr;
  RectTransform* outerContent = nullptr;
  RectTransform* innerContent = nullptr;
};

TEST_F(Shell_ScrollRouting, AMostlyVerticalDragOnTheInnerListScrollsTheOuterOne) {
  // 20 across against 100 up: the larger vertical part hands the whole drag to the outer list,
  // which then moves the full 100.
  Drag({500, 400}, {520, 500});
  EXPECT_NEAR(outerContent->anchoredPosition().y, 100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(innerContent->anchoredPosition().x, 0.0f);
  EXPECT_FALSE(inner->routeToParent) << "cleared when the drag ends";
}

TEST_F(Shell_ScrollRouting, AMostlySidewaysDragStaysWithTheInnerList) {
  // The mirror case, 100 to the left against 20 up. The vertical part is dropped, not passed on to
  // the outer list.
  Drag({500, 400}, {400, 420});
  EXPECT_NEAR(innerContent->anchoredPosition().x, -100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(outerContent->anchoredPosition().y, 0.0f);
}

TEST_F(Shell_Layout, TheCoverSpansTheScreenAndItsMarginAtAnyCanvasScale) {
  engine::Canvas& canvas = MakeCanvas(2.0f);
  RectTransform& cover = Rect("black", canvas, {}, {10, 10});
  auto& scaler = cover.gameObject().AddComponent<SvartScaler>();
  scaler.outside = 100;
  Step(1);
  // The margin is in screen pixels and is added once per axis before dividing by the scale: (1000
  // + 100) / 2 = 550 and (800 + 100) / 2 = 450.
  EXPECT_EQ(cover.size(), (Vector2{550, 450}));
  auto corners = cover.GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 1100.0f) << "screen pixels plus the margin";
}

TEST(Shell_Assets, IdCarryingAssetsNeedAnId) {
  BaseScriptableObject a;
  const engine::Json good{{"Id", "ring_of_fire"}};
  engine::ReadRecord(good, a, engine::Archive::Policy::Strict, "Items/RingOfFire.json");
  EXPECT_EQ(a.Id, "ring_of_fire");
  const engine::Json broken[] = {engine::Json::object(), engine::Json{{"Id", ""}}};
  for (const engine::Json& bad : broken) {
    // A fresh object each round, so no Id from an earlier read can hide a failure.
    BaseScriptableObject b;
    try {
      engine::ReadRecord(bad, b, engine::Archive::Policy::Strict, "Items/Broken.json");
      ADD_FAILURE() << "accepted " << bad.dump();
    } catch (const engine::AssetError& e) {
      // The message must name the field, so that whoever edits the asset can tell what is wrong
      // with it.
      EXPECT_NE(std::string(e.what()).find("Id"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
