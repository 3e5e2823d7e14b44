#include "game/run/standins/NeutralManager.h"

#include "game/run/helpers/ExtentionMethods.h"

float NeutralManager::CriticalBlock() {
  if (!inst || !inst->heavyArmour) return 1.0f;
  // Blocking shares the critical chance, so ChangeCritAmount also shifts how often hits are
  // halved.
  return ExtentionMethods::PercentCheck(CritChance()) ? 0.5f : 1.0f;
}

CritType NeutralManager::Crit(SpellHitData& hit) {
  if (!ExtentionMethods::PercentCheck(CritChance())) return CritType::NoCrit;
  // The caller's record is changed in place.
  hit.MultiplyDamage(CritDamageMod());
  return CritType::NormalCrit;
}
