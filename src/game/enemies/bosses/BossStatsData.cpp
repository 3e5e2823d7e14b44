#include "game/enemies/bosses/BossStatsData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(BossStatsData, "BossStatsData")

void BossStatsData::Read(engine::AssetReader& r) {
  ReadEnemyMembers(r);
  r.Read("nameData", nameData)
      .Read("borderMinSize", borderMinSize)
      .Read("borderSizeMod", borderSizeMod)
      .Read("borderSpeed", borderSpeed)
      .Read("alwaysHasBorder", alwaysHasBorder);
  r.Positive("borderSizeMod", borderSizeMod);
  r.Min("borderMinSize", borderMinSize, 0.0f);
  r.Min("borderSpeed", borderSpeed, 0.0f);
}
