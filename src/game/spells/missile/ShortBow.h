#pragma once
#include "engine/math/Vector2.h"
#include "game/spells/missile/StraightMissile.h"

// An arrow of Brasse's short bow: flies straight like the Arrow's, hits up to `piercing`
// enemies. Unlike every other spell object its enabling announces nothing, so the bow's own
// arrows never set the bow off again.
class ShortBow final : public StraightMissile<ShortBow> {
 public:
  int piercing = 0;
  engine::Vector2 scale{1.0f, 1.0f};  // the template's, kept at creation

  void Init(int piercing, float damage, float speed, float size, OnRemove onDestroy);
  void OnHit(SpellHitData& hit) override;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
