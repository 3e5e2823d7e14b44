/*
 * Turns the collected canvas batches into draw commands, either in screen pixels or in world units
 * seen through a camera. DrawCanvases creates a BatchWriter for each batch, which fixes the
 * placement, sorting layer and order that its commands share. For a visible image or text the
 * writer sets the clip first, then emits a quad, rectangle, mesh or text runs. Points are computed
 * in the graphic's local coordinates, carried through its transform and mapped by Placement last.
 */
#include "engine/ui/UIDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine {

namespace {

// Where a canvas's pixels land: the same pixels for the screen pass, or the world points a
// camera shows there (an orthographic camera makes this a scale and an offset).
struct Placement {
  bool world = false;
  Vector2 origin;
  Vector2 perPixel{1.0f, 1.0f};

  // Probes pixel (0, 0) for the origin and one pixel along each axis for the scale. With an origin
  // of (-5, -3) and 0.01 units per pixel, pixel (200, 100) lands at (-3, -2).
  static Placement Through(const Camera& camera) {
    const Vector3 o = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 x = camera.ScreenToWorldPoint({1.0f, 0.0f, 0.0f});
    const Vector3 y = camera.ScreenToWorldPoint({0.0f, 1.0f, 0.0f});
    return {true, {o.x, o.y}, {x.x - o.x, y.y - o.y}};
  }
  Vector2 Point(Vector2 px) const { return origin + Vector2::Scale(px, perPixel); }
  Vector2 Size(Vector2 px) const { return Vector2::Scale(px, perPixel); }
  float Height(float px) const { return px * perPixel.y; }
  Rect Box(const Rect& px) const { return Rect::MinMax(Point(px.min()), Point(px.max())); }
};

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

class BatchWriter {
 public:
  BatchWriter(DrawList& list, Canvas& canvas) : list_(list) {
    const Camera* camera = canvas.rootCanvas().worldCamera.get();
    // When any of these tests fails, place_ keeps its identity mapping and Add sends the commands
    // to the screen pass.
    const bool cameraMode = canvas.effectiveRenderMode() == RenderMode::ScreenSpaceCamera && camera &&
                            camera->isActiveAndEnabled();
    order_ = canvas.effectiveSortingOrder();
    if (cameraMode) {
      place_ = Placement::Through(*camera);
      layer_ = SortingLayer::GetLayerValueFromName("UI");
    }
  }
  // Pops the clip left open by the last graphic, so it cannot reach into the next batch.
  ~BatchWriter() { SetClip(std::nullopt); }
  BatchWriter(const BatchWriter&) = delete;
  BatchWriter& operator=(const BatchWriter&) = delete;

  void Draw(const Graphic& g) {
    if (g.drawColor().a <= 0.0f) return;
    const Rect r = g.rectTransform().rect();
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      SetClip(RectMask2D::ClipRectFor(g.gameObject()));
      DrawImage(*image, r);
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
      SetClip(RectMask2D::ClipRectFor(g.gameObject()));
      DrawText(*text, r);
    }
  }

 private:
  void Add(DrawCommand command) {
    if (place_.world) list_.AddWorld(layer_, order_, std::move(command));
    else list_.AddScreen(order_, std::move(command));
  }

  // Consecutive graphics under the same masks share one clip.
  void SetClip(std::optional<Rect> clip) {
    if (clip == clip_) return;
    // The old clip is popped before the new one is pushed, so a writer has at most one open and
    // pushes and pops stay paired.
    if (clip_) Add(PopClip{});
    clip_ = clip;
    if (clip_) Add(PushClip{place_.Box(*clip_)});
  }

  void DrawImage(const Image& image, Rect r) {
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const Transform& t = image.transform();
    const Sprite* sprite = image.sprite.empty() ? nullptr : &Sprite::Find(image.sprite);
    // Everything below, including the corners computed by at(), uses this adjusted rectangle.
    if (sprite) r = image.PictureRect(r);
    const std::vector<Vector2> shape = image.VisibleShape();
    if (shape.size() < 3) return;
    // Takes a fraction of the rectangle, (0, 0) being its minimum corner and (1, 1) its maximum.
    auto at = [&](Vector2 f) {
      return place_.Point(XY(t.TransformPoint({r.x + f.x * r.width, r.y + f.y * r.height, 0.0f})));
    };
    const Color color = image.drawColor();
    const bool whole = image.type != Image::Type::Filled || image.fillAmount() >= 1.0f;
    // Tested before the whole case, because a sliced image also counts as whole. One whose sprite
    // is not sliced falls through to the plain quad.
    if (sprite && image.type == Image::Type::Sliced && sprite->sliced()) {
      DrawSliced(*sprite, r, at, color);
      return;
    }
    if (whole) {
      const Vector3 scale = t.lossyScale();
      // The size is kept positive; for sprites a negative scale is passed on as flipX or flipY
      // instead.
      const Vector2 size = place_.Size({std::fabs(r.width * scale.x), std::fabs(r.height * scale.y)});
      if (sprite) {
        SpriteQuad q;
        q.sprite = sprite;
        q.center = at({0.5f, 0.5f});
        q.size = size;
        q.rotation = t.rotation();
        q.color = color;
        q.flipX = scale.x < 0.0f;
        q.flipY = scale.y < 0.0f;
        Add(q);
      } else {
        Add(Shape{ShapeKind::Rectangle, at({0.5f, 0.5f}), size, t.rotation(), color});
      }
      return;
    }
    // A fan from the first point covers both the convex linear cuts and the radial fans.
    Mesh mesh;
    mesh.texture = sprite;
    // Texture v runs down while the rectangle's y runs up, hence 1 - f.y.
    auto vertex = [&](Vector2 f) { return Vertex{at(f), color, {f.x, 1.0f - f.y}}; };
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (size_t i = 1; i + 1 < shape.size(); ++i) {
      mesh.vertices.push_back(vertex(shape[0]));
      mesh.vertices.push_back(vertex(shape[i]));
      mesh.vertices.push_back(vertex(shape[i + 1]));
    }
    Add(std::move(mesh));
  }

  // Nine pieces: the corners at the sprite's own size (100 canvas units a sprite unit), the
  // edges stretched along, the middle both ways. Borders wider than the rectangle shrink
  // together so they still meet.
  template <typename At>
  void DrawSliced(const Sprite& sprite, const Rect& r, At&& at, Color color) {
    constexpr float kUnits = 100.0f;
    float left = sprite.slice[0] * kUnits, bottom = sprite.slice[1] * kUnits;
    float right = sprite.slice[2] * kUnits, top = sprite.slice[3] * kUnits;
    if (left + right > r.width) {
      // Borders of 30 and 50 in a width of 40 give k = 0.5, so they become 15 and 25. Both inner x
      // fractions are then 0.375 and the middle column has no width.
      const float k = r.width / (left + right);
      left *= k;
      right *= k;
    }
    if (bottom + top > r.height) {
      const float k = r.height / (bottom + top);
      bottom *= k;
      top *= k;
    }
    const float xs[4] = {0.0f, left / r.width, 1.0f - right / r.width, 1.0f};
    const float ys[4] = {0.0f, bottom / r.height, 1.0f - top / r.height, 1.0f};
    const Vector2 size = sprite.size;
    // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole part of
    // the sprite.
    const float us[4] = {0.0f, sprite.slice[0] / size.x, 1.0f - sprite.slice[2] / size.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - sprite.slice[1] / size.y, sprite.slice[3] / size.y, 0.0f};
    Mesh mesh;
    mesh.texture = &sprite;
    // The sprite's longer side in canvas units over the rectangle's longer side: 64 against 320
    // gives 0.2.
    mesh.textureDetail = std::max(size.x, size.y) * kUnits / std::max(r.width, r.height);
    auto vertex = [&](int i, int j) { return Vertex{at(Vector2{xs[i], ys[j]}), color, {us[i], vs[j]}}; };
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        // Skips columns and rows that the borders have squeezed to nothing.
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        // Two triangles per piece, sharing the diagonal from (0, 0) to (1, 1).
        for (const auto& [a, b] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 1}}) {
          mesh.vertices.push_back(vertex(i + a, j + b));
        }
      }
    }
    Add(std::move(mesh));
  }

  void DrawText(const Text& text, const Rect& r) {
    const Transform& t = text.transform();
    const float scale = std::fabs(t.lossyScale().y);
    const Color tint = text.tint();
    const float alpha = CanvasGroup::AlphaAt(text.gameObject());
    for (const TextLayoutLine& line : text.layout().lines) {
      // Layout depths run down from the rectangle's top; local y runs up.
      const float baseline = r.y + r.height - (line.top + line.ascent);
      for (const TextLayoutRun& run : line.runs) {
        if (run.text.empty()) continue;
        Color c = run.color * tint;
        // Group alpha is multiplied in here because the colour is built from the run and the tint,
        // not from drawColor().
        c.a *= alpha;
        if (c.a <= 0.0f) continue;
        TextRun out;
        out.text = run.text;
        out.position = place_.Point(XY(t.TransformPoint({r.x + run.x, baseline, 0.0f})));
        // The transform's scale has to be applied by hand, since only the position goes through
        // TransformPoint.
        out.size = place_.Height(run.fontSize * scale);
        out.color = c;
        out.bold = IsBold(run.style);
        out.italic = IsItalic(run.style);
        Add(std::move(out));
      }
    }
  }

  DrawList& list_;
  Placement place_;
  int layer_ = 0;
  int order_ = 0;
  std::optional<Rect> clip_;
};

}  // namespace

void DrawCanvases(DrawList& list) {
  for (const CanvasBatch& batch : CollectDrawOrder()) {
    // Scoped to the loop body, so each writer is destroyed before the next batch starts.
    BatchWriter writer(list, *batch.canvas);
    for (const Graphic* g : batch.graphics) writer.Draw(*g);
  }
}

}  // namespace engine
