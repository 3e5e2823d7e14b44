/*
 * Multiplies each type's factors into one cached product, so reads need no loop.
 */
#include "game/enemies/EnemyGlobalStatManager.h"

void EnemyGlobalStatManager::SetMod(StatType type, float mod) {
  EnemyGlobalStatManager* m = inst.get();
  if (!m) return;
  const auto i = static_cast<size_t>(type);
  m->modLists[i].push_back(mod);
  float product = 1.0f;
  // Factors 1.5 and 2 give 3; a factor of 0 holds the product at 0 from then on.
  for (float f : m->modLists[i]) product *= f;
  m->modAmounts[i] = product;
  m->health = m->modAmounts[static_cast<size_t>(StatType::Health)];
}

float EnemyGlobalStatManager::GetMod(StatType type) {
  EnemyGlobalStatManager* m = inst.get();
  return m ? m->modAmounts[static_cast<size_t>(type)] : 1.0f;
}
