/*
 * Fills a producer's store over time and empties it into the wallet on a tap. The store is
 * saveData.storedResources: OnUpdate adds to it through GainResource and then shows the harvest
 * button if CanShowButton agrees, and OnClick either harvests or opens the page. GetMinuteAmount
 * is the single rate behind the gain, the button's threshold and the displayed text, so a change
 * to it moves all three.
 */
#include "game/base/kinds/T_BuildingResource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridData.h"
#include "game/base/kinds/KindUpgrade.h"
#include "game/base/kinds/T_BuildingOther.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/popups/PopUpTextManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/standins/GuideHooks.h"
#include "game/base/standins/QuestManager.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

void T_BuildingResource::Awake() {
  building = GetComponent<T_Building>();
  T_Building* b = building.get();
  if (!b) return;
  b->getAmount = [this](int extra) { return GetAmountText(extra); };
  b->onUpdate.Subscribe([this](float seconds) { OnUpdate(seconds); });
  b->onClick.Subscribe([this] { OnClick(); });
  b->onUpgrade.Subscribe([this] { OnUpgrade(); });
  if (T_BuildingConstruction* c = b->constructor.get()) c->onConstructionComplete.Subscribe([this] { OnConstructionComplete(); });
}

int T_BuildingResource::Level() const { return building ? building->saveData.level : -1; }

float T_BuildingResource::StorageAmount() const { return GlobalBuildingData::GetStorageAmount() + BASE_STORAGE; }

float T_BuildingResource::GetMinuteAmount(int extraLevel) const {
  const T_Building* b = building.get();
  if (!b || !b->staticData) return 0;
  // Stays 1 when the building has no grid or the grid no data, so the output is then neither
  // raised nor cut.
  float tile = 1;
  if (const BaseGrid* g = b->grid.get(); g && g->data) tile = g->data->Production(b->staticData->resource);
  // With all other factors at 1, level 2 yields 9 a minute and level 3 yields 27.
  return std::pow(3.0f, static_cast<float>(Level() + extraLevel)) * tile *
         BoostManager::GetBoostAmount(BoostManager::BoostType::Resource) * T_School::GetSchoolSpeed();
}

std::string T_BuildingResource::GetAmountText(int extraLevel) const {
  return UIExtentions::Wordify(GetMinuteAmount(extraLevel)) + "/min";
}

bool T_BuildingResource::CanShowButton() const {
  const T_Building* b = building.get();
  if (!b || b->saveData.constructionPhase != B_SaveData::Done) return false;
  const float stored = b->saveData.storedResources;
  // The second test serves stores too small for five minutes of output: at 243 a minute the
  // threshold is 1215, which a cap of 600 never reaches. Exact comparison works because
  // GainResource clamps a full store to this very value.
  return stored >= kButtonMinutes * GetMinuteAmount(0) || stored == StorageAmount();
}

void T_BuildingResource::OnUpdate(float seconds) {
  GainResource(seconds);
  // The button is asked for once and not again at each update while it is showing.
  if (CanShowButton() && building && building->staticData && !building->IsButtonActive()) {
    building->ShowButton(building->staticData->resourceIcon);
  }
}

void T_BuildingResource::GainResource(float seconds) {
  T_Building* b = building.get();
  if (!b) return;
  // A reference, so the gain goes straight into the building's save data.
  float& stored = b->saveData.storedResources;
  // The rate is per minute: 9 a minute over 20 seconds adds 3. The clamp also cuts a store down if
  // the cap has dropped below what it holds.
  stored = std::clamp(stored + GetMinuteAmount(0) * seconds / 60.0f, 0.0f, StorageAmount());
}

void T_BuildingResource::HarvrestResources() {
  T_Building* b = building.get();
  if (!b || !b->staticData) return;
  // Copied before the store is emptied, since both the wallet and the popup need the full amount.
  const float amount = b->saveData.storedResources;
  ResourceManager::CollectResourceSound(collectClip);
  ResourceManager::GainResource(b->staticData->resource, amount, true);
  const engine::Vector3 at = b->transform().position();
  PopUpTextManager::PopUpText({at.x, at.y}, " +" + UIExtentions::TEMPToResourceText(amount), b->staticData->resourceIcon);
  b->saveData.storedResources = 0;
  // The button must go along with the contents: while it is active, OnClick keeps harvesting, even
  // an empty store, and does not open the page.
  b->HideButton();
}

void T_BuildingResource::OnClick() {
  // A button already showing still counts when CanShowButton has turned false, for instance
  // because a boost raised the rate and with it the threshold, or because a construction has
  // begun.
  if (CanShowButton() || (building && building->IsButtonActive())) {
    HarvrestResources();
  } else if (building) {
    BuildingPageManager::ShowResource(*building, *this);
  }
}

void T_BuildingResource::OnUpgrade() {
  // Producers add no level gate of their own; price and construction state decide in
  // PayAndStartUpgrade.
  if (building) PayAndStartUpgrade(*building);
}

void T_BuildingResource::OnConstructionComplete() {
  const T_Building* b = building.get();
  // Just the wood producers drive the guide and the quests below.
  if (!b || !b->staticData || b->staticData->resource != Resource::Wood) return;
  const B_SaveData& r = b->saveData;
  using Q = QuestStatic::QuestType;
  // Level 0 is the first finished construction of a building that started from nothing.
  if (r.level == 0) {
    BaseTutorialHooks::OnBuildingConstructionComplete();
    QuestManager::TryToCompleteQuest(Q::SecondLumber);
  } else if (r.level > 0) {
    // The first completion of a building placed at its catch-up level counts as a second mill.
    QuestManager::TryToCompleteQuest(r.level == r.startLevel + 1 ? Q::SecondLumber : Q::LumberLvl2);
  }
}

}  // namespace Base
