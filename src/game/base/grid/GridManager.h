#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/base/grid/BaseGrid.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"

namespace engine {
class AudioSource;
}

namespace Base {

// The base camp's field: every tile in index order, which tiles are unlocked and how many
// may be. Tiles unlock next to unlocked ones, for free, as many as the castle allows and
// only within the band its level opens. Loads and saves the unlocked tiles; a new base gets
// its castle and its first tiles here.
class GridManager final : public Published<GridManager>, public IDataPersistance, public INewGame {
 public:
  static constexpr int kStartAllowance = 9;

  const B_StaticData* castle = nullptr;
  std::vector<engine::Ref<BaseGrid>> allGrids;
  // Tiles unlocked through UnlockGrid since the scene loaded (the stored ones included), once
  // each: what counts toward the allowance.
  std::vector<int> unlockedGrids;
  int availableGrids = kStartAllowance;
  engine::Ref<engine::AudioSource> sellSource;
  std::string sellClip;
  // The tiles a brand-new base has unlocked.
  std::vector<int> startUnlocked;

  // The field's tiles, each told its index (its place in `allGrids`) and its terrain.
  void InitGrids();

  static void UnlockGrid(int index);
  static void UnlockGrids(const std::vector<int>& indexes);
  // The band a castle level opens: 1 below level 4, 2 up to level 8, then 3.
  static int OpenBand(int castleLevel);
  // Whether a tile of `rowIndex` can be unlocked now (at the castle's level).
  static bool CanUnlock(int rowIndex);
  static bool CanUnlock(int rowIndex, int castleLevel);
  // The allowance the castle sets (9 + 4 per level); the unlock icons follow.
  static void SetGridAmount(int amount);
  // Puts a stored building on its tile. A record for a tile that already holds one is
  // dropped with a debug line; any other failure is logged as errors. False when nothing
  // was placed.
  static bool LoadInBuildings(const B_SaveData& record, const B_StaticData& kind, float timeOffline);
  static void UpdateBuildingsOnInactive(const B_SaveData& record, float timeOffline);
  static void ResetGrid(int index);
  static void PlaySellAudio();
  // The tile of `index`, or nullptr outside the field.
  static BaseGrid* Tile(int index);

  void LoadData(const SaveFile& file) override;
  void SaveData(SaveFile& file) override;
  int LoadIndex() const override { return 2; }
  // The castle on its tile, done, and the first tiles unlocked (so they count).
  void NewGame() override;

 private:
  void RefreshExpandIcons();
};

}  // namespace Base
