/*
 * Turns one outline into convex counter-clockwise pieces in a fixed order of passes.
 * DecomposeConvex rejects non-finite input, cleans the points, checks that no edges cross, forces
 * counter-clockwise winding, cuts triangles and merges them back into larger pieces. Between
 * triangulation and output the pieces are lists of indices into the cleaned points, so shared
 * edges can be matched exactly by index and that point list must not change meanwhile. Each pass
 * relies on what the earlier ones established.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A distance in the polygon's own units: points closer than this count as one. Squared, it serves
// as the tolerance for cross products.
constexpr float kWeld = 1e-4f;

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Drops repeated points and points on the line of their neighbours until none is left.
std::vector<Vector2> Clean(std::span<const Vector2> in) {
  std::vector<Vector2> pts(in.begin(), in.end());
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vector2 prev = pts[(i + pts.size() - 1) % pts.size()];
      Vector2 cur = pts[i];
      Vector2 next = pts[(i + 1) % pts.size()];
      float span = (next - prev).magnitude();
      // Compares squared lengths, which avoids a square root.
      bool repeated = (cur - prev).sqrMagnitude() < kWeld * kWeld;
      // Collinear within a tolerance relative to the neighbours' distance.
      bool straight = std::fabs(Cross(prev, cur, next)) <= kWeld * std::max(span, kWeld) &&
                      Vector2::Dot(cur - prev, next - cur) >= 0.0f;
      if (repeated || straight) {
        // Removing a point gives its neighbours new neighbours, so a pass that removed anything is
        // followed by another.
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Looks at the same slot again, which now holds the next point. At index 0 the unsigned
        // value wraps and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  return pts;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  // A proper crossing: each segment's ends lie strictly on opposite sides of the other's line. A
  // zero means an end is on the line, which the test below settles.
  if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0) return true;
  // Touching counts as crossing for non-adjacent edges: the outline would pinch.
  auto on = [](Vector2 p, Vector2 q, Vector2 r) {
    return std::fabs(Cross(p, q, r)) <= kWeld * kWeld && std::min(p.x, q.x) - kWeld <= r.x &&
           r.x <= std::max(p.x, q.x) + kWeld && std::min(p.y, q.y) - kWeld <= r.y && r.y <= std::max(p.y, q.y) + kWeld;
  };
  return on(c, d, a) || on(c, d, b) || on(a, b, c) || on(a, b, d);
}

bool IsSimple(const std::vector<Vector2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      // The second condition covers the closing edge, which meets edge 0 at point 0. In a triangle
      // every pair is skipped.
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  }
  return true;
}

// Expects a, b, c counter-clockwise. A point on the border counts as inside, so a corner merely
// touching a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping on a counter-clockwise simple polygon: triangles as index triples.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& p) {
  // The corners not yet clipped, in outline order. Each turn removes one, so n points (at least 3)
  // give n - 2 triangles.
  std::vector<int> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  std::vector<std::vector<int>> tris;
  while (idx.size() > 3) {
    const size_t n = idx.size();
    size_t ear = n;
    float bestCross = -1.0f;
    for (size_t i = 0; i < n && ear == n; ++i) {
      int a = idx[(i + n - 1) % n], b = idx[i], c = idx[(i + 1) % n];
      float cr = Cross(p[a], p[b], p[c]);
      // A reflex or flat corner cannot be an ear.
      if (cr <= 0.0f) continue;
      bestCross = std::max(bestCross, cr);
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        int q = idx[k];
        if (q == a || q == b || q == c) continue;
        if (InTriangle(p[q], p[a], p[b], p[c])) empty = false;
      }
      if (empty) ear = i;
    }
    if (ear == n) {
      // Rounding left no clean ear: clip the sharpest convex corner so the loop ends.
      for (size_t i = 0; i < n; ++i) {
        if (Cross(p[idx[(i + n - 1) % n]], p[idx[i]], p[idx[(i + 1) % n]]) == bestCross) ear = i;
      }
      // With no match, corner 0 is taken, so the erase below has a valid index.
      if (ear == n) ear = 0;
    }
    tris.push_back({idx[(ear + n - 1) % n], idx[ear], idx[(ear + 1) % n]});
    idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  tris.push_back(idx);
  return tris;
}

bool IsConvex(const std::vector<int>& poly, const std::vector<Vector2>& p) {
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    // The small negative allowance lets straight corners through; they are removed when the piece
    // is cleaned at the end.
    if (Cross(p[poly[i]], p[poly[(i + 1) % n]], p[poly[(i + 2) % n]]) < -kWeld * kWeld) return false;
  }
  return true;
}

// Joins `a` and `b` across a shared edge, or returns an empty list when they share none.
std::vector<int> Join(const std::vector<int>& a, const std::vector<int>& b) {
  const size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    int u = a[i], v = a[(i + 1) % na];
    for (size_t k = 0; k < nb; ++k) {
      // Both pieces run counter-clockwise, so a shared edge appears as u, v in one and v, u in the
      // other. For {0,1,2} and {0,2,3} the edge is 2-0 and the result is {0,1,2,3}.
      if (b[k] != v || b[(k + 1) % nb] != u) continue;
      std::vector<int> out;
      for (size_t s = 0; s < na; ++s) out.push_back(a[(i + 1 + s) % na]);  // v ... u
      for (size_t s = 2; s < nb; ++s) out.push_back(b[(k + s) % nb]);      // after u, before v
      return out;
    }
  }
  return {};
}

// Hertel-Mehlhorn: merge neighbouring pieces while the union stays convex and small enough.
void MergePieces(std::vector<std::vector<int>>& pieces, const std::vector<Vector2>& p, int maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        // The two shared corners would be counted twice: two triangles join into 3 + 3 - 2 = 4
        // points. With a limit of 3 nothing merges.
        if (pieces[i].size() + pieces[j].size() - 2 > static_cast<size_t>(maxVertices)) continue;
        std::vector<int> joined = Join(pieces[i], pieces[j]);
        if (joined.empty() || !IsConvex(joined, p)) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        // Ends both loops and restarts the search, since the erase shifted the later indices.
        merged = true;
      }
    }
  }
}

}  // namespace

// Shoelace sum over the edges, including the closing one. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 0 + 1 + 1 + 0 = 2; an empty list gives 0.
float SignedArea2(std::span<const Vector2> polygon) {
  float a = 0.0f;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> polygon, int maxVertices,
                                                  std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return std::vector<std::vector<Vector2>>{};
  };
  // Must come first: comparisons with NaN are false, so the later tests could not be relied on.
  for (Vector2 v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return fail("a point is not a finite number");
  }
  // Has to precede the crossing test, where a repeated point would make the edges on either side
  // of it touch without being neighbours.
  std::vector<Vector2> pts = Clean(polygon);
  if (pts.size() < 3) return fail("fewer than three distinct corners");
  if (!IsSimple(pts)) return fail("its edges cross");
  // Ear clipping accepts only left turns as ears, so a clockwise outline is reversed before any
  // index into it is made.
  if (SignedArea2(pts) < 0.0f) std::reverse(pts.begin(), pts.end());

  std::vector<std::vector<int>> pieces = Triangulate(pts);
  MergePieces(pieces, pts, std::max(3, maxVertices));

  std::vector<std::vector<Vector2>> out;
  out.reserve(pieces.size());
  for (const auto& piece : pieces) {
    std::vector<Vector2> poly;
    poly.reserve(piece.size());
    for (int i : piece) poly.push_back(pts[static_cast<size_t>(i)]);
    // Merging can leave a corner on a straight line; such points go, and a piece reduced below
    // three points is left out.
    poly = Clean(poly);
    if (poly.size() >= 3) out.push_back(std::move(poly));
  }
  if (error) error->clear();
  return out;
}

}  // namespace engine
