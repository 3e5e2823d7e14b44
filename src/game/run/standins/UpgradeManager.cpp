#include "game/run/standins/UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/standins/StartSpellStandIn.h"

void UpgradeManager::OnGameStart(const std::string& spell, const std::vector<std::string>& choices) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  ++m->startOffers;
  m->startSpell = spell;
  m->startChoices = choices;
  // Until spells exist the start spell's stand-in hunts the enemies.
  if (engine::Transform* player = PlayerStaticData::Player()) {
    engine::GameObject& go = player->gameObject();
    StartSpellStandIn* caster = go.GetComponent<StartSpellStandIn>();
    if (!caster) caster = &go.AddComponent<StartSpellStandIn>();
    caster->skill = SkillData(spell);
  }
  // No screen opens, so the choice closes at once and the music begins.
  InGameMusicManager::StartMusic();
}

void UpgradeManager::NewChoices(bool showHealthButton, const std::vector<std::string>& remove) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  ++m->levelUpOffers;
  m->lastShowHealthButton = showHealthButton;
}
