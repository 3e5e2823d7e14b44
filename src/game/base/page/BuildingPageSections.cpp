/*
 * Fills the page's sections from a building's state. The resource, other and enter-only sections
 * are written when shown, while the construction section remembers its building and the minutes on
 * display so that Update can redraw it as time passes. The construction and castle sections also
 * open sheets over the page: the first gets a callback to refresh itself, the second closes its
 * sheet from OnDisable.
 */
#include "game/base/page/BuildingPageSections.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/kinds/T_BuildingResource.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/kinds/T_Jewelcrafter.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageTexts.h"
#include "game/base/page/BuildingPanelCastleBoostPanel.h"
#include "game/base/page/BuildingPanelReduceBuildingTimeAd.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}
}  // namespace

void BuildingPanelResource::Show(const T_Building& b, const T_BuildingResource& producer) {
  if (b.staticData) SetText(description, b.staticData->description);
  if (engine::Image* i = resourceIcon.get(); i && b.staticData) i->sprite = b.staticData->resourceIcon;
  SetText(production, producer.GetAmountText(0));
  SetText(storage, UIExtentions::TEMPToResourceText(producer.StorageAmount()));
}

void BuildingPanelOther::Show(const T_Building& b) {
  SetText(description, (b.staticData ? b.staticData->description : std::string()) + "\n\n" + b.GetAmount(0));
}

// Serves the first fill and every later redraw, so the ad button is judged again each time the
// labels change. The limit is strict: with exactly kFreeMinutes left the button is already hidden.
void BuildingPanelConstruction::Show(T_Building& b, int minutesRemaining) {
  building = engine::Ref<T_Building>(&b);
  minutes_ = minutesRemaining;
  SetText(finishLabel, BuildingPageTexts::FinishLabel(minutes_));
  SetText(timeLabel, UIExtentions::ToMinutesRemaining(minutes_));
  if (engine::GameObject* ad = adButton.get()) {
    ad->SetActive(!b.saveData.hasUsedAdReduction && minutes_ > T_BuildingConstruction::kFreeMinutes);
  }
}

void BuildingPanelConstruction::Refresh() {
  T_Building* b = building.get();
  if (b && b->constructor) Show(*b, b->constructor->MinutesRemaining());
}

// Redraws only when the whole minute changes: with 42 on display, a reading of 42 does nothing and
// 41 calls Show, which stores the new value. Once the phase leaves UnderConstruction the labels
// stay still.
void BuildingPanelConstruction::Update() {
  T_Building* b = building.get();
  if (!b || !b->constructor || b->saveData.constructionPhase != B_SaveData::UnderConstruction) return;
  const int now = b->constructor->MinutesRemaining();
  if (now != minutes_) Show(*b, now);
}

void BuildingPanelConstruction::ClickOnReduceTime() {
  BaseAudioManager::PlayButtonSound();
  T_Building* b = building.get();
  BuildingPanelReduceBuildingTimeAd* sheet = timeCutSheet.get();
  if (!b || !sheet) return;
  // The callback can run long after this call, so it holds a Ref and checks it instead of keeping
  // a bare this.
  engine::Ref<BuildingPanelConstruction> self(this);
  sheet->Show(*b, [self] {
    if (BuildingPanelConstruction* s = self.get()) s->Refresh();
  });
}

void BuildingPanelEnterOnly::Show(const T_BuildingEnterOnly& kind) {
  SetText(description, kind.GetDescription());
  // Copied, so Enter works without going back to the kind's component.
  enterAction = kind.enterAction;
}

void BuildingPanelEnterOnly::Enter() {
  // Calling an empty std::function throws, so a kind without an action makes the button do
  // nothing.
  if (enterAction) enterAction();
}

void BuildingPanelCastle::Show(T_Building& c) {
  // Kept for OpenBoost, which needs the building to price the boost.
  castle = engine::Ref<T_Building>(&c);
  float damage = 1, health = 1, points = 1;
  T_Castle::GetAmount(damage, health, points, 0);
  SetText(healthDamage, UIExtentions::ToPercent(damage, 0));
  SetText(heroPoint, UIExtentions::ToPercent(points, 0));
  SetText(gridAmount, std::to_string(T_Castle::GridAmount(0)));
}

void BuildingPanelCastle::OpenBoost() {
  BaseAudioManager::PlayButtonSound();
  T_Building* c = castle.get();
  if (BuildingPanelCastleBoostPanel* sheet = boostSheet.get(); c && sheet) sheet->Show(*c);
}

void BuildingPanelCastle::OnDisable() {
  // The sheet itself puts the page away while it is up; that keeps it.
  const bool sheetOverPage = gameObject().activeSelf() && BuildingPageManager::IsOpen();
  if (BuildingPanelCastleBoostPanel* sheet = boostSheet.get(); sheet && !sheetOverPage) sheet->Close();
}

}  // namespace Base
