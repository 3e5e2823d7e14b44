#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/enemies/EnemyStatsData.h"

// The wave timetable's data assets. Each asset's name is its time: "90" fires at 90 s of
// run time. Names must be whole numbers; anything else is a load error naming the file.
namespace WaveFolders {
inline constexpr std::string_view kConstant = "WaveData/Constant";
inline constexpr std::string_view kBase = "WaveData/Base";
inline constexpr std::string_view kArcher = "WaveData/Archer";
inline constexpr std::string_view kBird = "WaveData/Bird";
inline constexpr std::string_view kSpecial = "WaveData/Special";
}  // namespace WaveFolders

// The time an asset's file name carries, read at load.
float WaveTimeFromName(engine::Archive& a);

// The base of the four wave kinds.
class WaveData : public engine::Asset {
 public:
  float Time = 0.0f;  // run seconds at which the wave fires

 protected:
  void ReadTime(engine::Archive& a) { Time = WaveTimeFromName(a); }
};

// Several kinds at once, one enemy per frame, each at its own spawn point.
class BaseWaveData final : public WaveData {
 public:
  struct TypeData {
    int amount = 0;
    engine::AssetRef<EnemyStatsData> data;
    void Visit(engine::Archive& a);
  };
  std::vector<TypeData> typeData;

  void Visit(engine::Archive& a) override;
};

// One kind in a cluster around one spawn point, one enemy per frame.
class ArcherWaveData final : public WaveData {
 public:
  int amounts = 0;
  engine::AssetRef<EnemyStatsData> data;
  void Visit(engine::Archive& a) override;
};

class BirdWaveData final : public WaveData {
 public:
  int amounts = 0;
  engine::AssetRef<EnemyStatsData> data;
  void Visit(engine::Archive& a) override;
};

// Groups of the world's special kind number `type`, one group per second.
class SpecialWaveData final : public WaveData {
 public:
  int type = 0;
  int amount = 0;
  void Visit(engine::Archive& a) override;
};

// One entry of the constant trickle: about `chance` enemies of the kind per tick (four
// rolls of chance / 4; from 4 up always four).
struct SpawnData {
  engine::AssetRef<EnemyStatsData> data;
  float chance = 1.0f;
  void Visit(engine::Archive& a);
};

// The trickle's make-up from its time on, until the next table's time.
class ConstantSpawnData final : public engine::Asset {
 public:
  float Time = 0.0f;
  std::vector<SpawnData> data;
  void Visit(engine::Archive& a) override;
};
