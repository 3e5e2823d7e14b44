#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A trigger area of the run scene that tells spell projectiles touching it to remove
// themselves (through ISpellDestroy); nothing else is affected.
class SpellDestroyer final : public engine::Component {
 public:
  // The default area: a trigger frame on the spell-destroyer layer, under `parent` (the
  // camera), just outside the registry's on-screen area, of thickness `thickness`.
  static SpellDestroyer& Create(engine::Transform* parent, engine::Vector2 inner, float thickness);

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
