#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole interface subtree. Groups combine down the hierarchy (alphas
// multiply, flags must all allow) until a group with `ignoreParentGroups`.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined values for an object, from its own groups and those above it.
  static float AlphaAt(const GameObject& go);
  static bool InteractableAt(const GameObject& go);
  static bool BlocksRaycastsAt(const GameObject& go);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
