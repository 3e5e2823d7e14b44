/*
 * Runs one tile through its life: locked looks, unlocking, holding a building and being cleared
 * again. New and saved buildings both go through Build, then their own set-up call, then
 * OnSetBuilding, which hides the empty tile's pictures and registers the building. While the
 * building reference is set, state changes no longer touch the tile's looks and taps on the tile
 * are ignored.
 */
#include "game/base/grid/BaseGrid.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/base/B_SaveData.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/BuildingTemplate.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_Building.h"
#include "game/base/grid/BaseField.h"
#include "game/base/grid/GridData.h"
#include "game/base/grid/GridInfo.h"
#include "game/base/grid/GridManager.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/ResearchKinds.h"

namespace Base {

namespace {
const engine::Color kClear(1, 1, 1, 0);
const engine::Color kShade(0.1f, 0.1f, 0.1f, 0.2f);
const engine::Color kShadeCleared(0.1f, 0.1f, 0.1f, 0);
const engine::Color kTerrainDimmed(0.9f, 0.9f, 0.9f, 1);

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (auto* g = go.get()) g->SetActive(shown);
}
}  // namespace

// Tints by the state already set, so whoever creates the tile must fill in its fields before it
// wakes.
void BaseGrid::Awake() {
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
  Tint(state == State::Unlocked);
  ShowExpand(false);
}

void BaseGrid::Tint(bool unlocked) {
  if (auto* o = sr.get()) o->SetColor(unlocked ? kClear : kShade);
  if (auto* t = spriteSr.get()) t->SetColor(unlocked ? engine::Color::white() : kTerrainDimmed);
  Show(border, !unlocked);
}

void BaseGrid::Init(int index) {
  positionIndex = index;
  if (auto* t = spriteSr.get(); t && data) t->SetSprite(data->sprite);
}

void BaseGrid::ShowExpand(bool shown) { Show(expandIcon, shown); }

void BaseGrid::SetState(State next) {
  // Unlocked is final: a later call with another state changes nothing but the overlay, which is
  // cleared again on an empty tile.
  if (state == State::Unlocked) {
    if (auto* o = sr.get(); o && !building) o->SetColor(kShadeCleared);
    return;
  }
  state = next;
  // The new state is kept, but the building's tile keeps the looks OnSetBuilding gave it.
  if (building) return;
  Show(border, next != State::Unlocked);
  switch (next) {
    case State::Disabled:
      ShowExpand(false);
      Tint(false);
      break;
    case State::Locked:
      // The icon is decided at this moment. When the unlock rules change later, ShowExpand or
      // another SetState must refresh it.
      ShowExpand(GridManager::CanUnlock(rowIndex));
      Tint(false);
      break;
    case State::Unlocked:
      if (auto* o = sr.get()) o->SetColor(kShadeCleared);
      if (auto* t = spriteSr.get()) t->SetColor(engine::Color::white());
      ShowExpand(false);
      break;
  }
}

// Undoes OnSetBuilding: the building leaves the manager's records while it still exists, and only
// then is its object destroyed. The terrain picture and the collider come back, so the tile takes
// taps again. On an empty tile this just restores the picture and collider.
void BaseGrid::Reset() {
  T_Building* placed = building.get();
  if (placed) AllBuildingDataManager::RemoveBuilding(*placed);
  if (auto* t = spriteSr.get()) t->SetEnabled(true);
  if (auto* c = col.get()) c->SetEnabled(true);
  if (placed) Destroy(&placed->gameObject());
  building.reset();
  Init(positionIndex);
}

// Makes the building's object as a child of the tile and gives it its kind, which the set-up calls
// that follow can then use. It neither sets the tile's building nor registers anything, so a
// caller can still throw the object away.
T_Building& BaseGrid::Build(const B_StaticData& kind) {
  engine::GameObject& go = engine::Instantiate(BuildingTemplate::For(kind), &transform());
  auto* placed = go.GetComponent<T_Building>();
  if (!placed) {
    go.SetActive(false);
    Destroy(&go);
    throw std::runtime_error("building template '" + kind.prefab + "' has no building");
  }
  placed->staticData = &kind;
  // A building lower on the field draws over the one above it.
  if (auto* picture = placed->sr.get()) picture->SetSortingOrder(positionIndex / BaseField::kColumns);
  return *placed;
}

T_Building& BaseGrid::CreateNewBuilding(const B_StaticData& kind) {
  const int extraTier = kind.mageTower ? MageTowerBaseDataHandler::GetExtraLevel() : 0;
  B_SaveData record(kind.name(), positionIndex, extraTier);
  // A kind built before comes back one level below its best and builds that level at once.
  record.level = record.startLevel = std::clamp(GlobalBuildingData::GetLevel(kind) - 2, -1, 100000);
  T_Building& placed = Build(kind);
  placed.OnCreate(record, *this);
  OnSetBuilding(placed);
  return placed;
}

// Turning the collider off keeps the empty tile from taking pointers under the building; Reset
// turns it on again.
void BaseGrid::OnSetBuilding(T_Building& placed) {
  if (auto* t = spriteSr.get()) t->SetEnabled(false);
  if (auto* c = col.get()) c->SetEnabled(false);
  building = engine::Ref<T_Building>(&placed);
  if (auto* o = sr.get()) o->SetColor(engine::Color(0, 0, 0, 0));
  Show(border, false);
  ShowExpand(false);
  AllBuildingDataManager::AddNewBuilding(placed);
}

void BaseGrid::SetLoadedBuilding(const B_SaveData& record, const B_StaticData& kind, float timeOffline) {
  // Checked before Build, so a second record for the same tile leaves the first building as it was
  // and creates no object.
  if (building) throw std::runtime_error("GRID ALLREADY TAKEN");
  T_Building& placed = Build(kind);
  try {
    // Loading comes before OnSetBuilding, so when it throws, the tile still counts as empty and
    // keeps its terrain picture and collider.
    placed.OnLoadIn(record, *this, timeOffline);
  } catch (...) {
    // A half-loaded building does not stay on the tile.
    placed.gameObject().SetActive(false);
    Destroy(&placed.gameObject());
    throw;
  }
  OnSetBuilding(placed);
}

void BaseGrid::UpdateLoadedBuilding(float timeOffline) {
  if (auto* b = building.get()) b->UpdateProgressAfterInactive(timeOffline);
}

void BaseGrid::Click() {
  if (building || state == State::Disabled) return;
  if (state == State::Locked && !GridManager::CanUnlock(rowIndex)) return;
  GridInfo::Show(*this);
}

void BaseGrid::OnPointerEnter(engine::PointerEventData&) {
  if (!building && state == State::Unlocked) DragAndDrop::SetCurrentGrid(*this, true);
}

// Sent without looking at the state, so a tile that was filled while the pointer was over it still
// reports the pointer leaving.
void BaseGrid::OnPointerExit(engine::PointerEventData&) { DragAndDrop::SetCurrentGrid(*this, false); }

}  // namespace Base
