#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs its listeners when clicked (press and release over it) while interactable.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // A click from code, with the same checks as a pointer click.
  void Press();
};

}  // namespace engine
