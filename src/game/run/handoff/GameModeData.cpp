/*
 * Implements the shared records a run starts from. The hero part ties the hero to a talent
 * snapshot, and the level part reaches world and biome through its zone and reports a win to the
 * progress record.
 */
#include "game/run/handoff/GameModeData.h"

#include <stdexcept>

WTG_HeroData::WTG_HeroData(std::shared_ptr<Character> hero, float hpMod, float damageMod, float heroPointMod,
                           float xpMod, std::vector<std::shared_ptr<Quest>> activeQuest,
                           std::shared_ptr<MageTowerInGameData> mageTowerInGameData,
                           std::shared_ptr<PrestiegeData> prestiegeData)
    : activeQuest(std::move(activeQuest)),
      mageTowerData(std::move(mageTowerInGameData)),
      prestiegeData(std::move(prestiegeData)),
      hpMod(hpMod),
      damageMod(damageMod),
      heroPointMod(heroPointMod),
      xpMod(xpMod) {
  // Goes through SetHero so that construction and replacement share the null check and the
  // snapshot.
  SetHero(std::move(hero));
}

void WTG_HeroData::SetHero(std::shared_ptr<Character> newHero) {
  // Thrown before anything is assigned, so a refused replacement keeps the old hero and snapshot.
  if (!newHero) throw std::invalid_argument("WTG_HeroData: no hero");
  hero = std::move(newHero);
  talentData = hero->CreateTalentData();
}

WTG_LevelData::WTG_LevelData(float heroPointMod, const ZoneData* zone, int level,
                             std::shared_ptr<WorldProgressData> worldProgressData, bool hasBounty, int bountyIndex,
                             bool isHardMode)
    : heroPointMod(heroPointMod),
      zone(zone),
      level(level),
      worldProgressData(std::move(worldProgressData)),
      hasBounty(hasBounty),
      bountyIndex(bountyIndex),
      isHardMode(isHardMode) {}

const WorldData* WTG_LevelData::World() const { return zone ? zone->worldData.get() : nullptr; }

const BiomeData* WTG_LevelData::Biome() const {
  const WorldData* world = World();
  return world ? world->biomeData.get() : nullptr;
}

void WTG_LevelData::CompleteLevel(bool& hasNotWonBefore) {
  if (!zone || !worldProgressData) throw std::logic_error("CompleteLevel without a zone or a progress record");
  // Compared before CompleteLevel may move the progress. With progress at zone 2, level 3, winning
  // that level gives true, while replaying level 1 of the zone gives false.
  hasNotWonBefore = worldProgressData->currentZone == zone->zoneIndex && worldProgressData->currentLevel == level;
  worldProgressData->CompleteLevel(*zone, level);
}
