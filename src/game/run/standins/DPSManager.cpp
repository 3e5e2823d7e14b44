/*
 * Adds reported damage to static totals, which the run reset clears.
 */
#include "game/run/standins/DPSManager.h"

#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"

void DPSManager::UpdateDps(const SkillData* data, float damage) {
  total += damage;
  ++updates;
  // A skill's first hit creates its entry at 0.
  perSkill[data ? data->name() : std::string()] += damage;
}

EMBER_RUN_RESET(DPSManager::Reset)
