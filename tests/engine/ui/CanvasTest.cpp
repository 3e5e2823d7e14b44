/*
 * Checks how a canvas turns screen size, sorting and group settings into a scale factor, a draw
 * order and a final colour. The scaler table calls ComputeScaleFactor directly, while the refit
 * test goes through Step, since the canvas picks up a new screen size during a frame. The order
 * test flattens the batches from CollectDrawOrder into one list of graphics and compares pointers.
 */
#include <gtest/gtest.h>

#include "UITestHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDrawOrder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;

class Engine_UICanvas : public testing::EngineTest {};

TEST_F(Engine_UICanvas, ScalerFactorsForEveryMode) {
  using Mode = CanvasScaler::ScreenMatchMode;
  struct Case {
    CanvasScaler::ScaleMode scale;
    Mode match;
    float weight;
    Vector2 screen;
    float expected;
  };
  const auto kWith = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  const Case cases[] = {
      {kWith, Mode::MatchWidthOrHeight, 0.0f, {2160, 1920}, 2.0f},   // width only
      {kWith, Mode::MatchWidthOrHeight, 1.0f, {2160, 1920}, 1.0f},   // height only
      {kWith, Mode::MatchWidthOrHeight, 0.5f, {2160, 960}, 1.0f},    // 2x wide, 0.5x tall meet at 1
      {kWith, Mode::Expand, 0.0f, {2160, 2880}, 1.5f},               // the smaller factor
      {kWith, Mode::Shrink, 0.0f, {2160, 2880}, 2.0f},               // the larger factor
      {CanvasScaler::ScaleMode::ConstantPixelSize, Mode::Expand, 0.0f, {10, 10}, 3.0f},
  };
  for (const Case& c : cases) {
    CanvasScaler s;
    s.uiScaleMode = c.scale;
    s.screenMatchMode = c.match;
    s.matchWidthOrHeight = c.weight;
    s.referenceResolution = {1080, 1920};
    // Set for every row, but just the ConstantPixelSize row returns it. The others divide the
    // screen by the reference, so 2160 x 1920 gives 2 across and 1 down.
    s.scaleFactor = 3.0f;
    EXPECT_NEAR(s.ComputeScaleFactor(c.screen), c.expected, 1e-4f) << c.screen;
  }
}

TEST_F(Engine_UICanvas, ScreenChangesRefitTheCanvasBeforeDrawing) {
  Canvas& canvas = MakeCanvas({1000, 800});
  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Both axes give the same ratio at each size used here, so the result does not depend on the
  // scaler's match mode.
  scaler.referenceResolution = {500, 400};
  Step(1);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  Screen::Driver::SetSize(1500, 1200);
  Step(1);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 3.0f);
  // The rect is the screen divided by the factor: 1500 / 3 by 1200 / 3 is the reference size
  // again.
  EXPECT_EQ(RectTransform::Of(canvas.gameObject()).size(), (Vector2{500, 400}));
}

TEST_F(Engine_UICanvas, DrawOrderFollowsModeSortingAndHierarchy) {
  Canvas& top = MakeCanvas({1000, 800}, "top");
  top.sortingOrder = 5;
  Image& topImage = MakeImage("topImage", top, {}, {10, 10});
  Canvas& bottom = MakeCanvas({1000, 800}, "bottom");
  Image& parent = MakeImage("parent", bottom, {}, {10, 10});
  Image& child = MakeImage("child", parent, {}, {10, 10});
  Image& sibling = MakeImage("sibling", bottom, {}, {10, 10});
  // A nested canvas that sorts on its own goes above both.
  auto& popupGo = GameObject::Create("popup", &bottom.transform());
  auto& popup = popupGo.AddComponent<Canvas>();
  popup.overrideSorting = true;
  popup.sortingOrder = 150;
  Image& popupImage = MakeImage("popupImage", popup, {}, {10, 10});
  Canvas& world = MakeCanvas({1000, 800}, "world");
  // Camera canvases draw before overlay ones, so the 1000 below cannot lift this one above the
  // others.
  world.renderMode = RenderMode::ScreenSpaceCamera;
  world.sortingOrder = 1000;
  Image& worldImage = MakeImage("worldImage", world, {}, {10, 10});
  Image& hidden = MakeImage("hidden", bottom, {}, {10, 10});
  hidden.gameObject().SetActive(false);

  std::vector<Graphic*> order;
  // Batches come bottom first, and inside a canvas a parent precedes its children, which precede
  // its next sibling.
  for (const CanvasBatch& b : CollectDrawOrder()) order.insert(order.end(), b.graphics.begin(), b.graphics.end());
  EXPECT_EQ(order, (std::vector<Graphic*>{&worldImage, &parent, &child, &sibling, &topImage, &popupImage}));
}

TEST_F(Engine_UICanvas, DrawColourCombinesTintAndCanvasGroups) {
  Canvas& canvas = MakeCanvas();
  auto& outer = canvas.gameObject().AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  Image& image = MakeImage("image", canvas, {}, {10, 10});
  image.color = Color(1, 0.5f, 0.25f, 0.8f);
  image.SetTint(Color(0.5f, 1, 1, 1));
  auto& inner = image.gameObject().AddComponent<CanvasGroup>();
  inner.SetAlpha(2.0f);  // clamped to 1
  // Channels multiply: red is 1 * 0.5, and alpha is 0.8 * 1 (tint) * 1 (inner) * 0.5 (outer) =
  // 0.4.
  EXPECT_EQ(image.drawColor(), Color(0.5f, 0.5f, 0.25f, 0.4f));
  inner.ignoreParentGroups = true;
  // The outer 0.5 drops out, leaving 0.8 * 1 * 1.
  EXPECT_FLOAT_EQ(image.drawColor().a, 0.8f);
}

}  // namespace
}  // namespace engine
