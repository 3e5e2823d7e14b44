/*
 * Sells the castle's Power boost on a sheet that takes the place of the page's content. Show
 * chooses between the offer and the notice that a boost is running, PurchaseBoost checks that
 * again before paying, and Close brings the content back once the sheet has slid out.
 */
#include "game/base/page/BuildingPanelCastleBoostPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"

namespace Base {

bool BuildingPanelCastleBoostPanel::BoostRunning() {
  return BoostManager::GetCurrentActiveBoost(BoostManager::BoostType::Power) != nullptr;
}

ResourceAmounts BuildingPanelCastleBoostPanel::Price() const {
  ResourceAmounts price{};
  // Offset 0 is the current level's row; without a castle or cost manager the price stays zero.
  if (const T_Building* c = castle.get(); c && c->costManager) c->costManager->GetCosts(0, price);
  return price;
}

void BuildingPanelCastleBoostPanel::Show(T_Building& c) {
  castle = engine::Ref<T_Building>(&c);
  SlideIn();
  BuildingPageManager::ShowBasePanel(false);
  const bool running = BoostRunning();
  if (engine::GameObject* d = descriptionCantBuy.get()) d->SetActive(running);
  if (engine::GameObject* d = descriptionCanBuy.get()) d->SetActive(!running);
  if (engine::Button* b = buyButton.get()) b->gameObject().SetActive(!running);
  if (running) {
    costs.Show({}, false);
  } else {
    costs.Show(Price(), true);
  }
}

void BuildingPanelCastleBoostPanel::PurchaseBoost() {
  // A second day is not sold on top of a running boost.
  if (!IsOpen() || BoostRunning()) return;
  // A failed payment adds no boost and leaves the sheet open.
  if (!ResourceManager::TryToUseResource(Price())) return;
  BoostManager::AddBoost(BoostManager::BoostType::Power, Boost(BoostManager::BoostType::Power, 1, 0));
  Close();
}

void BuildingPanelCastleBoostPanel::Close() {
  // Keeps a repeated call from starting a second slide-out.
  if (!IsOpen()) return;
  SlideOut([] { BuildingPageManager::ShowBasePanel(true); });
}

}  // namespace Base
