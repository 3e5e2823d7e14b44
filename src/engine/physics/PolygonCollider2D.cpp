/*
 * Keeps polygon outlines together with the convex pieces they split into. The split is made when a
 * path is set, so BuildShapes only has to offset and scale stored pieces. Setters end in
 * GeometryChanged once points and pieces match.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/physics/PolygonDecomposition.h"

namespace engine {

namespace {
// Also the size of the buffer in BuildShapes, so no piece may have more vertices.
constexpr int kMaxPieceVertices = 8;  // Box2D's b2_maxPolygonVertices
const std::vector<Vector2> kNoPath;
}  // namespace

PolygonCollider2D::PolygonCollider2D() {
  const Vector2 square[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  paths_.resize(1);
  paths_[0].points.assign(std::begin(square), std::end(square));
  // The default square is convex already, so it serves as its own single piece.
  paths_[0].pieces.push_back(paths_[0].points);
}

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 0) {
    Debug::LogError("PolygonCollider2D on '" + name() + "': path count must be >= 0");
    return;
  }
  // Added paths are empty and contribute no shape until SetPath fills them; shrinking drops the
  // last ones.
  paths_.resize(static_cast<size_t>(count));
  GeometryChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return kNoPath;
  return paths_[static_cast<size_t>(index)].points;
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
  if (index < 0 || index >= pathCount()) {
    Debug::LogError("PolygonCollider2D on '" + name() + "': path " + std::to_string(index) + " does not exist (" +
                    std::to_string(pathCount()) + " paths)");
    return;
  }
  Path& path = paths_[static_cast<size_t>(index)];
  path.points.assign(points.begin(), points.end());
  Decompose(path, index);
  GeometryChanged();
}

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
  // Ensures that index 0 exists, even after SetPathCount(0), and drops any further paths.
  paths_.resize(1);
  SetPath(0, points);
}

void PolygonCollider2D::Decompose(Path& path, int index) const {
  std::string error;
  path.pieces = DecomposeConvex(path.points, kMaxPieceVertices, &error);
  // A failed split leaves the new points stored but no pieces, so the path adds no shape.
  if (path.pieces.empty()) {
    Debug::LogError("PolygonCollider2D on '" + name() + "': path " + std::to_string(index) +
                    " has no shape: " + error);
  }
}

void PolygonCollider2D::BuildShapes(Vector2 scale, ColliderGeometry& out) const {
  Vector2 scaled[kMaxPieceVertices];
  for (const Path& path : paths_) {
    for (const auto& piece : path.pieces) {
      size_t n = 0;
      // The offset is scaled too: 0.5 with offset 1 and scale 2 gives 3.
      for (Vector2 p : piece) scaled[n++] = Vector2::Scale(p + offset(), scale);
      out.ConvexPolygon(std::span<const Vector2>(scaled, n));
    }
  }
}

}  // namespace engine
