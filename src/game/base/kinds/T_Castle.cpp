/*
 * Turns the castle's level into the kinds on offer, the tile allowance, the combat and hero point
 * factors, and the gate on its own next upgrade. The static methods read the level through the
 * published inst and take a missing castle as level 0. Unlocks and allowance are applied both when
 * a construction completes and when saved levels are loaded, each time from the level held in
 * saveData.
 */
#include "engine/core/GameObject.h"
#include "game/base/kinds/T_Castle.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "game/base/UIManager.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/grid/GridManager.h"
#include "game/base/kinds/CastleUnlocks.h"
#include "game/base/kinds/KindUpgrade.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/standins/QuestManager.h"
#include "game/world/WorldProgressData.h"

namespace Base {

void T_Castle::Awake() {
  building = GetComponent<T_Building>();
  T_Building* b = building.get();
  if (!b) return;
  b->onClick.Subscribe([this] { OnClick(); });
  b->onUpgrade.Subscribe([this] { OnUpgrade(); });
  if (T_BuildingConstruction* c = b->constructor.get()) {
    c->onConstructionComplete.Subscribe([this] { OnConstructionComplete(); });
    c->loadInSavedLevels.Subscribe([this] { LoadInSavedLevels(); });
  }
}

void T_Castle::OnEnable() { inst = this; }

int T_Castle::Level() {
  const T_Castle* c = inst.get();
  if (!c || !c->building) return 0;
  // A castle whose level is still below 0 counts as 0, so the result can serve as an index with
  // just the upper end left to check.
  return std::max(0, c->building->saveData.level);
}

bool T_Castle::CanUpgrade(int level, int progress) {
  if (level < 0 || level >= kGates) return false;
  // The gate opens one step early: a needed value of 105 is met at progress 104. Levels past the
  // last gate are refused above, which ends the castle's upgrades.
  return progress + 1 >= zoneLevelNeededToUpgrade[static_cast<size_t>(level)];
}

bool T_Castle::CanUpgrade() {
  const WorldProgressData& p = UIManager::ProgressData();
  // A prestige step weighs as much as 100 zones: index 1 and zone 4 make 104.
  return CanUpgrade(Level(), 100 * p.prestiegeIndex + p.currentZone);
}

int T_Castle::ZoneLevelNeededToUpgrade() {
  const int level = Level();
  // 0 means that no gate is left, not that the gate is open; CanUpgrade refuses such a level.
  return level < kGates ? zoneLevelNeededToUpgrade[static_cast<size_t>(level)] : 0;
}

// Level 2 allows 9 + 4 x 2 = 17 tiles.
int T_Castle::GridAmount(int extraLevel) { return GridManager::kStartAllowance + 4 * (Level() + extraLevel); }

void T_Castle::GetAmount(float& damage, float& health, float& heroPoints, int extraLevel) {
  const float level = static_cast<float>(Level() + extraLevel);
  // The factors compound per level: level 2 gives 1.44 for damage and health and 1.21 for hero
  // points, and level 0 gives 1 for each.
  damage = health = std::pow(1.2f, level);
  heroPoints = std::pow(1.1f, level);
}

// There is one slot, so a new callback replaces the one before. It is not cleared after running
// and is called again at each later completion.
void T_Castle::AddToCompleteAction(std::function<void()> callback) { onConstructionCompleteAction_ = std::move(callback); }

void T_Castle::OnClick() {
  if (!building) return;
  BuildingPageManager::ShowCaslte(*building, *this);
  BuildingPageManager::SetInfoText(infoText);
}

void T_Castle::OnUpgrade() {
  if (building && CanUpgrade()) PayAndStartUpgrade(*building);
}

namespace {
// Returns nullptr when the table is missing or has no entry for the level; callers take that as
// nothing to unlock. The pointer refers into the loaded asset, not to a copy.
const std::vector<std::string>* UnlocksOf(int level) {
  const auto* table = engine::Resources::Load<CastleUnlocks>(CastleUnlocks::kPath);
  if (!table || level < 0 || level >= static_cast<int>(table->levelBuildingUnlocks.size())) return nullptr;
  return &table->levelBuildingUnlocks[static_cast<size_t>(level)].datas;
}
}  // namespace

std::vector<const B_StaticData*> T_Castle::GetLevelUpBuildings(int extraLevel) {
  std::vector<const B_StaticData*> kinds;
  if (const auto* names = UnlocksOf(Level() + extraLevel)) {
    for (const std::string& name : *names) {
      // A name with no known kind is left out, so the result holds no null pointers.
      if (const B_StaticData* kind = AllBuildingDataManager::Kind(name)) kinds.push_back(kind);
    }
  }
  return kinds;
}

void T_Castle::UnlockLevel(int level) {
  if (const auto* names = UnlocksOf(level)) {
    for (const std::string& name : *names) AllBuildingDataManager::UnlockBuilding(name);
  }
}

void T_Castle::OnConstructionComplete() {
  // Opens just the list of the level reached. Unlocks and allowance come before the callback, so
  // it already finds the new state.
  UnlockLevel(Level());
  GridManager::SetGridAmount(GridAmount(0));
  if (onConstructionCompleteAction_) {
    // A copy: the callback may replace itself.
    const std::function<void()> action = onConstructionCompleteAction_;
    action();
  }
  // Finishing level 0 does not count for the quest.
  if (Level() > 0) QuestManager::TryToCompleteQuest(QuestStatic::QuestType::Castle);
}

// Each list holds one level's kinds, so a castle loaded at level 3 has to go through the lists 0
// to 3 again.
void T_Castle::LoadInSavedLevels() {
  // Also while an upgrade is under way: the level reached still counts.
  for (int level = 0; level <= Level(); ++level) UnlockLevel(level);
  GridManager::SetGridAmount(GridAmount(0));
}

bool T_Castle::CanShowExclamationMark() const {
  const T_Building* b = building.get();
  if (!b || b->saveData.constructionPhase != B_SaveData::Done) return false;
  ResourceAmounts costs{};
  if (b->costManager && b->costManager->GetCosts(1, costs)) {
    for (Resource r : {Resource::Wood, Resource::Clay, Resource::Stone, Resource::Iron}) {
      // One resource short of the next level's price is enough to keep the mark hidden. Nothing is
      // paid here; that happens in PayAndStartUpgrade.
      if (ResourceManager::GetResourceAmount(r) < costs[static_cast<size_t>(ResourceIndex(r))]) return false;
    }
  }
  return CanUpgrade();
}

}  // namespace Base
