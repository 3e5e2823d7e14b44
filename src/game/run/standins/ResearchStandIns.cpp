/*
 * Counts each showing and closes it at once.
 */
#include "game/run/standins/ResearchStandIns.h"

#include "game/run/clock/TimeScaleManager.h"
#include "game/run/startup/RunReset.h"

void InGameTempleBonus::Show(const std::function<void()>& onClose) {
  ++shows;
  TimeScaleManager::SetTimeScale(0.0f, "MT");
  // Released before the callback, so onClose does not run under the "MT" pause.
  TimeScaleManager::SetTimeScale(1.0f, "MT");
  if (onClose) onClose();
}

EMBER_RUN_RESET(InGameMageTowerManager::ResetStatics)
