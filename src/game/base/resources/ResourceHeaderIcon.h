#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Base {

// One counter of the base camp's header: the amount, the last change fading out beside it,
// and the icon, which pulses when the amount changes. Animations run in scaled frame time.
class ResourceHeaderIcon final : public engine::Component {
 public:
  static constexpr float kFadeTime = 2.0f;      // seconds the change label fades over
  static constexpr float kPulseDelay = 0.9f;    // seconds before the icon pulses
  static constexpr float kPulseSpeed = 5.0f;    // of the pulse's half, per second
  static constexpr float kPulseGrowth = 0.2f;   // of the icon's size at the pulse's top

  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> gainedAmount;
  engine::Ref<engine::RectTransform> icon;

  // Shown only from an amount of 1 on, with the amount's resource text.
  void SetAmount(float amount);
  // Shows a change beside a shown counter ("+" for a gain) and pulses the icon; running
  // animations start over.
  void ChangeAmount(float amount);
  bool shown() const;

 private:
  engine::Routine Fade();
  engine::Routine Pulse();
};

}  // namespace Base
