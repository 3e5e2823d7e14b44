/*
 * Checks where layout groups put their children and when they do it. Most tests build a parent
 * rect with a group, add children through Child, force a rebuild and compare each child's Box with
 * a position worked out by hand. Boxes are measured from the parent's centre with y upwards, so a
 * 200 x 300 parent runs from -100 to 100 and from -150 to 150. The last test steps frames instead,
 * to check that a rebuild follows a change and that none happens without one.
 */
#include <gtest/gtest.h>

#include "UITestHelpers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "support/EngineTest.h"

namespace engine {
// Sits in the namespace of Rect so that GoogleTest finds it by argument lookup and prints readable
// numbers when a comparison fails.
static void PrintTo(const Rect& r, std::ostream* os) { *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")"; }
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

class Engine_UILayout : public testing::EngineTest {
 protected:
  // Lower-left and upper-right corners in the parent's (the group's centred) space.
  static Rect Box(RectTransform& rt) {
    // Corners 0 and 2 are opposite, which is enough for a rect that is not rotated. The child must
    // have a parent rect, and sizes come out in world units.
    auto c = rt.GetWorldCorners();
    Vector3 origin = rt.parentRect()->transform().position();
    return Rect::MinMax({c[0].x - origin.x, c[0].y - origin.y}, {c[2].x - origin.x, c[2].y - origin.y});
  }
  RectTransform& Child(Component& parent, Vector2 size, float prefW = -1, float prefH = -1, float flexW = -1) {
    RectTransform& rt = MakeRect("child", parent, {}, size);
    // Negative means not set, while 0 is a real value. With all three unset the child gets no
    // LayoutElement, as in the alignment and grid tests.
    if (prefW >= 0 || prefH >= 0 || flexW >= 0) {
      auto& e = rt.gameObject().AddComponent<LayoutElement>();
      e.preferredWidthValue = prefW;
      e.preferredHeightValue = prefH;
      e.flexibleWidthValue = flexW;
    }
    return rt;
  }
};

TEST_F(Engine_UILayout, VerticalGroupStacksWithPaddingAndSpacing) {
  Canvas& canvas = MakeCanvas();
  RectTransform& box = MakeRect("column", canvas, {}, {200, 300});
  auto& group = box.gameObject().AddComponent<VerticalLayoutGroup>();
  group.padding = {10, 10, 20, 0};
  group.spacing = 5;
  // Otherwise the spare height would be shared out and the children would not keep their preferred
  // 40 and 60.
  group.childForceExpandHeight = false;
  RectTransform& a = Child(group, {0, 0}, -1, 40);
  RectTransform& b = Child(group, {0, 0}, -1, 60);
  RectTransform& skipped = Child(group, {0, 0}, -1, 60);
  skipped.gameObject().GetComponent<LayoutElement>()->ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // The width is 200 less 10 of padding on each side. The top is at 130, so a 40 high child starts
  // at 90.
  EXPECT_EQ(Box(a), Rect(-90, 90, 180, 40)) << "top 150 - 20 padding";
  // The next top is 90 - 5 = 85, and 85 - 60 = 25.
  EXPECT_EQ(Box(b), Rect(-90, 25, 180, 60)) << "5 below a";
  EXPECT_FLOAT_EQ(group.preferredHeight(), 20 + 40 + 5 + 60);
  // An ignored child adds nothing to the preferred height and its rect stays free for other code
  // to set.
  EXPECT_EQ(skipped.drivenProperties(), kDrivenNone);
  EXPECT_EQ(a.driver(), &group);
}

TEST_F(Engine_UILayout, HorizontalGroupSharesSpareRoomByFlexibleSize) {
  Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect("row", canvas, {}, {300, 50});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // Forced expansion would give the fixed child a share of the spare width as well.
  group.childForceExpandWidth = false;
  RectTransform& fixed = Child(group, {0, 0}, 100, -1);
  RectTransform& one = Child(group, {0, 0}, 0, -1, 1);
  RectTransform& two = Child(group, {0, 0}, 0, -1, 2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_FLOAT_EQ(fixed.size().x, 100);
  // 300 - 100 leaves 200, split 1 to 2 because both flexible children prefer a width of 0.
  EXPECT_FLOAT_EQ(one.size().x, 200.0f / 3.0f);
  EXPECT_FLOAT_EQ(two.size().x, 400.0f / 3.0f);
  EXPECT_FLOAT_EQ(two.size().y, 50) << "force-expanded across";
  EXPECT_NEAR(Box(two).x + Box(two).width, 150, 1e-3f);
}

TEST_F(Engine_UILayout, ChildrenOfTheirOwnSizeAreAlignedInTheGroup) {
  Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect("row", canvas, {}, {300, 100});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.childControlWidth = group.childControlHeight = false;
  group.childForceExpandWidth = group.childForceExpandHeight = false;
  group.childAlignment = TextAnchor::LowerRight;
  group.spacing = 10;
  RectTransform& a = Child(group, {50, 20});
  RectTransform& b = Child(group, {40, 30});
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // The row's right edge is at 150 and its bottom at -50, so the last child starts at 150 - 40 =
  // 110. The first ends 10 before that and starts at 110 - 10 - 50 = 50.
  EXPECT_EQ(Box(b), Rect(110, -50, 40, 30));
  EXPECT_EQ(Box(a), Rect(50, -50, 50, 20));
}

TEST_F(Engine_UILayout, GridFillsRowsFromItsCorner) {
  Canvas& canvas = MakeCanvas();
  RectTransform& area = MakeRect("grid", canvas, {}, {320, 400});
  auto& grid = area.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  std::vector<RectTransform*> cells;
  // The children's own 7 x 7 size is replaced by the cell size.
  for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, {7, 7}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(area);
  EXPECT_EQ(Box(*cells[0]), Rect(-160, 150, 100, 50));
  // Each column is 100 + 10 further on, so the third starts at -160 + 220 = 60.
  EXPECT_EQ(Box(*cells[2]), Rect(60, 150, 100, 50));
  EXPECT_EQ(Box(*cells[3]), Rect(-160, 95, 100, 50)) << "second row";
  // Five cells in three columns make two rows: 50 + 5 + 50.
  EXPECT_FLOAT_EQ(grid.preferredHeight(), 105);

  grid.startCorner = GridLayoutGroup::Corner::UpperRight;
  grid.constraint = GridLayoutGroup::Constraint::Flexible;
  LayoutRebuilder::ForceRebuildLayoutImmediate(area);
  // Three cells and two gaps take 3 * 100 + 2 * 10 = 320, so an exact fit still counts as fitting.
  EXPECT_EQ(Box(*cells[0]), Rect(60, 150, 100, 50)) << "three fit in 320; the first is on the right";
  EXPECT_EQ(Box(*cells[3]), Rect(60, 95, 100, 50));
}

TEST_F(Engine_UILayout, LayoutsRebuildBeforeDrawingOnlyWhenTheirInputsChange) {
  Canvas& canvas = MakeCanvas();
  RectTransform& box = MakeRect("column", canvas, {}, {200, 300});
  auto& group = box.gameObject().AddComponent<VerticalLayoutGroup>();
  group.childForceExpandHeight = false;
  RectTransform& a = Child(group, {0, 0}, -1, 40);
  // No forced rebuild here: the frame itself has to notice the new group and child.
  Step(1);
  EXPECT_EQ(Box(a), Rect(-100, 110, 200, 40));

  // A tween on a laid-out child is left alone while nothing changes...
  Tweens::AnchorPosX(a, 30, 0.1f);
  Step(10);
  // Had the group been rebuilt on each frame, it would have put the child back and the tween's 30
  // would be lost.
  EXPECT_FLOAT_EQ(a.anchoredPosition().x, 30);
  // ... and a new child puts everything back in place.
  RectTransform& b = Child(group, {0, 0}, -1, 60);
  Step(1);
  EXPECT_EQ(Box(a), Rect(-100, 110, 200, 40));
  EXPECT_EQ(Box(b), Rect(-100, 50, 200, 60));
  // The hidden child was below the first, so the first keeps its height; the narrower box alone
  // changes its x and width.
  b.gameObject().SetActive(false);
  box.SetSizeDelta({100, 300});
  Step(1);
  EXPECT_EQ(Box(a), Rect(-50, 110, 100, 40));
}

}  // namespace
}  // namespace engine
