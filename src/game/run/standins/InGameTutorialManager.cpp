#include "game/run/standins/InGameTutorialManager.h"

void InGameTutorialManager::GetAllReferences(std::vector<engine::Ref<engine::GameObject>> buttons,
                                             engine::Ref<engine::GameObject> text,
                                             engine::Ref<engine::GameObject> effect) {
  if (!inst) return;
  inst->upgradeButtons = std::move(buttons);
  inst->damageText = text;
  inst->particle = effect;
}

void InGameTutorialManager::TriggerTutorial() {
  if (inst) inst->triggered = true;
}

void InGameTutorialManager::StartMove() {
  if (inst) ++inst->moves;
}
