/*
 * Arms a pooled arrow for each flight and spends one `piercing` per OnHit until the trigger
 * handler ends the flight.
 */
#include "game/spells/missile/Arrow.h"

#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

void Arrow::Init(int pierce, float dmg, float spd, float size, OnRemove remove, bool final) {
  // Nothing here restores the normal sprite; that holds because ArrowBase never clears its own
  // `final`.
  if (final && sr) sr->SetSprite(finalSprite);
  piercing = pierce;
  transform().SetLocalScale({kScale * size, kScale * size, 0.0f});
  Setup();
  Arm(dmg, spd, std::move(remove));
}

void Arrow::OnHit(SpellHitData& hit) {
  SpellEventHandler::OnHit(hit);
  --piercing;
}

void Arrow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!TouchesEnemy(other)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
  // Tested after the damage, so even an arrow armed with 0 hits one enemy.
  if (piercing <= 0) Destroy();
}
