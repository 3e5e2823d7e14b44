#include "game/base/building/AllBuildingDataManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "game/base/B_SaveData.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/grid/GridManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

void AllBuildingDataManager::Awake() {
  Published::Awake();
  sortedData.clear();
  for (const B_StaticData* kind : engine::Resources::LoadAll<B_StaticData>(kFolder)) sortedData[kind->name()] = kind;
}

void AllBuildingDataManager::AddNewBuilding(T_Building& building) {
  if (auto* r = inst.get()) r->allBuildings.emplace_back(&building);
}

void AllBuildingDataManager::RemoveBuilding(T_Building& building) {
  if (auto* r = inst.get()) std::erase_if(r->allBuildings, [&](const auto& b) { return !b || b.get() == &building; });
}

const B_StaticData* AllBuildingDataManager::Kind(std::string_view name) {
  const AllBuildingDataManager* r = inst.get();
  if (!r) return nullptr;
  auto it = r->sortedData.find(name);
  return it == r->sortedData.end() ? nullptr : it->second;
}

void AllBuildingDataManager::CreateBuildingsFromSave(const std::vector<B_SaveData>& records, float timeSinceOnline) {
  for (const B_SaveData& record : records) {
    auto it = sortedData.find(record.staticDataName);
    if (it == sortedData.end()) {
      DEBUGGER::Log(record.staticDataName + " not found", false);
      continue;
    }
    GridManager::LoadInBuildings(record, *it->second, timeSinceOnline);
  }
}

void AllBuildingDataManager::UnlockBuilding(const std::string& name) {
  AllBuildingDataManager* r = inst.get();
  if (!r) return;
  if (!r->unlockedAndSeenBuildings.contains(name)) r->unlockedAndSeenBuildings.Set(name, false);
  if (const B_StaticData* kind = Kind(name)) BuildingShop::Unlock(*kind);
}

bool AllBuildingDataManager::IsSeen(std::string_view name) {
  const AllBuildingDataManager* r = inst.get();
  if (!r) return false;
  const std::string key(name);
  return r->unlockedAndSeenBuildings.contains(key) && r->unlockedAndSeenBuildings.at(key);
}

void AllBuildingDataManager::SetSeen(std::string_view name) {
  if (AllBuildingDataManager* r = inst.get()) r->unlockedAndSeenBuildings.Set(std::string(name), true);
}

void AllBuildingDataManager::ChangeRemoveBuilding(std::string_view name, bool isRemove) {
  if (const B_StaticData* kind = Kind(name)) BuildingShop::ChangeRemove(*kind, isRemove);
}

void AllBuildingDataManager::LoadData(const SaveFile& file) {
  CreateBuildingsFromSave(file.buildingSaveFile.buildingDatas, file.SecondsSinceLastOnline());
  // The stored marks win over the castle's fresh unlocks: a kind seen stays seen.
  for (const auto& [name, seen] : file.buildingSaveFile.unlockedBuildings) unlockedAndSeenBuildings.Set(name, seen);
  BuildingShop::UpdateExclamationMarks(true);
}

void AllBuildingDataManager::NewGame() { BuildingShop::UpdateExclamationMarks(true); }

void AllBuildingDataManager::SaveData(SaveFile& file) {
  // A save while a bought kind is carried (focus lost, quit, the scene ending) would store the
  // wallet without its price and no building. The wallet has written its part already, so it
  // writes again after the refund.
  if (DragAndDrop::EndActiveDrag()) {
    if (ResourceManager* wallet = ResourceManager::inst.get()) wallet->SaveData(file);
  }
  std::vector<B_SaveData> records;
  // Storages and the school come back before any producer works out its time away.
  for (bool producers : {false, true}) {
    for (const auto& b : allBuildings) {
      if (b && b->staticData && b->staticData->isResource == producers) records.push_back(b->saveData);
    }
  }
  file.buildingSaveFile.buildingDatas = std::move(records);
  file.buildingSaveFile.unlockedBuildings = unlockedAndSeenBuildings;
}

void AllBuildingDataManager::UpdateLoadedData(const SaveFile& file) {
  const float away = file.SecondsSinceLastOnline();
  // The live buildings rather than the re-read records: a record beyond the field or on an
  // empty tile has nothing to catch up. A copy, as a catch-up may complete constructions whose
  // handlers change the list.
  const std::vector<engine::Ref<T_Building>> live = allBuildings;
  for (const auto& b : live) {
    if (b) GridManager::UpdateBuildingsOnInactive(b->saveData, away);
  }
}

}  // namespace Base
