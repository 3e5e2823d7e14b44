#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Cuts a simple polygon (either winding, convex or not) into convex pieces of at most
// `maxVertices` points each, counter-clockwise. Repeated and collinear points are dropped
// first. On a polygon with fewer than three distinct corners, or one whose edges cross,
// it returns no pieces and sets `error`.
std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> polygon, int maxVertices,
                                                  std::string* error = nullptr);

// Twice the signed area (positive for counter-clockwise).
float SignedArea2(std::span<const Vector2> polygon);

}  // namespace engine
