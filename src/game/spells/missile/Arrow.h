#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/spells/missile/StraightMissile.h"

// The Arrow spell's projectile: flies along its own up axis, hits up to `piercing` enemies
// (at least one) and is handed back through `onRemove` once, when used up, when a clearing
// area takes it or at the end of its life. Times are in-game seconds.
class Arrow final : public StraightMissile<Arrow> {
 public:
  static constexpr float kScale = 1.5f;  // x the size factor

  int piercing = 0;
  std::string finalSprite;  // the final form's look
  engine::Ref<engine::SpriteRenderer> sr;

  // Arms the arrow for one flight; every per-flight field is set again.
  void Init(int piercing, float damage, float speed, float size, OnRemove onRemove, bool final);
  void OnHit(SpellHitData& hit) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
