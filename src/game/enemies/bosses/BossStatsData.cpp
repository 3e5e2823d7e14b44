#include "game/enemies/bosses/BossStatsData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(BossStatsData, "BossStatsData")

void BossPatternData::Read(engine::AssetReader& r) {
  r.Read("slamRadius", slamRadius).Read("slashLength", slashLength).Read("slashWidth", slashWidth)
      .Read("audioDelay", audioDelay);
  r.Range("slamRadius", slamRadius, 0.1f, 30.0f);
  r.Range("slashLength", slashLength, 0.1f, 30.0f);
  r.Range("slashWidth", slashWidth, 0.1f, 30.0f);
  r.Range("audioDelay", audioDelay, 0.0f, 5.0f);
}

void BossStatsData::Read(engine::AssetReader& r) {
  ReadEnemyMembers(r);
  r.Read("nameData", nameData)
      .Read("borderMinSize", borderMinSize)
      .Read("borderSizeMod", borderSizeMod)
      .Read("borderSpeed", borderSpeed)
      .Read("alwaysHasBorder", alwaysHasBorder)
      .Read("pattern", pattern);
  r.Positive("borderSizeMod", borderSizeMod);
  r.Min("borderMinSize", borderMinSize, 0.0f);
  r.Min("borderSpeed", borderSpeed, 0.0f);
}
