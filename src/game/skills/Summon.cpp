/*
 * Ties summoned units and their caster to SummonTalent, which handles attacks, deaths, lives and
 * the unit count.
 */
#include "game/skills/Summon.h"

#include <algorithm>

#include "game/skills/NeutralManager.h"
#include "game/spells/summon/SummonTalent.h"

void Summon::OnAtttack() { SummonTalent::OnAttack(bloodLustAttackSpeedMod); }

bool Summon::OnSummonDeath(float& health, float maxHealth, float damage) {
  return SummonTalent::OnDeath(lives, *this, health, maxHealth, damage);
}

void Summon::OnEnable() {
  Spell::OnEnable();
  // Lives are fetched anew at each enable, so a unit that is switched on again does not keep its
  // old count.
  lives = SummonTalent::GetLives();
}

void Summon::OnDisable() {
  if (superCharged) engine::Destroy(superCharged.get());
  Spell::OnDisable();
}

void SummonBase::OnDead(Summon& unit) {
  std::erase_if(summons, [&unit](const engine::Ref<Summon>& s) { return s.get() == &unit; });
}

// The neutral bonus is added before the talent sees the number.
int SummonBase::GetAmount() { return SummonTalent::GetSummonAmount(amount + NeutralManager::ExtraAmount()); }
