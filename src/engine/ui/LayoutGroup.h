#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

namespace engine {

// Order-sensitive hash of everything a layout depends on; a change means "rebuild".
class LayoutHasher {
 public:
  void Add(uint64_t v) { h_ = (h_ ^ v) * 1099511628211ull; }
  void Add(float v);
  void Add(Vector2 v) {
    Add(v.x);
    Add(v.y);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

// Base of the components that place their children. The children it places are the active
// child objects with a rectangle that do not ignore layout, in sibling order. A group also
// offers its children's combined sizes to the group above it.
//
// Layouts rebuild before drawing whenever one of their inputs changed (children, their
// sizes, the group's settings or rectangle), and at once through
// LayoutRebuilder::ForceRebuildLayoutImmediate. Between rebuilds, placed children may be
// moved freely (a tween); the next rebuild puts them back.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  void OnDisable() override;
  // Adds every input of this group's placement.
  virtual void HashInputs(LayoutHasher& h) const;

 protected:
  RectTransform& rect() const { return RectTransform::Of(gameObject()); }
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Where content of `requiredSpaceWithoutPadding` starts on `axis` under the alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places a child measured from the left (axis 0) or top (axis 1) edge of this rectangle.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  // Marks what this group sets on a child; every child marked before is released first by
  // ReleaseDriven.
  void Drive(RectTransform& child, uint32_t properties);
  void ReleaseDriven();

 private:
  friend class LayoutRebuilder;
  std::vector<RectTransform*> rectChildren_;
  std::vector<Ref<RectTransform>> driven_;
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
  uint64_t lastInputs_ = 0;
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With control of a
// size the group sets the children's sizes from their minimum, preferred and flexible
// sizes; force-expand makes every child take a share of spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

  void HashInputs(LayoutHasher& h) const override;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in cells of `cellSize`, filled row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }
  void HashInputs(LayoutHasher& h) const override;

 private:
  void SetCellsAlongAxis(int axis);
};

class GameObject;

// Runs layouts: sizes are gathered children first, then set parents first, widths before
// heights, so text that wraps can grow in height after its width is known.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Engine side: rebuilds, below `root`, each outermost layout whose inputs changed.
  static void RebuildChanged(GameObject& root);

 private:
  static void RebuildRoots(GameObject& go);
};

}  // namespace engine
