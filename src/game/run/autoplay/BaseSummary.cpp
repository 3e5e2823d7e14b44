#include "game/run/autoplay/BaseSummary.h"

#include "game/run/autoplay/SummaryJson.h"
#include "game/shell/save/SaveFile.h"

namespace RunSimulation {

namespace {

template <typename T, typename F>
std::string List(const std::vector<T>& items, F item) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + item(items[i]);
  return out + "]";
}

}  // namespace

BaseSummary BaseSummary::FromSave(const Base::SaveFile& record) {
  BaseSummary s;
  const BuildingSave& camp = record.buildingSaveFile;
  for (size_t i = 0; i < s.resources.size(); ++i) s.resources[i] = camp.resources[i];
  s.coins = camp.coins;
  for (const Base::B_SaveData& b : camp.buildingDatas) {
    s.buildings.push_back({b.staticDataName, b.level, b.constructionPhase, b.positionIndex});
  }
  s.unlockedTiles = camp.unlockedGridsIndex;
  s.saveVersion = record.miscSaveFile.saveVersion;
  return s;
}

std::string BaseSummary::ToJson() const {
  std::string json = "{\"resources\":[";
  for (size_t i = 0; i < resources.size(); ++i) json += (i ? "," : "") + Short(resources[i]);
  json += "],\"coins\":" + std::to_string(coins);
  json += ",\"buildings\":" + List(buildings, [](const Building& b) {
            return "{\"kind\":\"" + Escaped(b.kind) + "\",\"level\":" + std::to_string(b.level) +
                   ",\"phase\":" + std::to_string(b.phase) + ",\"tile\":" + std::to_string(b.tile) + "}";
          });
  json += ",\"unlockedTiles\":" + List(unlockedTiles, [](int t) { return std::to_string(t); });
  json += ",\"saveVersion\":" + std::to_string(saveVersion);
  return json + "}";
}

}  // namespace RunSimulation
