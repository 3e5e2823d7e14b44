#pragma once
// Backend-internal: the triangles of a polyline with per-point width and colour.
#include <SDL.h>

#include <functional>
#include <vector>

#include "backend/sdl/SdlGeometry.h"
#include "engine/render/DrawList.h"

namespace backend::sdl {

class StripBuilder {
 public:
  // `toScreen` maps the line's pixels (y up) to SDL's.
  StripBuilder(const engine::Polyline& line, const std::function<SDL_FPoint(engine::Vector2)>& toScreen);
  bool ok() const { return points_.size() >= 2; }
  // About how many pixels the texture spans, for picking its resolution.
  float lengthHint() const;
  // One quad per segment; joints are mitred (limited, so sharp turns do not spike).
  Triangles Build() const;

 private:
  struct Point {
    SDL_FPoint p;
    engine::Color color;
    float halfWidth;
    float distance;  // along the line from its start
  };
  void AddPoint(SDL_FPoint p, engine::Color c, float width);
  void SplitAtTiles(float tile);

  std::vector<Point> points_;
  bool loop_ = false;
  engine::LineTextureMode mode_ = engine::LineTextureMode::Stretch;
  float tile_ = 1.0f;
};

}  // namespace backend::sdl
