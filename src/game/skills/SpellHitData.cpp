/*
 * Builds the hit record in two variants, the second also noting the transform the hit came from,
 * and leaves it ready for Spell::DealDamage.
 */
#include "game/skills/SpellHitData.h"

#include "game/enemies/EnemyStats.h"
#include "game/skills/NeutralManager.h"

SpellHitData::SpellHitData(float dmg, engine::GameObject& target, const SkillData* data, bool knock, bool sound)
    : damage(dmg), skillData(data), enemy(&target), knockback(knock), makeSound(sound) {
  stats = target.GetComponent<EnemyStats>();
  // The roll comes last because it is handed this record and may raise its damage.
  critType = NeutralManager::Crit(*this);
}

SpellHitData::SpellHitData(float dmg, engine::GameObject& target, const SkillData* data, engine::Transform& from,
                           bool knock, bool sound)
    : damage(dmg), skillData(data), spellTransform(&from), enemy(&target), knockback(knock), makeSound(sound) {
  stats = target.GetComponent<EnemyStats>();
  critType = NeutralManager::Crit(*this);
}

// Works on the current damage; nothing here takes back what an earlier critical hit multiplied in.
void SpellHitData::SetCrit() { critType = NeutralManager::Crit(*this); }
