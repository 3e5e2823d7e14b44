/*
 * Turns a sorted draw list into a frame whose coordinates are all pixels. World commands are
 * tested against the view, converted one by one and appended; the vignette goes over them, and the
 * screen commands follow unchanged because they are in pixels already. Both passes run through
 * AppendPass, which balances the clips, so a clip opened in the world pass cannot reach the
 * vignette or the interface.
 */
#include "engine/render/FrameMapping.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/render/Vignette.h"

namespace engine {

namespace {

Vector2 ScaleSize(Vector2 s, const CameraView& v) { return {s.x * v.scaleX(), s.y * v.scaleY()}; }

// A generous bound of a command in world units, for dropping what the view cannot show.
bool MaybeVisible(const DrawCommand& c, const Rect& view) {
  auto test = [&](Vector2 center, Vector2 size) {
    // The farthest corner of a rotated square is about 0.71 of its side from the centre, so 0.75
    // of the longer side is enough: a 4 x 4 quad reaches 2.83 and is tested with 3.
    float r = 0.75f * std::max(std::fabs(size.x), std::fabs(size.y));  // covers any rotation
    return center.x + r >= view.x && center.x - r <= view.x + view.width && center.y + r >= view.y &&
           center.y - r <= view.y + view.height;
  };
  if (auto* q = std::get_if<SpriteQuad>(&c)) return test(q->center, q->size);
  if (auto* s = std::get_if<Shape>(&c)) return test(s->center, s->size);
  // The other kinds are kept untested. For clips this is essential: dropping one half of a pair
  // would upset the balance AppendPass keeps.
  return true;
}

}  // namespace

DrawCommand MapToPixels(const DrawCommand& command, const CameraView& v) {
  const float sy = v.scaleY();
  return std::visit(
      [&](const auto& c) -> DrawCommand {
        using T = std::decay_t<decltype(c)>;
        // Works on a copy, so whatever is not converted below, such as rotation, colours and
        // texture, carries over unchanged.
        T out = c;
        if constexpr (std::is_same_v<T, SpriteQuad> || std::is_same_v<T, Shape>) {
          out.center = v.ToPixels(c.center);
          out.size = ScaleSize(c.size, v);
          // Outline, line and text sizes are single numbers and use the vertical scale: at 1080
          // pixels and size 5 that is 108 pixels per unit, so 0.1 becomes 10.8.
          if constexpr (std::is_same_v<T, Shape>) out.outlineWidth = c.outlineWidth * sy;
        } else if constexpr (std::is_same_v<T, Polyline>) {
          for (auto& p : out.points) p = v.ToPixels(p);
          for (auto& w : out.widths) w *= sy;
        } else if constexpr (std::is_same_v<T, TextRun>) {
          out.position = v.ToPixels(c.position);
          out.size = c.size * sy;
        } else if constexpr (std::is_same_v<T, Mesh>) {
          for (auto& vert : out.vertices) vert.position = v.ToPixels(vert.position);
        } else if constexpr (std::is_same_v<T, PushClip>) {
          Vector2 a = v.ToPixels(c.rect.min()), b = v.ToPixels(c.rect.max());
          out.rect = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        }
        return out;
      },
      command);
}

namespace {

// Appends one pass, keeping push and pop balanced.
template <typename Map>
void AppendPass(RenderFrame& frame, const std::vector<DrawList::Item>& items, Map&& map) {
  int depth = 0;
  for (const auto& item : items) {
    if (std::holds_alternative<PopClip>(item.command)) {
      if (depth == 0) continue;
      --depth;
    } else if (std::holds_alternative<PushClip>(item.command)) {
      ++depth;
    }
    map(item.command);
  }
  // Closes what is still open, so that the clip does not run on into the commands appended after
  // this pass.
  for (; depth > 0; --depth) frame.commands.emplace_back(PopClip{});
}

}  // namespace

RenderFrame MapFrame(const DrawList& sorted, const CameraView& view, const VignetteSettings* vignette) {
  RenderFrame frame;
  frame.width = view.width;
  frame.height = view.height;
  frame.clearColor = view.clearColor;
  frame.commands.reserve(sorted.world().size() + sorted.screen().size() + 1);

  const float halfW = view.orthographicSize * view.aspect, halfH = view.orthographicSize;
  const Rect worldView{view.center.x - halfW, view.center.y - halfH, 2 * halfW, 2 * halfH};
  AppendPass(frame, sorted.world(), [&](const DrawCommand& c) {
    if (MaybeVisible(c, worldView)) frame.commands.push_back(MapToPixels(c, view));
  });
  if (vignette && vignette->intensity > 0.0f && vignette->color.a > 0.0f) {
    frame.commands.emplace_back(Vignette::BuildMesh(*vignette, view.width, view.height));
  }
  // Taken after the vignette, so the count includes it along with the world commands.
  frame.worldCommands = frame.commands.size();
  AppendPass(frame, sorted.screen(), [&](const DrawCommand& c) { frame.commands.push_back(c); });
  return frame;
}

}  // namespace engine
