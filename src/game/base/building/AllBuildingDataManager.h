#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"

namespace Base {

class B_SaveData;
class B_StaticData;
class T_Building;

// The building registry: it knows every kind by name, keeps the live buildings, puts the stored
// ones on their tiles and stores them again (every building before every producer), and keeps
// the unlocked kinds with their "seen" marks.
class AllBuildingDataManager final : public Published<AllBuildingDataManager>, public IDataPersistance, public IOnInactive, public INewGame {
 public:
  static constexpr const char* kFolder = "Base/BuildingData";

  std::map<std::string, const B_StaticData*, std::less<>> sortedData;
  std::vector<engine::Ref<T_Building>> allBuildings;
  // Unlocked kinds by name: whether the player has seen the kind in the shop.
  engine::OrderedMap<std::string, bool> unlockedAndSeenBuildings;
  // Unlocked as not seen (a kind already there keeps its mark), and offered in the shop.
  static void UnlockBuilding(const std::string& name);
  // Whether the player has looked at an unlocked kind in the shop.
  static bool IsSeen(std::string_view name);
  static void SetSeen(std::string_view name);

  static void AddNewBuilding(T_Building& building);
  static void RemoveBuilding(T_Building& building);
  // A one-per-base kind leaves the shop while a building of it stands (isRemove) and comes back.
  static void ChangeRemoveBuilding(std::string_view name, bool isRemove);
  static const B_StaticData* Kind(std::string_view name);

  // Each record of a known kind goes onto its tile with the time away; a record of an
  // unknown kind is dropped with a debug line.
  void CreateBuildingsFromSave(const std::vector<B_SaveData>& records, float timeSinceOnline);

  void LoadData(const SaveFile& file) override;
  // A drag under way ends first, as a failed drop: the stored wallet keeps its price.
  void SaveData(SaveFile& file) override;
  int LoadIndex() const override { return 2; }
  // A new player has nothing stored: the shop's "new" marks show from the start.
  void NewGame() override;
  // Back from the background: every building catches up on the time away.
  void UpdateLoadedData(const SaveFile& file) override;

  void Awake() override;
};

}  // namespace Base
