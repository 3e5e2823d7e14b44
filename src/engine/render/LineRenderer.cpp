/*
 * Turns lists of points into one Polyline command per renderer, with a colour and a width for each
 * point. LineRenderer spreads them by distance along the line, TrailRenderer by the age of each
 * point. A trail's LateUpdate expires and records points, and its Draw only reads them. Neither
 * submits anything with fewer than two points.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Fraction of the total length reached at each point.
std::vector<float> LengthFractions(const std::vector<Vector2>& pts) {
  std::vector<float> f(pts.size(), 0.0f);
  float total = 0.0f;
  for (size_t i = 1; i < pts.size(); ++i) {
    total += Vector2::Distance(pts[i - 1], pts[i]);
    f[i] = total;
  }
  // Points at distances 0, 1 and 4 give 0, 0.25 and 1. If all points coincide there is no length
  // to divide by, so the index is used instead: three points give 0, 0.5 and 1.
  for (size_t i = 0; i < f.size(); ++i) f[i] = total > 0.0f ? f[i] / total : static_cast<float>(i) / std::max<size_t>(f.size() - 1, 1);
  return f;
}

}  // namespace

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogWarning("LineRenderer on '" + name() + "': position " + std::to_string(index) + " is out of range (" +
                      std::to_string(positionCount()) + " points)");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::Draw(DrawList& list) {
  if (positions_.size() < 2) return;
  Polyline line;
  line.loop = loop;
  line.points.reserve(positions_.size());
  for (const auto& p : positions_) line.points.push_back(useWorldSpace ? Vector2(p) : Vector2(transform().TransformPoint(p)));
  // Measured on the transformed 2D points, so scale counts and z does not. The closing segment of
  // a loop is not part of the length.
  std::vector<float> f = LengthFractions(line.points);
  line.colors.clear();
  line.widths.clear();
  for (float t : f) {
    line.colors.push_back(colorGradient.Evaluate(t));
    line.widths.push_back(Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier);
  }
  if (!texture.empty()) line.texture = &Sprite::Find(texture);
  line.textureMode = textureMode;
  Submit(list, std::move(line));
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  // Runs before the emitting check, so a trail that has stopped emitting still shrinks away.
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
  if (!emitting) return;
  Vector2 here = transform().position();
  // Distance is taken from the last recorded point, not the last frame, so slow movement adds up:
  // at 0.04 per frame with a minimum of 0.1, a point is recorded on the third frame.
  if (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::Draw(DrawList& list) {
  Vector2 head = transform().position();
  const double now = Time::timeAsDouble();
  Polyline line;
  line.colors.clear();
  line.widths.clear();
  auto add = [&](Vector2 p, double born) {
    float age = time > 0.0f ? Mathf::Clamp01(static_cast<float>((now - born) / time)) : 1.0f;
    line.points.push_back(p);
    line.colors.push_back(colorGradient.Evaluate(age));
    line.widths.push_back(Mathf::LerpUnclamped(startWidth, endWidth, age) * widthMultiplier);
  };
  // Head first, so the start of the gradient and width is at the object.
  if (emitting) add(head, now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // The newest recorded point often lies exactly under the head; skipping it avoids a segment of
    // no length.
    if (!line.points.empty() && Vector2::Distance(line.points.back(), it->position) < 1e-5f) continue;
    add(it->position, it->born);
  }
  if (line.points.size() < 2) return;
  if (!texture.empty()) line.texture = &Sprite::Find(texture);
  Submit(list, std::move(line));
}

}  // namespace engine
