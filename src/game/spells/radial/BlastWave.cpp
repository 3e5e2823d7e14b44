/*
 * Deals one burst of damage around its own position and then only waits to be removed. Init stores
 * the values and starts Blast, which goes once through the colliders in range. Damage goes through
 * the base class's Hit, and the two overrides add the status effects: OnHit the weak spot,
 * OnHitAfter the burning.
 */
#include "game/spells/radial/BlastWave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"

void BlastWave::Init(float dmg, float size, bool withDebuff, bool withScorch) {
  debuff = withDebuff;
  scorch = withScorch;
  sizeMod = size;
  damage = dmg;
  // Multiplies the scale the object already has, so Init is meant to run once per instance.
  transform().SetLocalScale(transform().localScale() * size);
  StartCoroutine(Blast());
}

engine::Routine BlastWave::Blast() {
  engine::Ref<BlastWave> self(this);
  const engine::Vector3 at = transform().position();
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, kRadius * sizeMod, PlayerStaticData::BlessedSoulMask())) {
    // A body can be switched off while the list is being worked through, for instance by dying to
    // an earlier hit.
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    engine::GameObject& body = c->gameObject();
    // A body that Bless accepts is done: it gets neither knockback nor damage.
    if (Bless(body, sizeMod)) continue;
    // Worked out per enemy, as the set bonus factor depends on the stats of the one being hit.
    const float d = GetDamage() * SetBonusStorm::FireStormFireDamageMod(StatsOf(body));
    if (IKnockback* k = body.GetComponent<IKnockback>()) k->Knockback(at, kKnockback, kKnockbackTime, true);
    DealDamage(body, 1.0f, d);
  }
  co_await TimeManager::WaitForInGameSeconds(kLinger);
  if (self) Destroy();
}

bool BlastWave::DealDamage(engine::GameObject& enemy, float mod, float dmg) { return Hit(enemy, mod * dmg, false); }

void BlastWave::Destroy() { engine::Destroy(gameObject()); }

void BlastWave::OnHit(SpellHitData& hit) {
  // Comes before the base handling; a missing link on the way to the status manager just skips the
  // weak spot.
  if (debuff) {
    EnemyStats* stats = hit.stats.get();
    if (EnemyStatusManager* s = stats && stats->components ? stats->components->status.get() : nullptr) s->ApplyWeakspot();
  }
  Radial::OnHit(hit);
}

void BlastWave::OnHitAfter(SpellHitData& hit) {
  Radial::OnHitAfter(hit);
  EnemyStats* stats = hit.stats.get();
  if (!stats) return;
  // The tick must come before ApplyBurn below. The other way round, an enemy set burning by this
  // very hit would take the tick too.
  if (EnemyStatusManager* s = scorch && stats->components ? stats->components->status.get() : nullptr) {
    if (s->IsBurning()) s->TakeBurnDamage();
  }
  // The scorch tick may have finished it: a dead enemy is not set burning.
  if (stats->gameObject().activeInHierarchy()) ExtentionMethods::ApplyBurn(stats, kBurns);
}
