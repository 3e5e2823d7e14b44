// The autoplay's moves on the base camp's field: harvests, constructions, tiles, new
// buildings and upgrades, each through the control a player would use.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/base/CastleUpgradeAnimator.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridData.h"
#include "game/base/grid/GridInfo.h"
#include "game/base/grid/GridManager.h"
#include "game/base/kinds/T_BuildingResource.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/page/BuildingPanelUpgrade.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/BuildingShopButton.h"
#include "game/base/shop/BuildingShopUI.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/run/autoplay/BasePlayer.h"

namespace RunSimulation {

namespace {

using Base::B_SaveData;
using Base::BaseGrid;
using Base::T_Building;

std::vector<T_Building*> Buildings() {
  std::vector<T_Building*> out;
  if (Base::AllBuildingDataManager* registry = Base::AllBuildingDataManager::inst.get()) {
    for (const auto& b : registry->allBuildings) {
      if (T_Building* building = b.get(); building && building->staticData && building->constructor) out.push_back(building);
    }
  }
  return out;
}

std::string NameOf(const T_Building& b) { return b.staticData->name(); }

bool CanPay(const Base::ResourceAmounts& cost) {
  for (int r = 0; r < Base::kResourceCount; ++r) {
    if (Base::ResourceManager::GetResourceAmount(static_cast<Base::Resource>(r)) < static_cast<float>(cost[static_cast<size_t>(r)])) {
      return false;
    }
  }
  return true;
}

long Total(const Base::ResourceAmounts& cost) {
  long sum = 0;
  for (int c : cost) sum += c;
  return sum;
}

// Tiles apart, counted along rows and columns.
int Distance(int a, int b) { return std::abs(a % 9 - b % 9) + std::abs(a / 9 - b / 9); }

int CastleTile() {
  const Base::T_Castle* castle = Base::T_Castle::inst.get();
  const T_Building* b = castle ? castle->building.get() : nullptr;
  return b ? b->saveData.positionIndex : 40;
}

// How a press on the page went: done, waiting for the page to slide in, or refused.
enum class Press { Done, Waiting, Refused };

// Frames a page may take to become pressable before the player gives up on it.
constexpr int kPageFrames = 90;

// The building's page, tapped open unless it already shows this building.
Base::BuildingPageManager* OpenPage(T_Building& b) {
  Base::BuildingPageManager* page = Base::BuildingPageManager::inst.get();
  if (!page) return nullptr;
  if (!Base::BuildingPageManager::IsOpen() || page->currrentBuilding.get() != &b) b.OnClick();
  return Base::BuildingPageManager::IsOpen() && page->currrentBuilding.get() == &b ? page : nullptr;
}

// Its close button; a sheet still up goes first.
void ClosePage(Base::BuildingPageManager& page) {
  for (int i = 0; i < 2 && Base::BuildingPageManager::IsOpen(); ++i) page.OnClickClose();
}

// A page still sliding in takes no presses: wait for it, for a while.
Press Wait(Base::BuildingPageManager& page, int& waited) {
  if (++waited < kPageFrames) return Press::Waiting;
  waited = 0;
  ClosePage(page);
  return Press::Refused;
}

// The construction view's finish button, for a construction that costs no gems.
Press FinishFromPage(T_Building& b, int& waited) {
  Base::BuildingPageManager* page = OpenPage(b);
  Base::BuildingPanelConstruction* view = page && page->UI ? page->UI->construction.get() : nullptr;
  if (!view || !view->finishButton) return Press::Refused;
  if (!view->finishButton->IsInteractable()) return Wait(*page, waited);
  view->finishButton->Press();
  waited = 0;
  ClosePage(*page);
  return b.saveData.constructionPhase == B_SaveData::UnderConstruction ? Press::Refused : Press::Done;
}

// The page's upgrade button, then the sheet's.
Press UpgradeFromPage(T_Building& b, int& waited) {
  Base::BuildingPageManager* page = OpenPage(b);
  if (!page || !page->UI || !page->UI->upgradeButton) return Press::Refused;
  Base::BuildingUpgradeSheet* sheet = b.staticData->name() == Base::BuildingPageManager::kCastle
                                          ? static_cast<Base::BuildingUpgradeSheet*>(page->upgradePanelCastle.get())
                                          : page->upgradePanel.get();
  if (!sheet) return Press::Refused;
  // The sheet of the building before may still be sliding away.
  if (sheet->IsOpen() && sheet->building.get() != &b) return Wait(*page, waited);
  if (!sheet->IsOpen()) {
    if (!page->UI->upgradeButton->IsInteractable()) return Wait(*page, waited);
    page->UI->upgradeButton->Press();
    if (!sheet->IsOpen()) return Wait(*page, waited);
  }
  if (!sheet->upgradeButton || !sheet->upgradeButton->IsInteractable()) return Wait(*page, waited);
  sheet->upgradeButton->Press();
  waited = 0;
  ClosePage(*page);
  return b.saveData.constructionPhase == B_SaveData::Done ? Press::Refused : Press::Done;
}

bool CloseCastleReward(BasePlayer& player) {
  Base::CastleUpgradeAnimator* screen = Base::CastleUpgradeAnimator::inst.get();
  if (!screen || !screen->all || !screen->all->activeSelf()) return false;
  // The rows are still rising: wait for Continue.
  if (!screen->clickToClose || !screen->clickToClose->activeSelf()) return true;
  screen->Close();
  player.Did("close the castle reward");
  return true;
}

bool Harvest(BasePlayer& player) {
  for (T_Building* b : Buildings()) {
    const auto* producer = b->gameObject().GetComponent<Base::T_BuildingResource>();
    if (!producer || !(producer->CanShowButton() || b->IsButtonActive())) continue;
    if (b->saveData.constructionPhase != B_SaveData::Done) continue;
    b->OnClick();
    player.Did("harvest " + NameOf(*b));
    return true;
  }
  return false;
}

bool TapFinished(BasePlayer& player) {
  for (T_Building* b : Buildings()) {
    if (b->saveData.constructionPhase != B_SaveData::WaitingForTap) continue;
    b->OnClick();
    player.Did("complete " + NameOf(*b) + " level " + std::to_string(b->saveData.level));
    return true;
  }
  return false;
}

bool FinishFree(BasePlayer& player, int& waited) {
  for (T_Building* b : Buildings()) {
    if (b->saveData.constructionPhase != B_SaveData::UnderConstruction) continue;
    if (Base::T_BuildingConstruction::FinishPrice(b->constructor->MinutesRemaining()) != 0) continue;
    switch (FinishFromPage(*b, waited)) {
      case Press::Done: player.Did("finish " + NameOf(*b) + " for free"); return true;
      case Press::Waiting: return true;
      case Press::Refused: break;
    }
  }
  return false;
}

bool UnlockTile(BasePlayer& player) {
  Base::GridManager* grid = Base::GridManager::inst.get();
  Base::GridInfo* sheet = Base::GridInfo::inst.get();
  if (!grid || !sheet) return false;
  BaseGrid* best = nullptr;
  const int castle = CastleTile();
  for (const auto& t : grid->allGrids) {
    BaseGrid* tile = t.get();
    if (!tile || tile->state != BaseGrid::State::Locked || !Base::GridManager::CanUnlock(tile->rowIndex)) continue;
    if (!best || Distance(tile->positionIndex, castle) < Distance(best->positionIndex, castle)) best = tile;
  }
  if (!best) return false;
  best->Click();
  sheet->Unlock();
  player.Did("unlock tile " + std::to_string(best->positionIndex));
  return true;
}

// A free tile's worth for `kind`: for a producer its resource first, then the building speed.
std::pair<float, float> Worth(const BaseGrid& tile, const Base::B_StaticData& kind) {
  if (!tile.data) return {1.0f, 1.0f};
  const float speed = tile.data->ConstructionSpeed();
  return kind.isResource ? std::pair{tile.data->Production(kind.resource), speed} : std::pair{speed, 0.0f};
}

BaseGrid* BestFreeTile(const Base::B_StaticData& kind) {
  Base::GridManager* grid = Base::GridManager::inst.get();
  if (!grid) return nullptr;
  BaseGrid* best = nullptr;
  const int castle = CastleTile();
  for (const auto& t : grid->allGrids) {
    BaseGrid* tile = t.get();
    if (!tile || tile->state != BaseGrid::State::Unlocked || tile->building) continue;
    if (!best) {
      best = tile;
      continue;
    }
    const auto a = Worth(*tile, kind);
    const auto b = Worth(*best, kind);
    if (a > b || (a == b && Distance(tile->positionIndex, castle) < Distance(best->positionIndex, castle))) best = tile;
  }
  return best;
}

Base::BuildingShopButton* ShopButton(const Base::B_StaticData& kind) {
  Base::BuildingShop* shop = Base::BuildingShop::inst.get();
  Base::BuildingShopUI* ui = shop ? shop->UI.get() : nullptr;
  if (!ui) return nullptr;
  for (const auto& folder : ui->buttons) {
    for (const auto& button : folder) {
      if (button && button->data == &kind) return button.get();
    }
  }
  return nullptr;
}

bool PlaceKind(BasePlayer& player) {
  const std::vector<T_Building*> standing = Buildings();
  const Base::B_StaticData* cheapest = nullptr;
  for (const Base::B_StaticData* kind : Base::BuildingShop::Offered()) {
    const bool stands = std::any_of(standing.begin(), standing.end(), [&](const T_Building* b) { return b->staticData == kind; });
    if (stands || !CanPay(kind->BaseCost()) || !ShopButton(*kind)) continue;
    if (!cheapest || Total(kind->BaseCost()) < Total(cheapest->BaseCost())) cheapest = kind;
  }
  if (!cheapest) return false;
  BaseGrid* tile = BestFreeTile(*cheapest);
  Base::DragAndDrop* drag = Base::DragAndDrop::inst.get();
  if (!tile || !drag) return false;
  // Picked up from the shop, carried over the tile and let go there.
  ShopButton(*cheapest)->OnBeginDrag();
  if (!drag->dragging) return false;
  Base::DragAndDrop::SetCurrentGrid(*tile, true);
  drag->EndDrag();
  player.Did("place " + cheapest->name() + " on tile " + std::to_string(tile->positionIndex));
  return true;
}

// The next level's price when the page would let the building be upgraded now.
std::optional<Base::ResourceAmounts> UpgradePrice(const T_Building& b) {
  if (b.saveData.constructionPhase != B_SaveData::Done || !b.costManager) return std::nullopt;
  if (b.saveData.level >= b.staticData->maxLevel) return std::nullopt;
  Base::ResourceAmounts cost{};
  if (!b.costManager->GetCosts(1, cost) || !CanPay(cost)) return std::nullopt;
  return cost;
}

bool UpgradeCastle(BasePlayer& player, int& waited) {
  Base::T_Castle* castle = Base::T_Castle::inst.get();
  T_Building* b = castle ? castle->building.get() : nullptr;
  if (!b || !b->staticData || !Base::T_Castle::CanUpgrade() || !UpgradePrice(*b)) return false;
  switch (UpgradeFromPage(*b, waited)) {
    case Press::Done: player.Did("upgrade Castle to level " + std::to_string(b->saveData.level + 1)); return true;
    case Press::Waiting: return true;
    case Press::Refused: return false;
  }
  return false;
}

bool UpgradeCheapest(BasePlayer& player, int& waited) {
  const int castleLevel = Base::T_Castle::Level();
  const T_Building* castle = Base::T_Castle::inst ? Base::T_Castle::inst->building.get() : nullptr;
  std::vector<std::pair<long, T_Building*>> offers;
  for (T_Building* b : Buildings()) {
    if (b == castle) continue;
    // The upgrade sheet stays locked until the castle is a level ahead.
    const bool gateOpen = b->staticData->mageTower || b->saveData.LevelWithExtraTier() + b->staticData->startTier < castleLevel + 1;
    if (const auto cost = gateOpen ? UpgradePrice(*b) : std::nullopt) offers.emplace_back(Total(*cost), b);
  }
  // Cheapest first; one whose own rules refuse (a research building not yet researched)
  // leaves the next its turn.
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [price, b] : offers) {
    switch (UpgradeFromPage(*b, waited)) {
      case Press::Done: player.Did("upgrade " + NameOf(*b) + " to level " + std::to_string(b->saveData.level + 1)); return true;
      case Press::Waiting: return true;
      case Press::Refused: break;
    }
  }
  return false;
}

}  // namespace

std::vector<BasePlayer::Move> CampMoves() {
  // The moves that press a page's buttons wait for it to slide in, a frame count each.
  auto paged = [](bool (*move)(BasePlayer&, int&)) {
    return [move, waited = std::make_shared<int>(0)](BasePlayer& p) { return move(p, *waited); };
  };
  return {CloseCastleReward, Harvest,    TapFinished,          paged(FinishFree),
          UnlockTile,        paged(UpgradeCastle), PlaceKind, paged(UpgradeCheapest)};
}

}  // namespace RunSimulation

