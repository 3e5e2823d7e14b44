#pragma once
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/names/BossNameData.h"

// A boss kind ("Bosses/<Name>", also listed by the biomes): an enemy kind with the name its
// display shows and the walls raised around it. Its template builds a boss (BossStats)
// instead of an ordinary enemy. Shared read-only.
class BossStatsData : public EnemyStatsData {
 public:
  static constexpr const char* kFolder = "Bosses";

  BossNameData nameData;
  float borderMinSize = 50.0f;  // side length where the border waits until the enrage
  float borderSizeMod = 1.0f;   // starting side as a factor of 160 units
  float borderSpeed = 1.0f;     // the side shrinks by speed x 160 / 45 units per in-game second
  bool alwaysHasBorder = false;  // also on the single-arena level

  void Read(engine::AssetReader& reader) override;
};
