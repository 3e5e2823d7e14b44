/*
 * Checks how a rectangle is worked out from its anchors, pivot, anchored position and size delta,
 * and that it stays consistent when its parent, scale or rotation changes. The tests hang
 * rectangles under a canvas over a 1000 x 800 screen, centred on (500, 400), and compare world
 * corners, which here coincide with screen pixels. Corners are numbered clockwise from the lower
 * left, so 1 is the upper left and 3 the lower right.
 */
#include <gtest/gtest.h>

#include "UITestHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

class Engine_UIRect : public testing::EngineTest {};

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(Engine_UIRect, RootCanvasSpansTheScreenInPixels) {
  Canvas& canvas = MakeCanvas({1000, 800});
  auto corners = RectTransform::Of(canvas.gameObject()).GetWorldCorners();
  ExpectNear(corners[0], {0, 0}, "lower-left");
  ExpectNear(corners[2], {1000, 800}, "upper-right");

  // At scale 2 the canvas is 1000 / 2 = 500 by 800 / 2 = 400 units, while its world corners have
  // the scale multiplied back in. The forced update applies the new scaler before the size is
  // read.
  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2.0f;
  Canvas::ForceUpdateCanvases();
  ExpectNear(RectTransform::Of(canvas.gameObject()).size(), {500, 400}, "canvas units");
  corners = RectTransform::Of(canvas.gameObject()).GetWorldCorners();
  ExpectNear(corners[2], {1000, 800}, "still the whole screen");
}

TEST_F(Engine_UIRect, AnchorsPivotAndSizeDecideTheRectangle) {
  Canvas& canvas = MakeCanvas({1000, 800});
  RectTransform& rt = MakeRect("panel", canvas, {0, 0}, {200, 100});
  // Top-right anchor, pivot at its own top-right corner, pulled 10 in from both edges.
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  // The anchor is the canvas corner (1000, 800), so the pivot lands on (990, 790). The opposite
  // corner is 200 left and 100 down from there, at (790, 690).
  rt.SetAnchoredPosition({-10, -10});
  auto c = rt.GetWorldCorners();
  ExpectNear(c[2], {990, 790}, "upper-right corner");
  ExpectNear(c[0], {790, 690}, "lower-left corner");

  // Stretch: the size follows the parent, sizeDelta is the difference.
  RectTransform& fill = MakeRect("fill", canvas, {0, 0}, {-20, -40});
  fill.SetAnchors({0, 0}, {1, 1});
  ExpectNear(fill.size(), {980, 760}, "stretched size");
  ExpectNear(fill.offsetMin(), {10, 20}, "offsetMin");
  ExpectNear(fill.offsetMax(), {-10, -20}, "offsetMax");
  fill.SetOffsetMin({0, 0});
  ExpectNear(fill.size(), {990, 780}, "after offsetMin");
  ExpectNear(fill.offsetMax(), {-10, -20}, "offsetMax kept");

  // The same top-right placement built in one call.
  RectTransform& made = RectTransform::Create("made", canvas.transform(), {1, 1}, {1, 1}, {-10, -10}, {200, 100});
  EXPECT_EQ(made.transform().parent(), &canvas.transform());
  ExpectNear(made.GetWorldCorners()[0], {790, 690}, "made: lower-left corner");
}

TEST_F(Engine_UIRect, ChildrenFollowWhenTheParentRectangleChanges) {
  Canvas& canvas = MakeCanvas({1000, 800});
  RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {400, 300});
  RectTransform& corner = MakeRect("corner", panel, {0, 0}, {50, 50});
  corner.SetAnchors({1, 0}, {1, 0});
  corner.SetAnchoredPosition({-25, 25});
  RectTransform& stretch = MakeRect("stretch", panel, {0, 0}, {0, 0});
  stretch.SetAnchors({0, 0}, {1, 1});
  RectTransform& grandchild = MakeRect("grand", stretch, {0, 0}, {10, 10});
  grandchild.SetAnchors({0, 1}, {0, 1});
  grandchild.SetAnchoredPosition({5, -5});

  // The panel now spans x 200..800 and y 150..650. The grandchild is anchored to the stretched
  // child, so the change has to pass down two levels to reach it.
  panel.SetSizeDelta({600, 500});
  ExpectNear(corner.anchoredPosition(), {-25, 25}, "anchored position kept");
  ExpectNear(corner.GetWorldCorners()[3], {800, 150}, "corner's lower-right sits in the panel's");
  ExpectNear(stretch.size(), {600, 500}, "stretched child resized");
  ExpectNear(grandchild.GetWorldCorners()[1], {200, 650}, "grandchild follows the top-left of the panel");
}

TEST_F(Engine_UIRect, TheTransformStaysThePositionAndReparentingKeepsTheWorldPlace) {
  Canvas& canvas = MakeCanvas({1000, 800});
  RectTransform& rt = MakeRect("panel", canvas, {10, 20}, {100, 100});
  rt.transform().SetLocalPosition({40, 60, 3});
  ExpectNear(rt.anchoredPosition(), {40, 60}, "moved through the Transform");
  EXPECT_EQ(rt.transform().localPosition().z, 3.0f);

  RectTransform& other = MakeRect("other", canvas, {100, 0}, {300, 300});
  other.SetAnchors({0, 0}, {0, 0});
  const Vector3 world = rt.transform().position();
  rt.transform().SetParent(&other.transform());
  EXPECT_NEAR(rt.transform().position().x, world.x, 1e-3f);
  // Anchored position is measured from the new parent's anchors, so zero now means the middle of
  // other.
  rt.SetAnchoredPosition({0, 0});
  ExpectNear(rt.transform().position(), other.transform().position(), "centred on the new parent");

  // The pivot point stays where it is and the 100 x 100 rectangle slides by half its size, so its
  // lower-left corner takes the place its centre had.
  rt.SetPivot({0, 0});
  ExpectNear(rt.anchoredPosition(), {0, 0}, "pivot changes keep the anchored position");
  ExpectNear(rt.GetWorldCorners()[0], other.transform().position(), "the rectangle moved instead");
}

TEST_F(Engine_UIRect, EdgeInsetsAndHitTestsFollowScaleAndRotation) {
  Canvas& canvas = MakeCanvas({1000, 800});
  RectTransform& rt = MakeRect("bar", canvas, {0, 0}, {100, 100});
  // An inset is measured inwards from the named edge: 30 from the left gives x 30..230, and 10
  // from the top of 800 gives y 740..790. Each call sets one axis and leaves the other alone.
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 200);
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  auto c = rt.GetWorldCorners();
  ExpectNear(c[1], {30, 790}, "top-left");
  ExpectNear(c[3], {230, 740}, "bottom-right");

  RectTransform& box = MakeRect("box", canvas, {0, 0}, {100, 20});
  // Turned a quarter, the box covers x 490..510 and y 350..450. The first point would miss the
  // unturned box and the second would hit it.
  box.transform().SetLocalRotation(90.0f);
  EXPECT_TRUE(box.ContainsWorldPoint({500, 440}));
  EXPECT_FALSE(box.ContainsWorldPoint({540, 400})) << "rotated: tall, not wide";
  box.transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(box.ContainsWorldPoint({500, 400})) << "a rectangle squashed to nothing is never hit";
}

}  // namespace
}  // namespace engine
