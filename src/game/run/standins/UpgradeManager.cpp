#include "game/run/standins/UpgradeManager.h"

#include "game/run/audio/InGameMusicManager.h"

void UpgradeManager::OnGameStart(const std::string& spell, const std::vector<std::string>& choices) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  ++m->startOffers;
  m->startSpell = spell;
  m->startChoices = choices;
  // No screen opens, so the choice closes at once and the music begins.
  InGameMusicManager::StartMusic();
}

void UpgradeManager::NewChoices(bool showHealthButton, const std::vector<std::string>& remove) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  ++m->levelUpOffers;
  m->lastShowHealthButton = showHealthButton;
}
