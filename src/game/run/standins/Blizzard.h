#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Stand-in for the frost cloud an orbital body carries until the frost spells are built:
// shown and hidden with its object.
class Blizzard final : public engine::Component {
 public:
  void SetActive(bool on) { gameObject().SetActive(on); }
};
