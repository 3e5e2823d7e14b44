#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/MageTowerInGameData.h"
#include "game/base/MageTowerTalentData.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"
#include "game/world/BountyData.h"

namespace Base {

class T_MageTowerBase;

// The research state on the base: owns the research record (points, picked levels, boost)
// and the world map's bounty record, loads and saves both, keeps the standing research
// buildings in the order they joined, and builds the bonus record every run receives.
// The static operations work without a handler too, on a fresh record.
class MageTowerBaseDataHandler final : public Published<MageTowerBaseDataHandler>,
                                       public IDataPersistance,
                                       public INewGame {
 public:
  static constexpr int MaxNumberOfTalents = 35;
  static constexpr float kMinuteAmount = 10.0f;  // research units a minute
  static constexpr float kFirstPaper = 7200.0f;  // units of the second research point

  engine::Ref<engine::GameObject> errorPanel;
  MageTowerTalentData data;
  ::BountyData bountyData;
  // The standing research buildings, in the order they joined; emptied when a handler wakes.
  static inline std::vector<engine::Ref<T_MageTowerBase>> allMTBuildings;

  static MageTowerTalentData& Data();
  static ResearchBoost& Boost();
  static ::BountyData& BountyData();
  static bool HasAllTalentPoints();
  static int GetNumberOfPickedTalents();
  // Earned points minus picked levels.
  static int AvailableTalentPoints();
  static void AddBuilding(T_MageTowerBase& building);
  // Renumbers the extra tiers of the remaining buildings from 0, in list order.
  static void RemoveBuilding(T_MageTowerBase& building);
  // The extra tier of a research building placed now: one per standing research building.
  static int GetExtraLevel();
  static float GetMinuteAmount() { return kMinuteAmount; }
  // Units the current research point needs: 7200 x 1.1^(points - 1).
  static float GetPaperNeeded();
  // Replaces the record's boost, time and all.
  static void SetBoost(const ResearchBoost& boost);
  // The boost's factor while it runs, else 1.
  static float GetModAmount();
  static MageTowerInGameData GetMageTowerData();

  // The research entrance: refused (error panel) while the save system is in its error
  // state; otherwise hands the record and the whole gems to the research tree and goes there.
  void EnterMageTower();

  void NewGame() override;
  void LoadData(const SaveFile& file) override;
  void SaveData(SaveFile& file) override;
  int LoadIndex() const override { return 1; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void StartFresh();
};

}  // namespace Base
