#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

// The player's look: plays the hero's animation states on the engine animator of the
// same object. A static animator plays nothing.
class PlayerAnimator final : public engine::Component {
 public:
  engine::Ref<engine::Animator> ar;
  bool isStatic = false;

  // Nothing while static, without an animator or controller, or for a state the
  // controller lacks.
  void Play(std::string_view id);
  // Hands out the current animation set and puts `newAnim` in its place.
  void SetAnimator(const engine::AnimatorController* newAnim, const engine::AnimatorController*& oldAnim);
  void SetAnimationController(const engine::AnimatorController* controller, bool staticLook);
  // By asset name ("Heroes/Bob"); an unknown name leaves the animator without a set.
  void SetAnimationController(std::string_view controllerName, bool staticLook);

  void Awake() override;
};
