/*
 * Keeps hover, press and interactable flags and turns them into one state that picks the tint of
 * the target graphic. The pointer handlers change a flag and then call RefreshTint, which works
 * the state out afresh, so a change in a canvas group above shows without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) {
    if (auto* g = GetComponent<Graphic>()) targetGraphic = Ref<Graphic>(g);
  }
  RefreshTint();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Drops a held press, so enabling the widget again does not show it as pressed.
  if (!on) pressed_ = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::RefreshTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  switch (currentState()) {
    case State::Normal: g->SetTint(colors.normalColor); break;
    case State::Highlighted: g->SetTint(colors.highlightedColor); break;
    case State::Pressed: g->SetTint(colors.pressedColor); break;
    case State::Disabled: g->SetTint(colors.disabledColor); break;
  }
}

void Selectable::OnDisable() {
  // Forgotten here so that no stale hover or press remains when the component is enabled again.
  hovered_ = pressed_ = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

}  // namespace engine
