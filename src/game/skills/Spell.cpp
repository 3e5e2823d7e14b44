/*
 * Runs one hit through a fixed course: the record is stamped and scaled, shown to the hit
 * handlers, taken by the enemy, then reported once, as a kill or as a hit that did not kill.
 * Subclasses change a stage by overriding its virtual method; the base versions forward to
 * SpellEventHandler.
 */
#include "game/skills/Spell.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyStats.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

bool Spell::DealDamage(SpellHitData* data) {
  if (!data) throw std::invalid_argument("null" + gameObject().name());
  if (!data->stats) throw std::invalid_argument("stats null" + gameObject().name());
  data->spell = this;
  data->spellTransform = &transform();
  data->damage = GetDamageMod() * data->damage;
  // Scaling comes first, so handlers see the scaled amount: 10 with a modifier of 1.5 reaches them
  // as 15.
  OnHit(*data);
  // A hit handler may have ended the enemy's object; its health reads as gone then.
  EnemyStats* stats = data->stats.get();
  const bool killed = stats && stats->TakeDamage(*data);
  // Missing stats count as no kill, so OnHitAfter runs then.
  if (killed) OnKill(*data);
  else OnHitAfter(*data);
  return killed;
}

void Spell::OnHit(SpellHitData& data) { SpellEventHandler::OnHit(data); }
void Spell::OnKill(SpellHitData& data) { SpellEventHandler::OnKill(data); }
void Spell::OnHitAfter(SpellHitData& data) { SpellEventHandler::OnHitAfter(data); }

void Spell::OnEnable() {
  if (skillData) SpellEventHandler::OnEnable(*skillData, skillData->name());
}

void Spell::OnDisable() {
  if (skillData) SpellEventHandler::OnDisable(*skillData, skillData->name());
}
