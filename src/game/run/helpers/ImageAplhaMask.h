#pragma once
#include "engine/core/Component.h"

// Makes the image on its object take touches only where it is drawn: parts of its picture
// with an alpha below kThreshold let touches through, so an irregular button reacts only on
// its shape. Disabled, the whole rectangle takes touches again.
class ImageAplhaMask final : public engine::Component {
 public:
  static constexpr float kThreshold = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
};
