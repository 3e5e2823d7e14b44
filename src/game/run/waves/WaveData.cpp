/*
 * Reads the wave timetable's assets and checks their values as they load. An asset takes its time
 * from its file name before its members are read, while the entries nested in it (TypeData,
 * SpawnData) carry no time of their own. Amounts and chances may be zero but not negative, and an
 * entry that spawns an enemy kind must name it.
 */
#include "game/run/waves/WaveData.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(BaseWaveData, "BaseWaveData")
EMBER_REGISTER_ASSET(ArcherWaveData, "ArcherWaveData")
EMBER_REGISTER_ASSET(BirdWaveData, "BirdWaveData")
// Its member "type" is the special kind's index, not a class selector.
EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(SpecialWaveData, "SpecialWaveData")
EMBER_REGISTER_ASSET(ConstantSpawnData, "ConstantSpawnData")

float WaveTimeFromName(engine::Archive& a) {
  const std::string stem = std::filesystem::path(a.file()).stem().string();
  int32_t seconds = 0;
  const char* end = stem.data() + stem.size();
  const auto [ptr, ec] = std::from_chars(stem.data(), end, seconds);
  // The parse stops at the first character that is no digit and still reports success: "90s" gives
  // 90 with ptr at the "s". Only the test against the end turns such a name down; a number too
  // large for 32 bits shows in ec.
  if (stem.empty() || ec != std::errc() || ptr != end) {
    a.Fail("(file name)", "must be a whole number of seconds (the time the entry fires), is '" + stem + "'");
  }
  return static_cast<float>(seconds);
}

namespace {

void RequireKind(engine::Archive& a, const char* member, const engine::AssetRef<EnemyStatsData>& data) {
  a.Check(!data.empty(), member, "must name an enemy kind");
}

}  // namespace

void BaseWaveData::TypeData::Visit(engine::Archive& a) {
  a.Required("amount", amount).Required("data", data);
  a.Min("amount", amount, 0);
  RequireKind(a, "data", data);
}

void BaseWaveData::Visit(engine::Archive& a) {
  ReadTime(a);
  a.Required("typeData", typeData);
}

void ArcherWaveData::Visit(engine::Archive& a) {
  ReadTime(a);
  a.Required("amounts", amounts).Required("data", data);
  a.Min("amounts", amounts, 0);
  RequireKind(a, "data", data);
}

void BirdWaveData::Visit(engine::Archive& a) {
  ReadTime(a);
  a.Required("amounts", amounts).Required("data", data);
  a.Min("amounts", amounts, 0);
  RequireKind(a, "data", data);
}

void SpecialWaveData::Visit(engine::Archive& a) {
  ReadTime(a);
  a.Member("type", type).Required("amount", amount);
  a.Min("type", type, 0);
  a.Min("amount", amount, 0);
}

void SpawnData::Visit(engine::Archive& a) {
  a.Required("data", data).Member("chance", chance);
  RequireKind(a, "data", data);
  // There is no upper bound: from 4 up each of the trickle's four rolls is certain, so more
  // changes nothing.
  a.Min("chance", chance, 0.0f);
}

void ConstantSpawnData::Visit(engine::Archive& a) {
  Time = WaveTimeFromName(a);
  a.Required("data", data);
}
