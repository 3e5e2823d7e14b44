#pragma once
#include "engine/ui/LayoutGroup.h"

// Places every child on an arc around the object: the first at StartAngle, each next one
// (MaxAngle - MinAngle) / (count - 1) degrees further, all at startfDistance +
// fDistancePerItem x count. It places them whenever it is enabled and whenever the layout
// asks for sizes; its set-layout passes do nothing.
class RadialLayoutGroup final : public engine::LayoutGroup {
 public:
  float startfDistance = 0.0f;
  float fDistancePerItem = 0.0f;
  float MinAngle = 0.0f;
  float MaxAngle = 0.0f;
  float StartAngle = 0.0f;

  void OnEnable() override { CalculateRadial(); }
  void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
  void CalculateLayoutInputVertical() override { CalculateRadial(); }
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  void HashInputs(engine::LayoutHasher& h) const override;

 private:
  void CalculateRadial();
};
