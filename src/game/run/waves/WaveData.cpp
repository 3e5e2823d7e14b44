#include "game/run/waves/WaveData.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(BaseWaveData, "BaseWaveData")
EMBER_REGISTER_ASSET(ArcherWaveData, "ArcherWaveData")
EMBER_REGISTER_ASSET(BirdWaveData, "BirdWaveData")
// Its member "type" is the special kind's index, not a class selector.
EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(SpecialWaveData, "SpecialWaveData")
EMBER_REGISTER_ASSET(ConstantSpawnData, "ConstantSpawnData")

float WaveTimeFromName(engine::AssetReader& reader) {
  const std::string stem = std::filesystem::path(reader.file()).stem().string();
  int32_t seconds = 0;
  const char* end = stem.data() + stem.size();
  const auto [ptr, ec] = std::from_chars(stem.data(), end, seconds);
  if (stem.empty() || ec != std::errc() || ptr != end) {
    reader.Fail("(file name)", "must be a whole number of seconds (the time the entry fires), is '" + stem + "'");
  }
  return static_cast<float>(seconds);
}

namespace {

void RequireKind(engine::AssetReader& r, const char* member, const engine::AssetRef<EnemyStatsData>& data) {
  r.Check(!data.empty(), member, "must name an enemy kind");
}

}  // namespace

void BaseWaveData::TypeData::Read(engine::AssetReader& r) {
  r.Require("amount", amount).Require("data", data);
  r.Min("amount", amount, 0);
  RequireKind(r, "data", data);
}

void BaseWaveData::Read(engine::AssetReader& r) {
  ReadTime(r);
  r.Require("typeData", typeData);
}

void ArcherWaveData::Read(engine::AssetReader& r) {
  ReadTime(r);
  r.Require("amounts", amounts).Require("data", data);
  r.Min("amounts", amounts, 0);
  RequireKind(r, "data", data);
}

void BirdWaveData::Read(engine::AssetReader& r) {
  ReadTime(r);
  r.Require("amounts", amounts).Require("data", data);
  r.Min("amounts", amounts, 0);
  RequireKind(r, "data", data);
}

void SpecialWaveData::Read(engine::AssetReader& r) {
  ReadTime(r);
  r.Read("type", type).Require("amount", amount);
  r.Min("type", type, 0);
  r.Min("amount", amount, 0);
}

void SpawnData::Read(engine::AssetReader& r) {
  r.Require("data", data).Read("chance", chance);
  RequireKind(r, "data", data);
  r.Min("chance", chance, 0.0f);
}

void ConstantSpawnData::Read(engine::AssetReader& r) {
  Time = WaveTimeFromName(r);
  r.Require("data", data);
}
