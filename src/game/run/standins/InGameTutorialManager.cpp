#include "game/run/standins/InGameTutorialManager.h"

#include "game/skills/levelup/UpgradeManager.h"

void InGameTutorialManager::GetAllReferences(std::vector<engine::Ref<engine::GameObject>> buttons,
                                             engine::Ref<engine::GameObject> text,
                                             engine::Ref<engine::GameObject> effect) {
  if (!inst) return;
  inst->upgradeButtons = std::move(buttons);
  inst->damageText = text;
  inst->particle = effect;
}

void InGameTutorialManager::TriggerTutorial() {
  if (!inst) return;
  // The guide's first step offers the first spell; meanwhile a normal offer of three stands
  // in for it, so that the tutorial run is playable.
  if (!inst->triggered) UpgradeManager::NewChoices(false);
  inst->triggered = true;
}

void InGameTutorialManager::StartMove() {
  if (inst) ++inst->moves;
}
