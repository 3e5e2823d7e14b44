#pragma once
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"

// Turns taps on a world object (a building, a tile) into `onClick`; a touch that was a pan
// is no tap.
class UIMouseInteract final : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Event<> onClick;

  void OnPointerClick(engine::PointerEventData& e) override;
};
