#pragma once
#include "engine/assets/AssetRef.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/names/BossNameData.h"

namespace engine {
class Archive;
}

// The sizes and sounds of a boss kind's pattern (member "pattern"), in the boss's own units
// (its areas grow with it). Only the pattern that uses a value reads it.
struct BossPatternData {
  float slamRadius = 2.5f;   // the circle slam around the boss
  float slashLength = 4.0f;  // the aimed slam, reaching from the boss's centre
  float slashWidth = 1.6f;
  float audioDelay = 0.3f;   // in-game seconds from a swing's start to its sound
  float tornadoSpeed = 2.5f;  // the homing tornado, world units per second
  float triggerRadius = 6.0f;  // a pattern's own trigger around the boss (the guardian's), world units
  // The kind of the minions that shield the boss; none for patterns without.
  engine::AssetRef<EnemyStatsData> minion;

  void Visit(engine::Archive& a);
};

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
  BossPatternData pattern;

  void Visit(engine::Archive& a) override;
};
