/*
 * Reads a boss kind on top of the ordinary enemy members and sets the limits its values must keep.
 */
#include "game/enemies/bosses/BossStatsData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(BossStatsData, "BossStatsData")

void BossPatternData::Visit(engine::Archive& a) {
  a.Member("slamRadius", slamRadius).Member("slashLength", slashLength).Member("slashWidth", slashWidth)
      .Member("audioDelay", audioDelay).Member("tornadoSpeed", tornadoSpeed).Member("triggerRadius", triggerRadius)
      .Member("minion", minion);
  // Sizes and the trigger radius start at 0.1 because an area of zero could hit nothing; the delay
  // and the tornado's speed may be zero.
  a.Range("slamRadius", slamRadius, 0.1f, 30.0f);
  a.Range("slashLength", slashLength, 0.1f, 30.0f);
  a.Range("slashWidth", slashWidth, 0.1f, 30.0f);
  a.Range("audioDelay", audioDelay, 0.0f, 5.0f);
  a.Range("tornadoSpeed", tornadoSpeed, 0.0f, 30.0f);
  a.Range("triggerRadius", triggerRadius, 0.1f, 50.0f);
}

void BossStatsData::Visit(engine::Archive& a) {
  ReadEnemyMembers(a);
  a.Member("nameData", nameData)
      .Member("borderMinSize", borderMinSize)
      .Member("borderSizeMod", borderSizeMod)
      .Member("borderSpeed", borderSpeed)
      .Member("alwaysHasBorder", alwaysHasBorder)
      .Member("pattern", pattern);
  a.Positive("borderSizeMod", borderSizeMod);
  a.Min("borderMinSize", borderMinSize, 0.0f);
  // Zero keeps the walls where they start; a negative speed would push them outwards, since
  // BossBorde subtracts it from sizeMod.
  a.Min("borderSpeed", borderSpeed, 0.0f);
}
