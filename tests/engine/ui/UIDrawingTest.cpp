/*
 * Checks the draw commands that canvases turn into: plain shapes, sprite quads, meshes, text runs
 * and clip pairs, with their positions, colours and order. A test builds a small canvas tree and
 * calls Screen, which settles the layout, builds a frame and returns the screen pass; Only then
 * picks the commands of one kind. World output is read from the draw list after that call, as the
 * frame must exist first. Sprites come from JSON files that a test writes to a temporary asset
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "UITestHelpers.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TempAssetDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::MakeRect;

constexpr float kEps = 1e-3f;

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
}

void ExpectColor(Color got, Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, kEps) << what;
  EXPECT_NEAR(got.g, want.g, kEps) << what;
  EXPECT_NEAR(got.b, want.b, kEps) << what;
  EXPECT_NEAR(got.a, want.a, kEps) << what;
}

// Signed area of a mesh's triangles (positive when counter-clockwise).
float MeshArea(const Mesh& m) {
  float a = 0.0f;
  // Vertices come in threes with no index list, so each step reads a whole triangle; an empty mesh
  // gives 0 and an incomplete tail is ignored.
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    const Vector2 p = m.vertices[i].position, q = m.vertices[i + 1].position, r = m.vertices[i + 2].position;
    // Half the cross product of two sides: (0, 0), (2, 0), (0, 2) gives 0.5 x 4 = 2. Pieces that
    // overlap count twice and pieces wound the other way subtract, so either mistake shows in the
    // total.
    a += 0.5f * ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
  }
  return a;
}

// A 400 x 300 screen; canvases built here, frames built without a backend.
class Engine_UIDrawing : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The folder must exist before a test names a sprite. The file name without its extension is
    // what Sprite::Find is given later.
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Sprites/Dial.json", R"({"size": [1, 1], "standIn": {"color": "#FFFF00"}})");
  }
  void TearDown() override {
    // Screen still names the engine's type here although the fixture has a function of that name:
    // before :: the compiler looks up types and namespaces, not functions.
    Screen::Driver::Reset();
    EngineTest::TearDown();
    // Released last, so the asset folder outlasts the base teardown.
    assets_.reset();
  }
  Canvas& Overlay(const char* name = "Canvas", float scale = 1.0f) {
    Canvas& c = MakeCanvas({400, 300}, name);
    // A factor of 2 turns the 400 x 300 pixels into 200 x 150 units. At 1 units and pixels are the
    // same, so no scaler is added.
    if (scale != 1.0f) c.gameObject().AddComponent<CanvasScaler>().scaleFactor = scale;
    return c;
  }
  static Text& MakeText(const char* name, Component& parent, Vector2 anchored, Vector2 size, const char* text) {
    RectTransform& rt = MakeRect(name, parent, anchored, size);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.text = text;
    t.color = Color::white();
    return t;
  }
  // The screen pass of a fresh frame, in drawing order.
  static std::vector<DrawCommand> Screen() {
    // Pending layout has to be settled before the frame is built, or the commands could carry old
    // sizes. The commands are copied, so a test can keep them while it builds another frame.
    Canvas::ForceUpdateCanvases();
    Graphics::BuildFrame();
    std::vector<DrawCommand> out;
    for (const auto& item : Graphics::lastDrawList().screen()) out.push_back(item.command);
    return out;
  }
  template <typename T>
  static std::vector<T> Only(const std::vector<DrawCommand>& commands) {
    std::vector<T> out;
    for (const auto& c : commands) {
      if (auto* t = std::get_if<T>(&c)) out.push_back(*t);
    }
    return out;
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
};

TEST_F(Engine_UIDrawing, APanelLandsInScreenPixelsWithTextOnItsBaselines) {
  // Scale 2: the canvas is 200 x 150 units over 400 x 300 pixels, its centre at (200, 150).
  Canvas& canvas = Overlay("Canvas", 2.0f);
  Image& panel = MakeImage("panel", canvas, {}, {100, 50});
  panel.color = Color(0.1f, 0.2f, 0.3f, 1.0f);
  Image& icon = MakeImage("icon", panel, {-30, 10}, {20, 10});
  icon.sprite = "Dial";
  // Rectangle x 120..280, y 110..150 in pixels.
  Text& label = MakeText("label", panel, {0, -10}, {80, 20}, "Ab <color=#FF0000>cd</color>\n<b>E</b>");
  // Two lines need 2 x 1.164 x 8 = 18.6 units, so both fit in the label's height of 20 and neither
  // is cut.
  label.fontSize = 8;

  auto commands = Screen();
  // Panel, icon and three runs: the parent is drawn before its children, and the siblings in the
  // order they were made. The newline ends a line but draws nothing.
  ASSERT_EQ(commands.size(), 5u);
  const auto* back = std::get_if<Shape>(&commands[0]);
  ASSERT_NE(back, nullptr) << "an image without a sprite is a plain rectangle";
  ExpectNear(back->center, {200, 150}, "panel centre");
  ExpectNear(back->size, {200, 100}, "panel size in pixels");
  ExpectColor(back->fill, panel.color, "panel colour");
  EXPECT_EQ(back->outline.a, 0.0f);

  const auto* quad = std::get_if<SpriteQuad>(&commands[1]);
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->sprite, &Sprite::Find("Dial"));
  ExpectNear(quad->center, {140, 170}, "icon centre: 60 left and 20 up of the panel's");
  ExpectNear(quad->size, {40, 20}, "icon size");

  // Approximate font: ascent 0.928, line height 1.164, 'A' 0.70, 'b' 'c' 'd' 0.60, space 0.318.
  const auto runs = Only<TextRun>(commands);
  ASSERT_EQ(runs.size(), 3u);
  // Baselines are measured down from the label's top at 150: 2 x 0.928 x 8 = 14.85 gives 135.15,
  // and one line height more gives 116.53.
  const float firstBaseline = 150.0f - 2.0f * 0.928f * 8.0f;
  const float secondBaseline = 150.0f - 2.0f * (1.164f + 0.928f) * 8.0f;
  struct Want {
    const char* text;
    Vector2 position;
    Color color;
    bool bold;
  };
  const Want want[] = {
      {"Ab ", {120, firstBaseline}, Color::white(), false},
      {"cd", {120 + 2 * 8 * (0.70f + 0.60f + 0.318f), firstBaseline}, Color::red(), false},
      {"E", {120, secondBaseline}, Color::white(), true},
  };
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, want[i].text);
    ExpectNear(runs[i].position, want[i].position, want[i].text);
    EXPECT_FLOAT_EQ(runs[i].size, 16.0f) << "font size in pixels";
    ExpectColor(runs[i].color, want[i].color, want[i].text);
    EXPECT_EQ(runs[i].bold, want[i].bold) << want[i].text;
    EXPECT_FALSE(runs[i].italic);
  }
}

TEST_F(Engine_UIDrawing, AlignmentScaleAndRotationMoveTheBaselines) {
  Canvas& canvas = Overlay();
  // Lower right in x 100..300, y 100..200: one 20-pixel line ending at the right edge.
  Text& right = MakeText("right", canvas, {0, 0}, {200, 100}, "Hi");
  right.fontSize = 20;
  right.alignment = TextAnchor::LowerRight;
  // Doubled by its parent: 40 pixels, its rectangle x 160..240, y 130..170.
  RectTransform& holder = MakeRect("holder", canvas, {0, 0}, {10, 10});
  holder.transform().SetLocalScale({2, 2, 1});
  Text& big = MakeText("big", holder, {0, 0}, {40, 20}, "x");
  big.fontSize = 10;
  // Turned a quarter: its top edge faces left, so the line starts at the top-right corner.
  RectTransform& turned = MakeRect("turned", canvas, {0, 0}, {10, 10});
  turned.transform().SetLocalRotation(90);
  Text& side = MakeText("side", turned, {0, 0}, {60, 40}, "y");
  side.fontSize = 10;

  const auto runs = Only<TextRun>(Screen());
  ASSERT_EQ(runs.size(), 3u);
  const float lineHeight = 1.164f * 20, ascent = 0.928f * 20;
  // The line's bottom rests on y 100, so its top is at 123.28 and the baseline at 123.28 - 18.56 =
  // 104.72. The text is 1.3 x 20 = 26 wide, which puts its start at x 274.
  ExpectNear(runs[0].position, {300 - (0.70f + 0.60f) * 20, 100 + lineHeight - ascent}, "lower right");
  ExpectNear(runs[1].position, {160, 170 - 2 * 0.928f * 10}, "scaled");
  EXPECT_FLOAT_EQ(runs[1].size, 20.0f);
  // Local top-left (-30, 20) turns to (-20, -30); the baseline lies 9.28 further right.
  ExpectNear(runs[2].position, {200 - 20 + 0.928f * 10, 150 - 30}, "rotated");
}

TEST_F(Engine_UIDrawing, ImageQuadsFollowTurnFlipAndKeptProportions) {
  assets_->Write("Sprites/Wide.json", R"({"size": [2, 1]})");
  Canvas& canvas = Overlay();
  struct Case {
    const char* what;
    Vector2 pivot;
    float turn;
    Vector3 scale;
    bool keepAspect;
    Vector2 center, size;
    bool flipX;
  };
  // A 60 x 60 rectangle whose pivot sits on the screen's centre (200, 150).
  const Case cases[] = {
      {"stretched", {0.5f, 0.5f}, 0, {1, 1, 1}, false, {200, 150}, {60, 60}, false},
      {"kept proportions, centred", {0.5f, 0.5f}, 0, {1, 1, 1}, true, {200, 150}, {60, 30}, false},
      {"kept proportions, the slack above a bottom pivot", {0, 0}, 0, {1, 1, 1}, true, {230, 165}, {60, 30}, false},
      {"turned about the pivot", {0, 0}, 90, {1, 1, 1}, false, {170, 180}, {60, 60}, false},
      {"mirrored", {0.5f, 0.5f}, 0, {-2, 1, 1}, false, {200, 150}, {120, 60}, true},
  };
  Image& image = MakeImage("wide", canvas, {}, {60, 60});
  image.sprite = "Wide";
  for (const Case& c : cases) {
    RectTransform& rt = image.rectTransform();
    // One image serves all the cases, so pivot, position, turn, scale and proportions are set anew
    // in each round and nothing carries over.
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition({});
    image.transform().SetLocalRotation(c.turn);
    image.transform().SetLocalScale(c.scale);
    image.preserveAspect = c.keepAspect;
    const auto quads = Only<SpriteQuad>(Screen());
    ASSERT_EQ(quads.size(), 1u) << c.what;
    // The quad is placed by its centre, not its pivot. With the pivot at the lower left, the local
    // centre (30, 30) turns by 90 degrees to (-30, 30) and lands on (170, 180). The unturned 60 x
    // 30 picture rests on the pivot's edge, its centre at (230, 165).
    ExpectNear(quads[0].center, c.center, c.what);
    ExpectNear(quads[0].size, c.size, c.what);
    EXPECT_NEAR(quads[0].rotation, c.turn, kEps) << c.what;
    // A negative scale is reported as a flip while the size stays positive: 60 x 2 = 120.
    EXPECT_EQ(quads[0].flipX, c.flipX) << c.what;
  }
}

TEST_F(Engine_UIDrawing, CanvasesInterleaveWithScreenRenderersByOrderAboveTheWorld) {
  Canvas& low = Overlay("low");
  Image& lowImage = MakeImage("lowImage", low, {}, {10, 10});
  Canvas& high = Overlay("high");
  high.sortingOrder = 5;
  Image& highImage = MakeImage("highImage", high, {}, {10, 10});
  auto& emitterGo = GameObject::Create("emitter");
  auto& emitter = emitterGo.AddComponent<SpriteRenderer>();
  emitter.SetSprite("Dial");
  emitter.SetSpace(RenderSpace::Screen);
  // The emitter is made last but sorts between the two canvases, so creation order alone would not
  // give the expected result.
  emitter.SetSortingOrder(2);
  lowImage.color = Color::red();
  highImage.color = Color::green();

  auto commands = Screen();
  ASSERT_EQ(commands.size(), 3u);
  ExpectColor(std::get<Shape>(commands[0]).fill, Color::red(), "order 0 first");
  EXPECT_TRUE(std::holds_alternative<SpriteQuad>(commands[1])) << "the emitter at 2 between";
  ExpectColor(std::get<Shape>(commands[2]).fill, Color::green(), "order 5 on top");
  EXPECT_TRUE(Graphics::lastDrawList().world().empty());
}

TEST_F(Engine_UIDrawing, CameraCanvasesDrawInTheWorldOnTheInterfaceLayer) {
  // Size 5 over 300 pixels: 30 pixels a unit, the camera's centre (1, 2) on pixel (200, 150).
  auto& camGo = GameObject::Create("Camera");
  camGo.SetTag("MainCamera");
  camGo.transform().SetPosition({1, 2, -10});
  auto& cam = camGo.AddComponent<Camera>();
  Canvas& canvas = Overlay("world");
  // Both the mode and a camera are needed for the canvas to draw into the world; the end of the
  // test takes the camera away again.
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = Ref<Camera>(&cam);
  canvas.sortingOrder = 7;
  // Sixty pixels are 2 units, so the mask covers x 0..2 and y 1..3 round the camera's centre. The
  // image sits 30 pixels, or 1 unit, to the right and reaches past the mask.
  RectTransform& mask = MakeRect("mask", canvas, {}, {60, 60});
  mask.gameObject().AddComponent<RectMask2D>();
  MakeImage("image", mask, {30, 0}, {60, 30});
  Text& text = MakeText("text", canvas, {0, 0}, {60, 30}, "w");
  text.fontSize = 15;

  EXPECT_TRUE(Screen().empty());
  const auto& world = Graphics::lastDrawList().world();
  // Clip on, image, clip off, text: the text is the mask's sibling and so lies outside the clip.
  ASSERT_EQ(world.size(), 4u);
  for (const auto& item : world) {
    EXPECT_EQ(item.layer, SortingLayer::GetLayerValueFromName("UI"));
    EXPECT_EQ(item.order, 7);
  }
  const auto& clip = std::get<PushClip>(world[0].command).rect;
  ExpectNear(clip.min(), {0, 1}, "clip in world units");
  ExpectNear(clip.size(), {2, 2}, "clip size");
  const auto& shape = std::get<Shape>(world[1].command);
  ExpectNear(shape.center, {2, 2}, "image centre in the world");
  ExpectNear(shape.size, {2, 1}, "image size in world units");
  EXPECT_TRUE(std::holds_alternative<PopClip>(world[2].command));
  const auto& run = std::get<TextRun>(world[3].command);
  EXPECT_NEAR(run.size, 0.5f, kEps) << "15 pixels are half a unit";

  // The frame maps it back through the same camera to the pixels the canvas laid out.
  const RenderFrame& frame = Graphics::lastFrame();
  ASSERT_GE(frame.worldCommands, 4u);
  // World commands come first in the frame, so the shape keeps index 1. Its centre (2, 2) is 1
  // unit right of the camera, at 200 + 30 = 230 pixels; the clip's corner (0, 1) goes to (200 -
  // 30, 150 - 30).
  const auto& mapped = std::get<Shape>(frame.commands[1]);
  ExpectNear(mapped.center, {230, 150}, "back in pixels");
  ExpectNear(mapped.size, {60, 30}, "pixel size");
  ExpectNear(std::get<PushClip>(frame.commands[0]).rect.min(), {170, 120}, "clip in pixels");

  // Without a camera it is an overlay.
  canvas.worldCamera = Ref<Camera>();
  EXPECT_EQ(Only<Shape>(Screen()).size(), 1u);
  EXPECT_TRUE(Graphics::lastDrawList().world().empty());
}

TEST_F(Engine_UIDrawing, MasksClipTheirContentOnlyAndNestedMasksIntersect) {
  Canvas& canvas = Overlay();
  // A viewport x 150..250, y 100..200 with a clipped child and a grandchild clipped twice.
  Image& viewport = MakeImage("viewport", canvas, {}, {100, 100});
  // A mask clips what is below it in the tree, not the image on its own object, so viewport is
  // drawn before the first clip.
  viewport.gameObject().AddComponent<RectMask2D>();
  MakeImage("row", viewport, {40, 0}, {100, 20});                   // x 140..290 before clipping
  Image& inner = MakeImage("inner", viewport, {25, 25}, {50, 50}); // x 200..250, y 150..200
  inner.gameObject().AddComponent<RectMask2D>();
  MakeImage("cell", inner, {}, {10, 10});
  MakeImage("cell2", inner, {5, 0}, {10, 10});
  MakeImage("after", canvas, {}, {10, 10});

  auto commands = Screen();
  std::vector<size_t> kinds;
  for (const auto& c : commands) kinds.push_back(c.index());
  // The variant's index for each kind is taken from a sample command, so the test does not depend
  // on the order of the alternatives.
  const size_t shape = DrawCommand(Shape{}).index(), push = DrawCommand(PushClip{}).index(),
               pop = DrawCommand(PopClip{}).index();
  // viewport, [row, inner], [cell, cell2], after
  EXPECT_EQ(kinds, (std::vector<size_t>{shape, push, shape, shape, pop, push, shape, shape, pop, shape}));
  // The outer clip is popped before the inner one is pushed, so the second rectangle must already
  // be the intersection of both masks. Here inner lies wholly inside viewport, and its own 50 x 50
  // rectangle remains.
  EXPECT_EQ(std::get<PushClip>(commands[1]).rect, Rect(150, 100, 100, 100));
  EXPECT_EQ(std::get<PushClip>(commands[5]).rect, Rect(200, 150, 50, 50));
}

TEST_F(Engine_UIDrawing, FillsDrawTheirVisibleShapeAsAMesh) {
  Canvas& canvas = Overlay();
  // The fill amount is a share of the sweep, not of the area. Radial 90 at a quarter leaves the
  // triangle 0.5 x 41.42 x 60 = 1242.64, not 1500, because the angle is cut in the unit square and
  // then stretched to 100 x 60.
  struct Case {
    const char* what;
    Image::FillMethod method;
    int origin;
    float amount;
    float area;     // in pixels, of the 100 x 60 rectangle x 150..250, y 120..180
    Vector2 box[2]; // of the vertices
  };
  const Case cases[] = {
      {"radial half from the bottom, clockwise: the left half", Image::FillMethod::Radial360, 0, 0.5f, 3000,
       {{150, 120}, {200, 180}}},
      {"horizontal 30 % from the right", Image::FillMethod::Horizontal, 1, 0.3f, 1800, {{220, 120}, {250, 180}}},
      {"vertical quarter from the bottom", Image::FillMethod::Vertical, 0, 0.25f, 1500, {{150, 120}, {250, 135}}},
      // From straight up, clockwise by 22.5 degrees of the unit square: x up to tan 22.5.
      {"radial 90 from the lower-left corner, a quarter", Image::FillMethod::Radial90, 0, 0.25f, 1242.64f,
       {{150, 120}, {191.421f, 180}}},
  };
  Image& image = MakeImage("dial", canvas, {}, {100, 60});
  image.sprite = "Dial";
  image.type = Image::Type::Filled;
  image.color = Color(1, 1, 1, 0.5f);
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    const auto meshes = Only<Mesh>(Screen());
    ASSERT_EQ(meshes.size(), 1u) << c.what;
    const Mesh& m = meshes[0];
    EXPECT_EQ(m.texture, &Sprite::Find("Dial")) << c.what;
    // An outline of n corners splits into n - 2 triangles of three vertices each: four corners
    // give 6.
    EXPECT_EQ(m.vertices.size(), 3 * (image.VisibleShape().size() - 2)) << c.what;
    EXPECT_NEAR(MeshArea(m), c.area, 0.5f) << c.what;
    // Starts inside out, so the first vertex replaces both corners.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vertex& v : m.vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
      // The picture stays put under the cut: u across, v down from the top.
      EXPECT_NEAR(v.uv.x, (v.position.x - 150) / 100, kEps) << c.what;
      EXPECT_NEAR(v.uv.y, (180 - v.position.y) / 60, kEps) << c.what;
      ExpectColor(v.color, image.color, c.what);
    }
    ExpectNear(lo, c.box[0], c.what);
    ExpectNear(hi, c.box[1], c.what);
  }
  image.SetFillAmount(0.0f);
  EXPECT_TRUE(Screen().empty()) << "an empty fill draws nothing";
  image.SetFillAmount(1.0f);
  EXPECT_EQ(Only<SpriteQuad>(Screen()).size(), 1u) << "a full one is a plain quad";
}

TEST_F(Engine_UIDrawing, SlicedImagesKeepTheirCornersAtTheSpritesOwnSize) {
  // A 1 x 1 sprite with borders of 0.2 left and right, 0.1 bottom and 0.3 top: 20, 10 and 30
  // canvas units, at canvas scale 2 forty, twenty and sixty pixels.
  assets_->Write("Sprites/Panel.json", R"({"size": [1, 1], "slice": [0.2, 0.1, 0.2, 0.3]})");
  struct Case {
    const char* what;
    Vector2 size;             // canvas units
    std::vector<float> xs;    // the column edges on screen
    std::vector<float> ys;    // the row edges
  };
  // The slice reads left, bottom, right, top. In the wide case the inner columns are 0 + 40 and
  // 400 - 40, the inner rows 50 + 20 and 250 - 60. In the narrow one 20 + 20 units exceed 30, so
  // each border shrinks to 15 units, or 30 pixels, and the two inner edges fall together at 200.
  const Case cases[] = {
      // 200 x 100 units round the centre (200, 150): pixels 0..400 x 50..250
      {"a wide panel", {200, 100}, {0, 40, 360, 400}, {50, 70, 190, 250}},
      // 30 units wide, less than the two borders: they shrink to meet in the middle
      {"narrower than its borders", {30, 100}, {170, 200, 230}, {50, 70, 190, 250}},
  };
  Canvas& canvas = Overlay("Canvas", 2.0f);
  Image& image = MakeImage("panel", canvas, {}, {200, 100});
  image.sprite = "Panel";
  image.type = Image::Type::Sliced;
  for (const Case& c : cases) {
    image.rectTransform().SetSizeDelta(c.size);
    const auto meshes = Only<Mesh>(Screen());
    ASSERT_EQ(meshes.size(), 1u) << c.what;
    const Mesh& m = meshes[0];
    std::vector<float> xs, ys;
    for (const Vertex& v : m.vertices) {
      xs.push_back(v.position.x);
      ys.push_back(v.position.y);
      // The borders' inner edges sit on the sprite's slice lines (v counts down from the top).
      if (c.xs.size() == 4 && std::fabs(v.position.x - 40) < kEps) {
        EXPECT_NEAR(v.uv.x, 0.2f, kEps) << c.what;
      }
      if (c.xs.size() == 4 && std::fabs(v.position.x - 360) < kEps) {
        EXPECT_NEAR(v.uv.x, 0.8f, kEps) << c.what;
      }
      if (std::fabs(v.position.y - 190) < kEps) {
        EXPECT_NEAR(v.uv.y, 0.3f, kEps) << c.what;
      }
    }
    // Neighbouring triangles repeat the edges, so the positions are reduced to distinct values.
    // unique compares neighbours alone, which is why the sort comes first, and the tolerance
    // merges values that differ by rounding.
    for (auto* edges : {&xs, &ys}) {
      std::sort(edges->begin(), edges->end());
      edges->erase(std::unique(edges->begin(), edges->end(), [](float a, float b) { return std::fabs(a - b) < kEps; }), edges->end());
    }
    ASSERT_EQ(xs.size(), c.xs.size()) << c.what;
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], kEps) << c.what;
    ASSERT_EQ(ys.size(), c.ys.size()) << c.what;
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], c.ys[i], kEps) << c.what;
    // Canvas units become pixels by 2 in each direction, hence the 4: 200 x 100 x 4 = 80000.
    EXPECT_NEAR(MeshArea(m), c.size.x * c.size.y * 4, 0.5f) << c.what << ": the pieces cover the rectangle once";
    // The sprite's own 100 units over the longer side: 0.5 for the wide panel, 1 for the narrow
    // one.
    EXPECT_NEAR(m.textureDetail, 100.0f / std::max(c.size.x, c.size.y), kEps)
        << c.what << ": the picture is rasterised at the sprite's own size";
  }
}

TEST_F(Engine_UIDrawing, GroupsFadeEverythingAndDisabledButtonsLookDisabled) {
  Canvas& canvas = Overlay();
  auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  Image& face = MakeImage("button", canvas, {}, {80, 30});
  face.color = Color(0.2f, 0.4f, 1.0f, 1.0f);
  auto& button = face.gameObject().AddComponent<Button>();
  Text& label = MakeText("label", face, {}, {80, 30}, "Go <color=#00FF00>on</color>");
  label.color = Color(1, 1, 1, 0.8f);

  auto commands = Screen();
  ExpectColor(std::get<Shape>(commands[0]).fill, {0.2f, 0.4f, 1.0f, 0.5f}, "halved by the group");
  auto runs = Only<TextRun>(commands);
  ASSERT_EQ(runs.size(), 2u);
  // Alphas multiply along the way: 0.8 x 0.5 = 0.4. The tag replaces the label's colour but not
  // its alpha.
  ExpectColor(runs[0].color, {1, 1, 1, 0.4f}, "label alpha x group alpha");
  EXPECT_NEAR(runs[1].color.g, 1.0f, kEps);
  EXPECT_NEAR(runs[1].color.a, 0.4f, kEps) << "a rich colour keeps the label's alpha, faded too";

  button.SetInteractable(false);
  // Taken from the button, so the test follows its palette. The tint multiplies the image's colour
  // channel by channel, alpha included, on top of the group's fade.
  const Color d = button.colors.disabledColor;
  ExpectColor(std::get<Shape>(Screen()[0]).fill, {0.2f * d.r, 0.4f * d.g, 1.0f * d.b, 0.5f * d.a}, "disabled");

  group.SetAlpha(0.0f);
  EXPECT_TRUE(Screen().empty()) << "an invisible group adds nothing";
}

}  // namespace
}  // namespace engine
