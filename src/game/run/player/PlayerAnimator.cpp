/*
 * Puts guards in front of the engine animator, so callers such as the movement code can request a
 * state at every physics step without checking what the current controller offers.
 */
#include "game/run/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"

void PlayerAnimator::Awake() {
  if (!ar) ar = GetComponent<engine::Animator>();
}

void PlayerAnimator::Play(std::string_view id) {
  engine::Animator* a = ar.get();
  if (isStatic || !a || !a->runtimeAnimatorController()) return;
  if (!a->HasState(0, id)) return;
  a->Play(id);
}

void PlayerAnimator::SetAnimator(const engine::AnimatorController* newAnim,
                                 const engine::AnimatorController*& oldAnim) {
  engine::Animator* a = ar.get();
  // Read before the swap, and null without an animator. `newAnim` is a copy of the pointer, so a
  // caller may pass one variable for both. isStatic stays as it was.
  oldAnim = a ? a->runtimeAnimatorController() : nullptr;
  if (a) a->SetController(newAnim);
}

void PlayerAnimator::SetAnimationController(const engine::AnimatorController* controller, bool staticLook) {
  isStatic = staticLook;
  if (engine::Animator* a = ar.get()) a->SetController(controller);
}

void PlayerAnimator::SetAnimationController(std::string_view controllerName, bool staticLook) {
  isStatic = staticLook;
  if (engine::Animator* a = ar.get()) a->SetController(controllerName);
}
