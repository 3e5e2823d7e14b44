/*
 * Keeps the unlocked and the removed kinds in two lists and rebuilds all folder buttons from their
 * difference whenever either list changes. The static operations act on the published shop, and
 * the lists stay correct without a UI. Opening a folder turns dragging off and the click panel on;
 * CloseAll reverses both.
 */
#include "game/base/shop/BuildingShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/shop/BuildingShopUI.h"
#include "game/base/shop/ShopInfoPanel.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/PanelCloserOpener.h"

namespace Base {

namespace {

bool Contains(const std::vector<const B_StaticData*>& list, const B_StaticData& kind) {
  // Kinds are compared by address, so each must be one shared object that outlives the shop, which
  // stores plain pointers.
  return std::find(list.begin(), list.end(), &kind) != list.end();
}

}  // namespace

void BuildingShop::Unlock(const B_StaticData& kind) {
  BuildingShop* s = inst.get();
  // Unlocking a kind again returns here, so it gets no second button and no rebuild.
  if (!s || Contains(s->unlocked, kind)) return;
  s->unlocked.push_back(&kind);
  s->UpdateUnlockedBuildings();
}

void BuildingShop::ChangeRemove(const B_StaticData& kind, bool isRemove) {
  BuildingShop* s = inst.get();
  if (!s) return;
  if (isRemove) {
    if (Contains(s->removed, kind)) return;
    s->removed.push_back(&kind);
  } else {
    // Does nothing for a kind that is not listed. `unlocked` was never touched, so a kind that
    // comes back takes its old place: with A, B and C unlocked, removing and restoring B gives A,
    // B, C again.
    std::erase(s->removed, &kind);
  }
  s->UpdateUnlockedBuildings();
}

std::vector<const B_StaticData*> BuildingShop::Offered() {
  std::vector<const B_StaticData*> offered;
  if (const BuildingShop* s = inst.get()) {
    for (const B_StaticData* kind : s->unlocked) {
      if (!Contains(s->removed, *kind)) offered.push_back(kind);
    }
  }
  return offered;
}

void BuildingShop::UpdateExclamationMarks(bool setInit) {
  BuildingShop* s = inst.get();
  if (!s) return;
  if (setInit) s->unlocksInitialized = true;
  // Each Unlock and ChangeRemove ends up here with setInit false, so the marks stay untouched
  // until one call has passed true. Nothing in this class clears the flag again.
  if (!s->unlocksInitialized) return;
  if (BuildingShopUI* ui = s->UI.get()) ui->UpdateExclamationMark(Offered());
}

void BuildingShop::UpdateUnlockedBuildings() {
  // The old buttons must go first, since the loop adds one for every kind on offer and would
  // otherwise double them.
  ClearButtons();
  if (BuildingShopUI* ui = UI.get()) {
    for (const B_StaticData* kind : Offered()) ui->SetButton(ui->CreateNewButton(*kind), true);
  }
  UpdateExclamationMarks(false);
}

void BuildingShop::ClearButtons() {
  if (BuildingShopUI* ui = UI.get()) ui->ClearButtons();
}

void BuildingShop::OnClick(int index) {
  BuildingShopUI* ui = UI.get();
  // A folder with no buttons does not open; the tap is answered with the close sound and no other
  // panel is disturbed.
  if (!ui || !ui->HasButtons(index)) {
    BaseAudioManager::PlayCloseSound();
    return;
  }
  MouseInfo::canDragg = false;
  PanelCloserOpener::CloseOtherOnOpen(this, false);
  ui->ShowFolder(index);
  ShopInfoPanel::SClose(false);
  if (auto* c = closeClickPanel.get()) c->SetActive(true);
}

void BuildingShop::CloseAll() {
  BuildingShop* s = inst.get();
  // Set before the null check, so dragging comes back even when no shop is published.
  MouseInfo::canDragg = true;
  if (!s) return;
  if (BuildingShopUI* ui = s->UI.get()) ui->CloseAll();
  ShopInfoPanel::SClose(false);
  if (auto* c = s->closeClickPanel.get()) c->SetActive(false);
}

void BuildingShop::CloseCurrent() {
  // Leaves dragging and the click panel as they are, unlike CloseAll.
  if (BuildingShop* s = inst.get(); s && s->UI) s->UI->CloseCurrent();
}

void BuildingShop::OpenCurrent() {
  if (BuildingShop* s = inst.get(); s && s->UI) s->UI->OpenCurrent();
}

}  // namespace Base
