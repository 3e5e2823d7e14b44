/*
 * Raises the damage an enemy takes through one modifier whose amount is rewritten at each
 * application; no countdown runs, so it lasts until Remove.
 */
#include "game/enemies/statuses/VoltageStatus.h"

#include <algorithm>

#include "game/enemies/EnemyModManager.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/mods/Mod.h"

VoltageStatus::VoltageStatus(EnemyStatusManager& owner)
    : EnemyStatusBase(owner), voltageMod(Mod::Make(1.0f, "Voltage", Mod::ModType::InGame)) {}

void VoltageStatus::ApplyVoltage() {
  // Stacks on an enemy in its pool would outlive the reset into its next life.
  if (!EnemyActive()) return;
  if (stacks == 0) {
    if (EnemyModManager* mm = esm.Mods()) mm->SetMod(voltageMod, ModManager::ModType::DamageTaken);
  }
  if (!hasReference) {
    hasReference = true;
    Join();
  }
  stacks = std::min(stacks + 1, kMaxStacks);
  // Worked out from the count, not added up: 3 stacks give 1.15, and from the fifth on it stays
  // 1.25.
  voltageMod->SetAmount(1.0f + 0.05f * static_cast<float>(stacks));
}

// Zero stacks cannot mean nothing to undo: OnDeath zeroes them while the modifier is still
// registered.
void VoltageStatus::Remove() {
  hasReference = false;
  Leave();
  stacks = 0;
  if (EnemyModManager* mm = esm.Mods()) mm->RemoveMod(voltageMod, ModManager::ModType::DamageTaken);
}
