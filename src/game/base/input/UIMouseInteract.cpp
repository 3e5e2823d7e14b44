/*
 * Passes a click on to onClick unless MouseInfo marks a pan.
 */
#include "game/base/input/UIMouseInteract.h"

#include "game/base/input/MouseInfo.h"

void UIMouseInteract::OnPointerClick(engine::PointerEventData&) {
  if (MouseInfo::isDragging) return;
  onClick.Invoke();
}
