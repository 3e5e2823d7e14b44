/*
 * Deals an icicle's damage in two stages around the hit: OnHit raises the damage against a frozen
 * enemy, and OnHitAfter then breaks the freeze or applies chill. No hit count is kept, so touching
 * an enemy never ends the flight here.
 */
#include "game/spells/missile/Icicle.h"

#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

namespace {

// Gives null when any link to the statuses is missing; both callers then treat the enemy as not
// frozen.
EnemyStatusManager* Statuses(const SpellHitData& hit) {
  EnemyStats* stats = hit.stats.get();
  return stats && stats->components ? stats->components->status.get() : nullptr;
}

}  // namespace

void Icicle::Init(float dmg, float spd, float size, int chill, OnRemove remove, bool final) {
  Arm(dmg, spd, std::move(remove));
  transform().SetLocalScale({size, size, size});
  chillApplied = chill;
  if (final) {
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
    if (ar) ar->SetController(finalAnimation);
  }
  Setup();
}

void Icicle::OnHit(SpellHitData& hit) {
  // Multiplies this hit only, so 20 damage becomes 200 here while the next enemy starts from 20
  // again.
  if (const EnemyStatusManager* s = Statuses(hit); s && s->IsFrozen()) hit.MultiplyDamage(kFrozenFactor);
  SpellEventHandler::OnHit(hit);
}

void Icicle::OnHitAfter(SpellHitData& hit) {
  if (EnemyStatusManager* s = Statuses(hit); s && s->IsFrozen()) {
    s->RemoveFreeze();
  } else {
    ExtentionMethods::ApplyChill(hit.stats.get(), chillApplied);
  }
  SpellEventHandler::OnHitAfter(hit);
}

void Icicle::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!TouchesEnemy(other)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
}
