#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

// An arrow at the screen's edge pointing at the most important thing out of view: a boss
// first, else the magnet and chicken pickups in the order they appeared. It sits on the HUD's
// canvas; positions are screen pixels.
class InterestArrow final : public Published<InterestArrow> {
 public:
  // Keeps the arrow clear of the HUD's bars at the top and the screen's corners.
  static constexpr float kSideMargin = 100.0f;
  static constexpr float kBottomMargin = 150.0f;
  static constexpr float kTopMargin = 200.0f;
  // In the tutorial run the arrow hangs this far above a target in view.
  static constexpr float kAboveTarget = 300.0f;

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::RectTransform> arrow;
  // The first entry is the one shown.
  std::vector<engine::Ref<engine::Transform>> targets;

  static void AddToList(engine::Transform& target, bool addToTheFront);

  void Start() override;
  void Update() override;

 private:
  void ShowArrow(bool shown);
};
