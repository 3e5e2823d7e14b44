#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Color.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/chunks/ChunkData.h"

// The look and the inhabitants of a world, handed whole to the run.
class BiomeData : public engine::Asset {
 public:
  static constexpr int kLevels = 5;

  // The world's bosses: the small ones of the first three boss slots (a run needs three),
  // and the big ones, of which one comes fourth.
  std::vector<engine::AssetRef<BossStatsData>> smallBosses;
  std::vector<engine::AssetRef<BossStatsData>> bigBosses;
  // The layout's middle line per level index; element 0 is also the endless run's.
  std::vector<int> middleY = std::vector<int>(kLevels, 0);
  // The world's special enemies, indexed by a special wave's `type`.
  std::vector<engine::AssetRef<EnemyStatsData>> specialStats;
  // The ground chunk of the world's levels.
  engine::AssetRef<ChunkData> chunk;
  // The tint an enemy flashes when hit.
  engine::Color hitColor = engine::Color::white();
  // The tint of boss warning shapes; only its red, green and blue are used.
  engine::Color bossIndicatorColor = engine::Color::red();

  void Visit(engine::Archive& a) override;
  // The loaded entries of a boss list, for the boss schedule.
  static std::vector<const BossStatsData*> Bosses(const std::vector<engine::AssetRef<BossStatsData>>& list);
};
