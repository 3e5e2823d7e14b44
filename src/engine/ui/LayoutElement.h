#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTransform;

// Sizes an element offers to the layout group above it. A value below 0 means "no opinion".
// When several components of one object answer, the highest priority with an opinion wins,
// and among equals the largest value.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Layout groups gather their children's sizes here (children first).
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1.0f; }
  virtual float preferredWidth() const { return -1.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return -1.0f; }
  virtual float preferredHeight() const { return -1.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
};

// Sets the rectangles of children (or of itself): widths first, then heights.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// An author's override of the sizes above, and a way to keep an element out of layouts.
class LayoutElement final : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1.0f;
  float minHeightValue = -1.0f;
  float preferredWidthValue = -1.0f;
  float preferredHeightValue = -1.0f;
  float flexibleWidthValue = -1.0f;
  float flexibleHeightValue = -1.0f;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
};

// The sizes an object offers, read from all its enabled layout elements (0 without any).
struct LayoutUtility {
  static float GetMinSize(const RectTransform& rt, Axis axis);
  // Never below the minimum size.
  static float GetPreferredSize(const RectTransform& rt, Axis axis);
  static float GetFlexibleSize(const RectTransform& rt, Axis axis);
  static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace engine
