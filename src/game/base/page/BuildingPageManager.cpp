/*
 * Runs the one building page: the static Show calls find the published instance, and Open resets
 * the page, remembers the tapped building and lets the view fill the matching section. Upgrade and
 * Sell hide the base panel while their sheet asks, then bring it back or close the page. Closing
 * slides the panel out first and frees dragging and the rest of the UI only when the slide is
 * done. An opening counter keeps a late close from shutting a page that was opened again
 * meanwhile.
 */
#include "game/base/page/BuildingPageManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridInfo.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/page/BuildingPageConfirm.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/page/BuildingPanelReduceBuildingTimeAd.h"
#include "game/base/page/BuildingPanelUpgrade.h"
#include "game/shell/ui/InfoText.h"
#include "game/shell/ui/PanelCloserOpener.h"
#include "game/shell/ui/UIAnimator.h"

namespace Base {

void BuildingPageManager::ShowResource(T_Building& b, T_BuildingResource& producer) {
  Show(PanelType::Resource, b, &producer);
}

void BuildingPageManager::ShowOther(T_Building& b, T_BuildingOther& kind) { Show(PanelType::Other, b, &kind); }

// The data travels as std::any, here an int and in the other calls a pointer to the kind. A reader
// must cast to exactly that type, so changing it here means changing the view too.
void BuildingPageManager::ShowConstruction(T_Building& b, int minutesRemaining) {
  Show(PanelType::Construction, b, minutesRemaining);
}

void BuildingPageManager::ShowEnterOnly(T_Building& b, T_BuildingEnterOnly& kind) {
  Show(PanelType::EnterOnly, b, &kind);
}

void BuildingPageManager::ShowCaslte(T_Building& b, T_Castle& castle) {
  Show(PanelType::Castle, b, &castle, false);
}

void BuildingPageManager::Show(PanelType type, T_Building& b, std::any data, bool backdrop) {
  if (BuildingPageManager* page = inst.get()) page->Open(type, b, data, backdrop);
}

bool BuildingPageManager::IsOpen() {
  const BuildingPageManager* page = inst.get();
  const engine::GameObject* root = page ? page->all.get() : nullptr;
  // Stays true while the page slides out, since the root is switched off only in Close.
  return root && root->activeSelf();
}

void BuildingPageManager::SetInfoText(const std::string& text) {
  BuildingPageManager* page = inst.get();
  // An empty text leaves the info button hidden, as Open left it.
  if (!page || text.empty()) return;
  if (engine::GameObject* b = page->infoButton.get()) b->SetActive(true);
  if (InfoText* info = page->infoText.get()) info->SetText(text);
}

void BuildingPageManager::Open(PanelType type, T_Building& b, const std::any& data, bool backdrop) {
  // Marks this opening as a new one, so that a close still sliding from the previous opening finds
  // a different number and gives up.
  ++opened_;
  if (engine::AudioSource* s = audioSource.get()) {
    const std::string& clip = b.saveData.constructionPhase == B_SaveData::Done ? b.onInteract : b.onInteractConstruction;
    if (!clip.empty()) {
      s->SetClip(clip);
      s->Play();
    }
  }
  if (engine::GameObject* back = backgroundPanel.get()) back->SetActive(backdrop);
  // The info button and text are reset before the view runs at the end, so a SetInfoText call made
  // while a section is being filled is not undone.
  if (engine::GameObject* info = infoButton.get()) info->SetActive(false);
  if (InfoText* info = infoText.get()) info->gameObject().SetActive(false);
  if (engine::CanvasGroup* g = canvasGroup.get()) UIAnimator::AnimateUIIn(*g, startPos.y);
  PanelCloserOpener::CloseOtherOnOpen(this, true);
  currrentBuilding = engine::Ref<T_Building>(&b);
  MouseInfo::canDragg = false;
  if (engine::GameObject* root = all.get()) root->SetActive(true);
  // Runs last: by now currrentBuilding is set, and whatever the view asks of the page, such as
  // GetGemAmount, refers to the new building.
  if (BuildingPageManagerUI* view = UI.get()) view->Show(type, b, data);
}

void BuildingPageManager::ShowBasePanel(bool shown) {
  BuildingPageManager* page = inst.get();
  if (engine::GameObject* p = page ? page->basePanel.get() : nullptr) p->SetActive(shown);
}

int BuildingPageManager::GetGemAmount() const {
  const T_Building* b = currrentBuilding.get();
  if (!b || !b->constructor) return 0;
  return T_BuildingConstruction::FinishPrice(b->constructor->MinutesRemaining());
}

void BuildingPageManager::FinishConstruction() {
  T_Building* b = currrentBuilding.get();
  if (!b || !b->constructor) return;
  // A construction whose time ran out while the page was open has nothing left to pay for.
  if (b->saveData.constructionPhase != B_SaveData::UnderConstruction || b->constructor->FinishWithGems()) OnClickClose();
}

void BuildingPageManager::Upgrade() {
  T_Building* b = currrentBuilding.get();
  if (!b || !b->staticData) return;
  const std::string& name = b->staticData->name();
  // The archive's upgrade is its own and comes with the archive building.
  if (name == kArchives) return;
  ShowBasePanel(false);
  engine::Ref<BuildingPageManager> self(this);
  auto again = [self] {
    if (BuildingPageManager* p = self.get()) p->ShowAgain();
  };
  if (name == kCastle) {
    if (BuildingPanelUpgradeCastle* sheet = upgradePanelCastle.get()) sheet->ShowUpgrade(*b, again);
  } else if (BuildingPanelUpgrade* sheet = upgradePanel.get()) {
    sheet->ShowUpgrade(*b, again);
  }
}

void BuildingPageManager::Sell() {
  T_Building* b = currrentBuilding.get();
  BuildingPageConfirm* confirm = confirmPage.get();
  // Everything the question needs is checked before the base panel is hidden, so the page does not
  // vanish without a question in its place.
  if (!b || !b->constructor || !b->costManager || !confirm) return;
  ShowBasePanel(false);
  engine::Ref<BuildingPageManager> self(this);
  // The "no" callback comes first and "yes" second. Both have the same type, so swapping them
  // would compile and sell on "no".
  confirm->Show(
      [self] {
        if (BuildingPageManager* p = self.get()) p->ShowAgain();
      },
      [self] {
        if (BuildingPageManager* p = self.get()) p->SellConfirmed();
      },
      b->constructor->GetText(), b->costManager->GetSellCost());
}

void BuildingPageManager::SellConfirmed() {
  if (T_Building* b = currrentBuilding.get()) b->Sell();
  // The base panel is still hidden from the question, so there is nothing to slide and the page
  // closes at once.
  OnClickClose();
}

void BuildingPageManager::ShowAgain() {
  if (engine::CanvasGroup* g = canvasGroup.get()) UIAnimator::AnimateUIIn(*g, startPos.y);
  ShowBasePanel(true);
}

void BuildingPageManager::ShowTile() {
  T_Building* b = currrentBuilding.get();
  BaseGrid* tile = b ? b->grid.get() : nullptr;
  engine::GameObject* page = basePanel.get();
  if (tile && page) GridInfo::ShowGridFromBuilding(*tile, *page);
}

void BuildingPageManager::ShowInfo() {
  if (InfoText* info = infoText.get()) info->Show();
}

void BuildingPageManager::OnClickClose() {
  BuildingPanelUpgrade* up = upgradePanel.get();
  BuildingPanelUpgradeCastle* upCastle = upgradePanelCastle.get();
  // While an upgrade sheet is open, a close request goes to the sheet and leaves the page open.
  if ((up && up->IsOpen()) || (upCastle && upCastle->IsOpen())) {
    if (up) up->Close();
    if (upCastle) upCastle->Close();
    return;
  }
  // If opening 3 is sliding out when another building is tapped, opened_ becomes 4. The callback
  // still holds 3 and returns, so the new page stays up and dragging stays off.
  const int opening = opened_;
  engine::Ref<BuildingPageManager> self(this);
  auto done = [self, opening] {
    BuildingPageManager* p = self.get();
    if (!p || p->opened_ != opening) return;
    PanelCloserOpener::ShowUI();
    MouseInfo::canDragg = true;
    p->Close();
  };
  engine::CanvasGroup* g = canvasGroup.get();
  // A hidden panel is not animated; the closing steps then run directly.
  if (g && g->gameObject().activeInHierarchy()) {
    UIAnimator::AnimateUIOut(*g, startPos.y, done);
  } else {
    done();
  }
}

void BuildingPageManager::Close() {
  if (engine::GameObject* root = all.get()) root->SetActive(false);
  // Sell and Upgrade may have hidden the panel, and Open does not show it again, so it is restored
  // here for the next building.
  ShowBasePanel(true);
  if (BuildingPageConfirm* c = confirmPage.get()) c->gameObject().SetActive(false);
  if (engine::GameObject* boost = boostPanel.get()) boost->SetActive(false);
  // Another panel may close the page under any sheet: none is left up for the next opening.
  if (BuildingPanelUpgrade* s = upgradePanel.get()) s->gameObject().SetActive(false);
  if (BuildingPanelUpgradeCastle* s = upgradePanelCastle.get()) s->gameObject().SetActive(false);
  if (BuildingPageManagerUI* view = UI.get(); view && view->construction && view->construction->timeCutSheet) {
    view->construction->timeCutSheet->gameObject().SetActive(false);
  }
}

void BuildingPageManager::SetStartPosition() {
  // Must run while the panel is at rest, because the slides in and out both use this y.
  if (engine::CanvasGroup* g = canvasGroup.get()) startPos = engine::RectTransform::Of(g->gameObject()).anchoredPosition();
}

}  // namespace Base
