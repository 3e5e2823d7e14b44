/*
 * Turns a save record into a summary of the base camp, and that summary into one JSON object.
 * FromSave copies values out of the record's sections and looks each building's kind up by name,
 * because the record stores only names while flags such as isResource and removeOnPlay sit in the
 * static data. ToJson then reads nothing but the summary's own fields, so it works after the
 * record is gone. FromSave leaves `days` empty; it is written only when a caller has filled it.
 */
#include "game/run/autoplay/BaseSummary.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/util/EnumNames.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/kinds/T_BuildingOther.h"
#include "game/base/kinds/T_BuildingResource.h"
#include "game/heroes/AllItems.h"
#include "game/run/autoplay/SummaryJson.h"
#include "game/shell/save/SaveFile.h"

namespace RunSimulation {

namespace {

// `item` must return a std::string holding finished JSON, since nothing is quoted or escaped here.
// The separator goes before each element but the first, so an empty list gives "[]".
template <typename T, typename F>
std::string List(const std::vector<T>& items, F item) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + item(items[i]);
  return out + "]";
}

// These are compared with a kind's prefab, not with the name stored in the record.
constexpr const char* kCastle = "T_Castle";
constexpr const char* kStorage = "T_Storage";
constexpr const char* kMageTower = "T_MageTower";

// "stored" is written for producers only, so a reader must accept buildings without that key.
std::string BuildingJson(const BaseSummary::Building& b) {
  return "{\"kind\":\"" + Escaped(b.kind) + "\",\"level\":" + std::to_string(b.level) + ",\"phase\":" + std::to_string(b.phase) +
         ",\"tile\":" + std::to_string(b.tile) + (b.producer ? ",\"stored\":" + Short(b.stored) : std::string()) + "}";
}

std::string Quoted(const std::string& s) { return "\"" + Escaped(s) + "\""; }

std::string Amounts(const std::array<double, 5>& amounts) {
  std::string out = "[";
  for (size_t i = 0; i < amounts.size(); ++i) out += (i ? "," : "") + Short(amounts[i]);
  return out + "]";
}

// Callers test the result for null: a building whose name finds no data is still listed, but as no
// producer and with no effect on castle, storage or research.
const Base::B_StaticData* KindOf(const std::string& name) {
  return engine::Resources::Load<Base::B_StaticData>(std::string(Base::AllBuildingDataManager::kFolder) + "/" + name);
}

}  // namespace

BaseSummary BaseSummary::FromSave(const Base::SaveFile& record) {
  BaseSummary s;
  const BuildingSave& camp = record.buildingSaveFile;
  for (size_t i = 0; i < s.resources.size(); ++i) s.resources[i] = camp.resources[i];
  s.coins = camp.coins;
  // The cap starts at the base amount and each storage building adds its own level's share, so the
  // order of the buildings does not matter.
  s.storageCap = Base::T_BuildingResource::BASE_STORAGE;
  for (const Base::B_SaveData& b : camp.buildingDatas) {
    const Base::B_StaticData* kind = KindOf(b.staticDataName);
    const bool producer = kind && kind->isResource;
    // The braces fill Building by position, so the order here must follow the order of its fields.
    s.buildings.push_back({b.staticDataName, b.level, b.constructionPhase, b.positionIndex, producer, b.storedResources});
    // A level below 0 counts as 0: a castle stored with level -1 reports 0.
    if (kind && kind->prefab == kCastle) s.castleLevel = std::max(b.level, 0);
    if (kind && kind->prefab == kStorage) s.storageCap += Base::T_Storage::AmountAt(b.level);
    // The mage tower keeps its progress in the same field that holds a producer's harvest.
    if (kind && kind->prefab == kMageTower) s.research.progress = b.storedResources;
    if (kind && kind->mageTower) s.research.buildings.push_back(b.staticDataName);
  }
  // Every unlocked kind but a one-per-base one that stands.
  for (const auto& [name, seen] : camp.unlockedBuildings) {
    const Base::B_StaticData* kind = KindOf(name);
    const bool stands = std::any_of(camp.buildingDatas.begin(), camp.buildingDatas.end(),
                                    [&](const Base::B_SaveData& b) { return b.staticDataName == name; });
    // Other kinds stay on offer however many of them stand. A name without static data is left
    // out.
    if (kind && !(kind->removeOnPlay && stands)) s.offeredKinds.push_back(name);
  }
  // Without research data the defaults stay: 1 point earned and 0 levels picked.
  if (const auto& research = record.mageTowerSaveFile.mageTowerData) {
    s.research.points = research->talentPoints;
    for (int r = 0; r < research->talentLevels.rows(); ++r) {
      // Negative cells count as 0 so that they cannot lower the sum: cells 2, -1 and 1 give 3.
      for (int c = 0; c < research->talentLevels.cols(); ++c) s.research.picked += std::max(research->talentLevels.Get(r, c), 0);
    }
  }
  s.unlockedTiles = camp.unlockedGridsIndex;
  s.saveVersion = record.miscSaveFile.saveVersion;
  // Ring names come from the ring types, which only the ring inventory and a run register.
  if (AllItems::allItems().empty()) AllItems::Initialize();
  const CharacterSave& heroes = record.characterSaveFile;
  for (const auto& [name, hero] : heroes.characterData) {
    // Talents start at 0 and rings empty; the two loops below fill them.
    Hero h{name, hero.isUnlocked, name == heroes.currentCharacter, hero.level, hero.threatLevel, 0, {}};
    for (int r = 0; r < hero.talents.rows(); ++r) {
      for (int c = 0; c < hero.talents.cols(); ++c) h.talents += hero.talents.Get(r, c) ? 1 : 0;
    }
    for (const auto& ring : hero.equipedItems) {
      // Empty slots are skipped, so a ring's place in this list does not tell which slot it sits
      // in.
      if (ring) h.rings.push_back(ring->GetName());
    }
    s.heroes.push_back(std::move(h));
  }
  for (const auto& [kind, queue] : record.miscSaveFile.boosts) {
    // The leading :: picks the save's Boost; plain Boost here would mean the summary's nested
    // struct.
    for (const ::Boost& b : queue) {
      // Seconds become hours: 5400 gives 1.5.
      s.boosts.push_back({std::string(engine::EnumName(kind)), b.powerIndex, b.amount, b.timeLeft / 3600.0});
    }
  }
  for (const auto& ring : record.itemSaveFile.allItems) {
    // The range test guards the array index: with four counters, tiers 0 to 3 are counted and a
    // ring of any other tier is passed over.
    if (ring && ring->tier >= 0 && ring->tier < static_cast<int>(s.inventory.size())) ++s.inventory[static_cast<size_t>(ring->tier)];
  }
  const std::vector<int>& chests = record.itemSaveFile.chests;
  // Stops at the shorter of the two lists: missing kinds stay 0 and surplus ones are ignored.
  for (size_t k = 0; k < s.chests.size() && k < chests.size(); ++k) s.chests[k] = chests[k];
  return s;
}

std::string BaseSummary::ToJson() const {
  std::string json = "{\"resources\":" + Amounts(resources);
  json += ",\"coins\":" + std::to_string(coins);
  json += ",\"buildings\":" + List(buildings, BuildingJson);
  // std::to_string is overloaded and cannot be passed to List by name, hence the lambda.
  json += ",\"unlockedTiles\":" + List(unlockedTiles, [](int t) { return std::to_string(t); });
  json += ",\"saveVersion\":" + std::to_string(saveVersion);
  json += ",\"heroes\":" + List(heroes, [](const Hero& h) {
            return "{\"name\":\"" + Escaped(h.name) + "\",\"unlocked\":" + (h.unlocked ? "true" : "false") +
                   ",\"current\":" + (h.current ? "true" : "false") + ",\"level\":" + std::to_string(h.level) +
                   ",\"threat\":" + std::to_string(h.threat) + ",\"talents\":" + std::to_string(h.talents) +
                   ",\"rings\":" + List(h.rings, [](const std::string& r) { return "\"" + Escaped(r) + "\""; }) + "}";
          });
  json += ",\"boosts\":" + List(boosts, [](const Boost& b) {
            return "{\"kind\":\"" + Escaped(b.kind) + "\",\"tier\":" + std::to_string(b.tier) +
                   ",\"amount\":" + Short(b.amount) + ",\"hoursLeft\":" + Short(b.hoursLeft) + "}";
          });
  // List takes vectors only; this generic lambda serves the two arrays, which differ in length.
  auto counts = [](const auto& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + std::to_string(list[i]);
    return out + "]";
  };
  json += ",\"inventory\":" + counts(inventory) + ",\"chests\":" + counts(chests);
  json += ",\"castleLevel\":" + std::to_string(castleLevel) + ",\"storageCap\":" + Short(storageCap);
  json += ",\"offeredKinds\":" + List(offeredKinds, Quoted);
  json += ",\"research\":{\"points\":" + std::to_string(research.points) + ",\"picked\":" + std::to_string(research.picked) +
          ",\"progress\":" + Short(research.progress) + ",\"buildings\":" + List(research.buildings, Quoted) + "}";
  // A single visit has no "days" key at all, rather than an empty list.
  if (!days.empty()) {
    json += ",\"days\":" + List(days, [](const Day& d) {
              return "{\"castleLevel\":" + std::to_string(d.castleLevel) + ",\"buildings\":" + List(d.buildings, BuildingJson) +
                     ",\"resources\":" + Amounts(d.resources) + ",\"actions\":" + List(d.actions, Quoted) + "}";
            });
  }
  return json + "}";
}

}  // namespace RunSimulation
