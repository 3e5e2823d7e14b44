/*
 * Builds the record of one hit, finding the target's stats and rolling the critical hit on the
 * spot.
 */
#include "game/run/standins/SpellHitData.h"

#include "game/enemies/EnemyStats.h"
#include "game/run/standins/NeutralManager.h"

SpellHitData::SpellHitData(float dmg, engine::GameObject& target, const SkillData* data, bool knock, bool sound)
    : damage(dmg), skillData(data), enemy(&target), knockback(knock), makeSound(sound) {
  stats = target.GetComponent<EnemyStats>();
  critType = NeutralManager::Crit(*this);
}

// The delegated constructor has already rolled the critical hit, so that roll runs while
// spellTransform is still empty.
SpellHitData::SpellHitData(float dmg, engine::GameObject& target, const SkillData* data, engine::Transform& from,
                           bool knock, bool sound)
    : SpellHitData(dmg, target, data, knock, sound) {
  spellTransform = &from;
}

void SpellHitData::SetCrit() { critType = NeutralManager::Crit(*this); }
