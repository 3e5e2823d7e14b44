#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

struct VignetteSettings;

// The view of the world one frame shows.
struct CameraView {
  Vector2 center;
  float orthographicSize = 5.0f;
  float aspect = 16.0f / 9.0f;
  int width = 1920;
  int height = 1080;
  Color clearColor = Color::black();

  // Pixels per world unit across and up.
  float scaleX() const { return static_cast<float>(width) / (2.0f * orthographicSize * aspect); }
  float scaleY() const { return static_cast<float>(height) / (2.0f * orthographicSize); }
  Vector2 ToPixels(Vector2 world) const {
    return {(world.x - center.x) * scaleX() + width * 0.5f, (world.y - center.y) * scaleY() + height * 0.5f};
  }
};

// Puts a sorted list into one frame: world commands mapped to pixels (those wholly outside
// the view dropped), the vignette when one is given, then the screen commands. Clips left
// open at the end of a pass are closed there; a PopClip without a PushClip is dropped.
RenderFrame MapFrame(const DrawList& sorted, const CameraView& view, const VignetteSettings* vignette);

// One command moved from world units to pixels.
DrawCommand MapToPixels(const DrawCommand& command, const CameraView& view);

}  // namespace engine
