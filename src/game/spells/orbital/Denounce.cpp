/*
 * Turns each touch of a light into a hit scaled by the blessings the enemy already has, and adds a
 * blessing as part of that hit. OnTriggerEnter2D counts the stacks, Single builds the hit from the
 * caster's damage, and OnHit blesses. Without a caster no hit is made, and so no blessing either.
 */
#include "game/spells/orbital/Denounce.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/orbital/DenounceBase.h"

void Denounce::Init(DenounceBase& caster, bool finalForm) {
  dBase = &caster;
  UpdateSize();
  if (!finalForm) return;
  finalMod = kFinalMod;
  // Has to follow UpdateSize, which sets the scale anew and would wipe this factor out. At caster
  // size 2 the light ends at 2.5 times its template's scale.
  transform().SetLocalScale(transform().localScale() * kFinalScale);
  if (ar) ar->SetController(finalAnimation);
  for (const engine::Ref<engine::GameObject>& part : finalObjs) {
    if (part) part->SetActive(true);
  }
  if (finalParticle) {
    finalParticle->gameObject().SetActive(true);
    finalParticle->SetLocalScale(transform().localScale());
  }
}

void Denounce::UpdateSize() { Orbital::UpdateSize(dBase ? dBase->Size() : 1.0f); }

void Denounce::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  if (other->CompareTag(RunLayers::EnemyProjectileTag)) {
    engine::Destroy(other->gameObject());
    return;
  }
  if (!other->CompareTag(RunLayers::EnemyTag)) return;
  auto* stats = other->GetComponent<EnemyStats>();
  const EnemyStatusManager* status = stats && stats->components ? stats->components->status.get() : nullptr;
  // Read before the hit adds its own blessing. With 3 stacks and a damage of 20 the hit is 6, or 9
  // from the final light; 13 stacks count as 10. With none the hit is 0 but is still dealt, since
  // it brings the first blessing.
  const int stacks = std::clamp(status ? status->BlessedStacks() : 0, 0, kMaxStacks);
  if (stats) Single(*stats, static_cast<float>(stacks) * kPerStack);
}

void Denounce::Single(EnemyStats& enemy, float factor) {
  DenounceBase* caster = dBase.get();
  if (!caster) return;
  SpellHitData hit(caster->Damage(&enemy) * factor * finalMod, enemy.gameObject(), skillData, true, true);
  DealDamage(&hit);
}

void Denounce::OnHit(SpellHitData& hit) {
  ExtentionMethods::ApplyBlessing(hit.stats.get());
  Spell::OnHit(hit);
}
