/*
 * Registers the world asset and describes it to the archive: the members are visited first, then
 * the checks that bound them or compare one with another.
 */
#include "game/world/WorldData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(WorldData, "WorldData")

void WorldData::Visit(engine::Archive& a) {
  a.Required("biomeData", biomeData)
      .Required("startZoneIndex", startZoneIndex)
      .Required("endZoneIndex", endZoneIndex)
      .Member("effectTitel", effectTitel)
      .Member("effectDescription", effectDescription)
      .Member("specialUnit", specialUnit)
      .Member("flagController", flagController)
      .Required("worldNumber", worldNumber)
      .Member("ambientClip", ambientClip)
      .Member("setBonusDifficultyMod", setBonusDifficultyMod);
  a.Check(!biomeData.empty(), "biomeData", "must name the world's biome");
  a.Min("startZoneIndex", startZoneIndex, 0);
  // Equal indices make a world of one zone; a start of 5 with an end of 4 breaks the rule.
  a.Min("endZoneIndex", endZoneIndex, startZoneIndex);
  a.Min("worldNumber", worldNumber, 0);
  a.Positive("setBonusDifficultyMod", setBonusDifficultyMod);
}
