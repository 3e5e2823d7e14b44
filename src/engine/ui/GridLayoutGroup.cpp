/*
 * Lays children out in equal cells, filling rows or columns from a chosen corner. The horizontal
 * input step gathers the children and offers a width; the vertical one counts rows, which for a
 * flexible grid depends on the width the rectangle has by then, so widths must be settled first.
 * `SetCellsAlongAxis` then sizes the cells in its pass for axis 0 and places them on both axes in
 * its pass for axis 1.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
// Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 need 3 lines.
int CeilDiv(int n, int d) { return d <= 0 ? n : (n + d - 1) / d; }
}  // namespace

void GridLayoutGroup::HashInputs(LayoutHasher& h) const {
  LayoutGroup::HashInputs(h);
  // The three enums are packed into separate bits: the corner in bits 0 and 1, the axis in bit 2,
  // the constraint from bit 3 up.
  h.Add(static_cast<uint64_t>(startCorner) | static_cast<uint64_t>(startAxis) << 2 |
        static_cast<uint64_t>(constraint) << 3);
  h.Add(cellSize);
  h.Add(spacing);
  h.Add(static_cast<uint64_t>(constraintCount));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  const int count = std::max(constraintCount, 1);
  int minColumns = 1, preferredColumns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = count;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, count);
  } else {
    // A flexible grid prefers a near-square shape: 5 children ask for 3 columns, while one column
    // stays the minimum.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  auto width = [&](int columns) {
    return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  const int count = std::max(constraintCount, 1);
  int minRows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, count);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = count;
  } else {
    const float width = rect().rect().width;
    // One gap is added because k cells need only k - 1 gaps, and the 0.001 keeps an exact fit from
    // losing a column to rounding: a width of 320 without padding, cells of 100 and gaps of 10
    // give 330.001 / 110, so 3.
    const int perRow = std::max(
        1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    minRows = CeilDiv(n, perRow);
  }
  const float height = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first; positions follow in the vertical pass, once both are known.
    for (RectTransform* child : children) {
      Drive(*child, kDrivenAnchors | kDrivenAnchoredPosition | kDrivenSizeDelta);
      child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  const Vector2 size = rect().rect().size();
  const int count = std::max(constraintCount, 1);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    if (n > cellsX) cellsY = CeilDiv(n, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    if (n > cellsY) cellsX = CeilDiv(n, cellsY);
  } else {
    auto fit = [](float space, float pad, float cell, float gap) {
      if (cell + gap <= 0.0f) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    cellsX = fit(size.x, padding.horizontal(), cellSize.x, spacing.x);
    cellsY = fit(size.y, padding.vertical(), cellSize.y, spacing.y);
  }
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Only the cells in use count for alignment: 3 children with room for 5 columns are aligned as
    // a block of 3.
    actualX = Mathf::Clamp(cellsX, 1, std::max(n, 1));
    actualY = Mathf::Clamp(cellsY, 1, std::max(CeilDiv(n, perMainAxis), 1));
  } else {
    perMainAxis = cellsY;
    actualY = Mathf::Clamp(cellsY, 1, std::max(n, 1));
    actualX = Mathf::Clamp(cellsX, 1, std::max(CeilDiv(n, perMainAxis), 1));
  }
  const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirroring stays within the used block: in rows of 3, child 3 is at x 0, y 1, and a
    // right-hand corner moves it to x 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x),
                      cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y),
                      cellSize.y);
  }
}

}  // namespace engine
