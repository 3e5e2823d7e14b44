/*
 * Prepares a burning missile for flight and handles its hits: each touched enemy takes damage,
 * raised or not by the storm set bonus, and OnHitAfter adds the burn before passing the hit on to
 * the shared handlers.
 */
#include "game/spells/missile/BlazingVolley.h"

#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"

void BlazingVolley::Init(float dmg, float spd, float size, int piercing, int burn, OnRemove remove, bool hasFinal) {
  isDestroyed = false;
  if (hasFinal) {
    if (ar) ar->SetController(final);
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
  }
  // The offset follows the current rotation and is relative, so the caller must place and turn the
  // missile before Init.
  const engine::Vector2 up = transform().up();
  transform().Translate({up.x * kStartOffset, up.y * kStartOffset, 0.0f});
  Arm(dmg, spd, std::move(remove));
  pierceAmount = piercing;
  transform().SetLocalScale({size, size, 0.0f});
  burnApplied = burn;
  Setup();
}

void BlazingVolley::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyBurn(hit.stats.get(), burnApplied);
  SpellEventHandler::OnHitAfter(hit);
}

void BlazingVolley::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!TouchesEnemy(other)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  // Scales this hit only; `damage` stays as armed, so the factor never compounds across enemies.
  hit.MultiplyDamage(SetBonusStorm::FireStormFireDamageMod(hit.stats.get()));
  DealDamage(&hit);
  // Counted after the hit: 3 strikes three enemies, while 1 or 0 strikes one.
  if (--pierceAmount <= 0) Destroy();
}
