/*
 * Runs one building: it ticks construction and production, answers taps, and handles upgrades and
 * selling. The phase in saveData decides what a tap or a tick does, and T_BuildingConstruction
 * changes that phase. Placing and loading both go through Init first, because the construction
 * code reads the record and the tile. Kind behaviour is reached through events, so nothing here
 * depends on a particular kind.
 */
#include "game/base/building/T_Building.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/shop/DragAndDrop.h"

namespace Base {

// Constructor and destructor are defined here because the unique_ptr member needs the full
// T_BuildingCostManager type, which the header only declares.
T_Building::T_Building() = default;
T_Building::~T_Building() = default;

void T_Building::Awake() {
  if (!constructor) constructor = GetComponent<T_BuildingConstruction>();
  costManager = std::make_unique<T_BuildingCostManager>(*this);
  if (T_BuildingConstruction* c = constructor.get()) {
    // Also fires when a finished building is loaded, which fills the highest levels again after a
    // load.
    c->onConstructionComplete.Subscribe([this] { UpdateMaxLevelOnConstructionComplete(); });
  }
}

void T_Building::Init(const B_SaveData& record, BaseGrid& tile) {
  saveData = record;
  grid = engine::Ref<BaseGrid>(&tile);
  // staticData has to be set before Init, or a one-per-base kind stays in the shop.
  if (staticData) staticData->SetRemove(true);
}

void T_Building::OnCreate(const B_SaveData& record, BaseGrid& tile) {
  Init(record, tile);
  StartCoroutine(constructor->SpawnParticle());
  constructor->StartConstruction();
}

void T_Building::OnLoadIn(const B_SaveData& record, BaseGrid& tile, float timeOffline) {
  Init(record, tile);
  // The call lowers timeOffline by what the construction still needed. Only a positive rest goes
  // on to UpdateWithTime, so that time is not counted twice.
  constructor->SetConstructionPhaseOnLoadIn(timeOffline);
  if (timeOffline > 0) UpdateWithTime(timeOffline);
}

void T_Building::Update() {
  // Without a tile the building has not been initialised or has lost its place, and does not tick.
  if (grid) UpdateWithTime(engine::Time::deltaTime());
}

void T_Building::UpdateWithTime(float seconds) {
  if (saveData.constructionPhase == B_SaveData::UnderConstruction) constructor->UpdateConstructionTime(seconds);
  // Production goes on during an upgrade; nothing is made before the first level.
  if (saveData.level >= 0) onUpdate.Invoke(seconds);
}

void T_Building::UpdateProgressAfterInactive(float timeOffline) { UpdateWithTime(timeOffline); }

void T_Building::OnClick() {
  switch (saveData.constructionPhase) {
    case B_SaveData::Done: onClick.Invoke(); break;
    case B_SaveData::WaitingForTap:
      constructor->FinalizeConstruction();
      if (auto* s = onCompleteSource.get()) s->Play();
      break;
    // Under construction: the page opens with the minutes left, after the guide's hook if one is
    // set.
    default:
      if (tutorialEvent) tutorialEvent();
      BuildingPageManager::ShowConstruction(*this, constructor->MinutesRemaining());
      break;
  }
}

void T_Building::TryToUpgrade() {
  if (!staticData || saveData.level >= staticData->maxLevel) return;
  // This only announces the wish; the listener pays and starts the construction.
  onUpgrade.Invoke();
  DragAndDrop::PlaceSound();
}

void T_Building::Sell() {
  float mod = 1.0f;
  // Must come first: it sets the refund factor and tells a dropped upgrade, where the building
  // stays, from a removal.
  const bool upgradeDropped = constructor->CancelConstruction(mod);
  ResourceAmounts refund{};
  // Costs are worked out before the tile is cleared. The offset is 1 for a dropped upgrade, whose
  // level was never reached, and 0 otherwise.
  costManager->GetCosts(upgradeDropped ? 1 : 0, refund);
  if (!upgradeDropped) {
    GridManager::PlaySellAudio();
    // Clearing the tile destroys this building at the end of the frame and takes it out of
    // the registry now.
    if (BaseGrid* tile = grid.get()) GridManager::ResetGrid(tile->positionIndex);
    if (staticData) staticData->SetRemove(false);
  }
  ResourceManager::GainResource(refund, mod, true);
}

void T_Building::HardDeleteBuilding() {
  if (BaseGrid* tile = grid.get()) GridManager::ResetGrid(tile->positionIndex);
  if (staticData) staticData->SetRemove(false);
}

void T_Building::ShowButton(const std::string& icon) {
  if (auto* i = buttonIcon.get()) i->SetSprite(icon);
  if (auto* b = button.get()) b->SetActive(true);
}

void T_Building::HideButton() {
  if (auto* b = button.get()) b->SetActive(false);
}

bool T_Building::IsButtonActive() const {
  const engine::GameObject* b = button.get();
  return b && b->activeSelf();
}

std::string T_Building::BuildingSprite() const {
  if (!staticData || staticData->buildingSprites.empty()) return {};
  const auto& sprites = staticData->buildingSprites;
  // A first construction has a level below 0 and gets the first picture; a level past the list
  // gets the last.
  const int level = std::clamp(saveData.level, 0, static_cast<int>(sprites.size()) - 1);
  return sprites[static_cast<size_t>(level)];
}

std::string T_Building::GetAmount(int extraLevel) const { return getAmount ? getAmount(extraLevel) : std::string(); }

// FinalizeConstruction raises the level before the event arrives here, so the new level is
// recorded.
void T_Building::UpdateMaxLevelOnConstructionComplete() {
  if (staticData) GlobalBuildingData::UpdateLevelData(saveData.level, *staticData);
}

}  // namespace Base
