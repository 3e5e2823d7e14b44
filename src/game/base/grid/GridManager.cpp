/*
 * Keeps the state of the base's tiles and puts stored buildings on them. The static entry points
 * work through the published instance and do nothing when there is none. Loading a save and
 * starting a new game both unlock through UnlockGrid, so their tiles enter unlockedGrids, whose
 * size CanUnlock compares with availableGrids. A change to either of these has to be followed by
 * RefreshExpandIcons, or the expand icons no longer match what CanUnlock answers.
 */
#include "game/base/grid/GridManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/serial/Record.h"
#include "game/base/B_SaveData.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/grid/BaseField.h"
#include "game/base/kinds/T_Castle.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

namespace {
constexpr int kColumns = BaseField::kColumns;
}  // namespace

BaseGrid* GridManager::Tile(int index) {
  GridManager* m = inst.get();
  if (!m || index < 0 || index >= static_cast<int>(m->allGrids.size())) return nullptr;
  return m->allGrids[static_cast<size_t>(index)].get();
}

// An empty reference is skipped but still takes up its place, so the tiles after it keep the index
// that saves and neighbour lookups use.
void GridManager::InitGrids() {
  for (size_t i = 0; i < allGrids.size(); ++i) {
    if (auto* tile = allGrids[i].get()) tile->Init(static_cast<int>(i));
  }
}

void GridManager::UnlockGrid(int index) {
  GridManager* m = inst.get();
  BaseGrid* tile = Tile(index);
  if (!m || !tile) return;
  tile->SetState(BaseGrid::State::Unlocked);
  // Tiles are numbered row by row, so index - 1 of a row's first tile is the last tile of the row
  // before. At the row ends the side neighbour becomes -1, which Tile answers with nullptr; the
  // same check drops the rows above the first and below the last.
  const bool rowStart = index % kColumns == 0;
  const bool rowEnd = index % kColumns == kColumns - 1;
  for (int next : {index - kColumns, index + kColumns, rowStart ? -1 : index - 1, rowEnd ? -1 : index + 1}) {
    if (BaseGrid* neighbour = Tile(next)) neighbour->SetState(BaseGrid::State::Locked);
  }
  // A tile unlocked again, by a repeated index or by both the start list and a save, must not be
  // listed twice, because the size of the list is what uses up the allowance.
  if (std::find(m->unlockedGrids.begin(), m->unlockedGrids.end(), index) == m->unlockedGrids.end()) {
    m->unlockedGrids.push_back(index);
  }
  m->RefreshExpandIcons();
}

void GridManager::UnlockGrids(const std::vector<int>& indexes) {
  for (int index : indexes) UnlockGrid(index);
}

int GridManager::OpenBand(int castleLevel) { return castleLevel < 4 ? 1 : castleLevel <= 8 ? 2 : 3; }

bool GridManager::CanUnlock(int rowIndex) { return CanUnlock(rowIndex, T_Castle::Level()); }

// Checks the row band and the count but not the tile's own state, which is left to the caller. The
// count must be below the allowance: with 9 available and 9 unlocked, a tenth tile is refused.
bool GridManager::CanUnlock(int rowIndex, int castleLevel) {
  const GridManager* m = inst.get();
  if (!m || rowIndex > OpenBand(castleLevel)) return false;
  return static_cast<int>(m->unlockedGrids.size()) < m->availableGrids;
}

void GridManager::SetGridAmount(int amount) {
  GridManager* m = inst.get();
  if (!m) return;
  m->availableGrids = amount;
  m->RefreshExpandIcons();
}

void GridManager::RefreshExpandIcons() {
  for (const auto& t : allGrids) {
    // Tiles with a building are passed over, so their icon stays as it was.
    if (BaseGrid* tile = t.get(); tile && !tile->building) {
      tile->ShowExpand(tile->state == BaseGrid::State::Locked && CanUnlock(tile->rowIndex));
    }
  }
}

bool GridManager::LoadInBuildings(const B_SaveData& record, const B_StaticData& kind, float timeOffline) {
  BaseGrid* tile = Tile(record.positionIndex);
  // Two records for one tile: the later one cannot stand and is left out, as a record of an
  // unknown kind is. As an error it would hold the save system in its error state at every
  // visit, and the record would never go.
  if (tile && tile->building) {
    DEBUGGER::Log(record.staticDataName + " dropped: tile " + std::to_string(record.positionIndex) +
                      " already holds a building",
                  false);
    return false;
  }
  try {
    // Thrown so that a missing tile takes the same logged path as an exception from
    // SetLoadedBuilding; the caller sees false in both cases.
    if (!tile) throw std::out_of_range("no tile " + std::to_string(record.positionIndex));
    tile->SetLoadedBuilding(record, kind, timeOffline);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError("LoadInBuildings Error - SaveData: " + engine::RecordText(record, false) +
                            " Static Data: " + kind.name());
    engine::Debug::LogError(std::string("Error: ") + e.what());
    engine::Debug::LogError("Grid index: " + std::to_string(record.positionIndex));
    return false;
  }
}

void GridManager::UpdateBuildingsOnInactive(const B_SaveData& record, float timeOffline) {
  if (BaseGrid* tile = Tile(record.positionIndex)) tile->UpdateLoadedBuilding(timeOffline);
}

void GridManager::ResetGrid(int index) {
  if (BaseGrid* tile = Tile(index)) tile->Reset();
}

void GridManager::PlaySellAudio() {
  GridManager* m = inst.get();
  if (!m || m->sellClip.empty()) return;
  if (auto* s = m->sellSource.get()) s->PlayOneShot(m->sellClip);
}

// Adds to the tiles already unlocked and clears nothing first.
void GridManager::LoadData(const SaveFile& file) { UnlockGrids(file.buildingSaveFile.unlockedGridsIndex); }

// The list is built from the tiles' states and not from unlockedGrids, so a tile unlocked in some
// other way is stored too and counts toward the allowance after the next load. Indexes come out in
// ascending order.
void GridManager::SaveData(SaveFile& file) {
  std::vector<int> unlocked;
  for (size_t i = 0; i < allGrids.size(); ++i) {
    if (const BaseGrid* tile = allGrids[i].get(); tile && tile->state == BaseGrid::State::Unlocked) {
      unlocked.push_back(static_cast<int>(i));
    }
  }
  file.buildingSaveFile.unlockedGridsIndex = std::move(unlocked);
}

void GridManager::NewGame() {
  // Unlocked here, not only by the scene, so they count toward the allowance at once.
  UnlockGrids(startUnlocked);
  // Without a castle kind the new base still has its first tiles, but no building.
  if (!castle) return;
  B_SaveData record(castle->name(), BaseField::kCastleTile, 0);
  // Level 0 together with Done makes a castle that already stands, with no construction left to
  // run.
  record.level = 0;
  record.constructionPhase = B_SaveData::Done;
  LoadInBuildings(record, *castle, 0);
}

}  // namespace Base
