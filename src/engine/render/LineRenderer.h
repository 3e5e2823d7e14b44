#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through a list of points. Width and colour run from the first point to the last
// by the fraction of the length travelled. Points are world positions, or local to the
// transform when useWorldSpace is off.
class LineRenderer final : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // Out-of-range indexes are ignored (with a warning) / read as the origin.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Gradient colorGradient{Color::white()};
  std::string texture;  // sprite name; empty: plain colour
  LineTextureMode textureMode = LineTextureMode::Stretch;

  // Shorthand for a two-key gradient.
  void SetColors(Color start, Color end) { colorGradient = Gradient(start, end); }

  void Draw(DrawList& list) override;

 private:
  std::vector<Vector3> positions_;
};

// A fading strip behind a moving object: the transform's position is recorded each frame
// it has moved at least minVertexDistance, and each point lives `time` scaled seconds.
// Width and colour run from the head (start) to the oldest point (end) by age.
class TrailRenderer final : public Renderer {
 public:
  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  float widthMultiplier = 1.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  Gradient colorGradient{Color::white()};
  std::string texture;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void OnDisable() override { Clear(); }
  void LateUpdate() override;
  void Draw(DrawList& list) override;

 private:
  struct Point {
    Vector2 position;
    double born = 0.0;
  };
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
