/*
 * Ties a research building to its node in the research tree. Awake loads the node's asset and
 * hooks up the building's events; Start then either registers the building or deletes it,
 * depending on whether the node is unlocked. Clicks open the special page, and upgrades start only
 * within the researched level.
 */
#include "game/base/research/T_MageTowerBase.h"

#include "engine/assets/Resources.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/kinds/KindUpgrade.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/MageTowerSO.h"

namespace Base {

void T_MageTowerBase::Awake() {
  building = GetComponent<T_Building>();
  SO = engine::Resources::Load<MageTowerSO>(std::string(MageTowerSO::kFolder) + "/" + ResearchName());
  T_Building* b = building.get();
  if (!b) return;
  b->getAmount = [this](int extra) { return GetAmount(extra); };
  b->onClick.Subscribe([this] { OnClick(); });
  b->onUpgrade.Subscribe([this] { OnUpgrade(); });
}

// The first frame comes after the research record has loaded: a building whose node was
// reset in the tree goes, without a refund.
void T_MageTowerBase::Start() {
  T_Building* b = building.get();
  if (!b) return;
  if (b->staticData) infoText = b->staticData->infoText;
  if (MageTowerBaseDataHandler::Data().HasUnlockedBuilding(ResearchName())) {
    MageTowerBaseDataHandler::AddBuilding(*this);
  } else {
    b->HardDeleteBuilding();
  }
}

// Runs whether or not Start ever added this building.
void T_MageTowerBase::OnDestroy() { MageTowerBaseDataHandler::RemoveBuilding(*this); }

int T_MageTowerBase::Level() const {
  const T_Building* b = building.get();
  return b ? b->saveData.level : -1;
}

bool T_MageTowerBase::CanUpgrade(bool& maxLevel) const {
  const T_Building* b = building.get();
  const int level = Level();
  // Levels run 0..maxLevel, so the highest is reached at maxLevel itself.
  maxLevel = b && b->staticData && level >= b->staticData->maxLevel;
  // Separate from maxLevel: with one level researched, a building at level 1 gets false here while
  // maxLevel may still be false.
  return level < MageTowerBaseDataHandler::Data().GetMaxLevel(ResearchName());
}

void T_MageTowerBase::SetExtraTier(int tier) {
  if (T_Building* b = building.get()) b->saveData.extraTier = tier;
}

void T_MageTowerBase::OnClick() {
  if (!building) return;
  // Covers a click that arrives before Start has copied the text.
  if (infoText.empty() && building->staticData) infoText = building->staticData->infoText;
  BuildingPageManager::Show(BuildingPageManager::PanelType::Special, *building, this);
  BuildingPageManager::SetInfoText(infoText);
}

void T_MageTowerBase::OnUpgrade() {
  bool maxLevel = false;
  // The building is tested first because Level() is -1 without one, which could pass the level
  // comparison. The maxLevel result is not needed here.
  if (building && CanUpgrade(maxLevel)) PayAndStartUpgrade(*building);
}

}  // namespace Base
