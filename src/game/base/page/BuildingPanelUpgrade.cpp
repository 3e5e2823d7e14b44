/*
 * Runs the two upgrade sheets on a shared base. ShowUpgrade fills the common labels, then calls
 * the sheet's own Fill, whose result says whether the gate is open. That result and the
 * affordability found by the cost row are kept for Upgrade, which needs both, and Close hands the
 * stored callback to the slide-out.
 */
#include "game/base/page/BuildingPanelUpgrade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/page/BuildingPageTexts.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}
}  // namespace

// Rounds to minutes first, then drops what is left over from whole hours: 2700 seconds give "45m",
// 5400 give 90 minutes and so "1h", and 3599 round up to 60 and also give "1h".
std::string BuildingUpgradeSheet::TimeLabel(float seconds) {
  const int minutes = T_BuildingCostManager::RoundHalfEven(seconds / 60.0f);
  return minutes >= 60 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes) + "m";
}

void BuildingUpgradeSheet::ShowUpgrade(T_Building& b, std::function<void()> showAgain) {
  building = engine::Ref<T_Building>(&b);
  showAgain_ = std::move(showAgain);
  SlideIn();
  SetText(currentLevel, "Lvl. " + std::to_string(b.saveData.level + 1));
  SetText(nextLevel, "Lvl." + std::to_string(b.saveData.level + 2));
  ResourceAmounts price{};
  if (b.costManager) b.costManager->GetCosts(1, price);
  affordable_ = costs.Show(price, true);
  if (b.constructor) SetText(timeText, TimeLabel(b.constructor->ConstructionSeconds()));
  open_ = Fill(b);
  // Only the gate disables the button. With too little in the wallet it can still be pressed, and
  // Upgrade returns without doing anything.
  if (engine::Button* button = upgradeButton.get()) button->SetInteractable(open_);
}

void BuildingUpgradeSheet::ShowGate(bool open, const std::string& lockedLabel) {
  if (engine::GameObject* u = unlocked.get()) u->SetActive(open);
  if (engine::GameObject* l = locked.get()) l->SetActive(!open);
  if (!open) SetText(lockedText, lockedLabel);
}

void BuildingUpgradeSheet::Upgrade() {
  if (!affordable_ || !open_) return;
  // Asked before Close, so it precedes the callback that brings the page back.
  if (T_Building* b = building.get()) b->TryToUpgrade();
  Close();
}

void BuildingUpgradeSheet::Close() {
  if (!IsOpen()) return;
  // Moved out and cleared first, so the member is free for a new ShowUpgrade and the callback is
  // handed over only once.
  std::function<void()> then = std::move(showAgain_);
  showAgain_ = nullptr;
  SlideOut(std::move(then));
}

bool BuildingPanelUpgrade::Fill(T_Building& b) {
  SetText(currentAmount, b.GetAmount(0));
  SetText(nextAmount, b.GetAmount(1));
  const B_StaticData* kind = b.staticData;
  const int castle = T_Castle::Level();
  // With the castle at stored level 2, a building whose tier sum is 2 passes (2 < 3) and one at 3
  // is locked. The label then says "Castle Level 4", because a stored 3 is shown as 4. Kinds
  // marked mageTower skip the test.
  const bool open = (kind && kind->mageTower) ||
                    b.saveData.LevelWithExtraTier() + (kind ? kind->startTier : 0) < castle + 1;
  ShowGate(open, "Castle Level " + std::to_string(castle + 2));
  return open;
}

bool BuildingPanelUpgradeCastle::Fill(T_Building&) {
  float damage = 1, health = 1, points = 1;
  T_Castle::GetAmount(damage, health, points, 0);
  SetText(damageNow, UIExtentions::ToPercent(damage, 0));
  SetText(heroPointsNow, UIExtentions::ToPercent(points, 0));
  // Overwrites the same variables, so the labels for the current level must be written before this
  // call.
  T_Castle::GetAmount(damage, health, points, 1);
  SetText(damageNext, UIExtentions::ToPercent(damage, 0));
  SetText(heroPointsNext, UIExtentions::ToPercent(points, 0));
  SetText(gridNow, std::to_string(T_Castle::GridAmount(0)));
  SetText(gridNext, std::to_string(T_Castle::GridAmount(1)));

  const std::vector<const B_StaticData*> kinds = T_Castle::GetLevelUpBuildings(1);
  if (engine::GameObject* list = kindsList.get()) list->SetActive(!kinds.empty());
  // Walks the rows, not the kinds: spare rows are hidden, and a third kind or later is not listed.
  for (size_t i = 0; i < kKindRows; ++i) {
    const bool shown = i < kinds.size();
    if (engine::GameObject* row = kindRows[i].get()) row->SetActive(shown);
    // Past the end of the list there is no kind to read.
    if (!shown) continue;
    if (engine::Image* icon = kindIcons[i].get()) icon->sprite = kinds[i]->icon;
    SetText(kindNames[i], kinds[i]->name());
  }
  // The label is built either way, but ShowGate writes it only while the gate is shut.
  const bool open = T_Castle::CanUpgrade();
  ShowGate(open, BuildingPageTexts::CastleGateLabel(T_Castle::ZoneLevelNeededToUpgrade()));
  return open;
}

}  // namespace Base
