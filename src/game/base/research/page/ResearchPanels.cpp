/*
 * Fills the research sections of the building page and runs the boost purchase. Show binds the
 * tower section to a tower, after which Update redraws its progress and bobs the boost button
 * while no boost runs. The boost sheet takes the main panel's place while it is open, steps
 * through the offers, and on closing refreshes the section's boost display and brings the panel
 * back. Widgets are reached through references that are checked before use.
 */
#include "game/base/research/page/ResearchPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/MageTowerSO.h"
#include "game/base/research/T_MageTower.h"
#include "game/base/research/T_MageTowerBase.h"
#include "game/base/resources/ResourceManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}
void ShowMainPanel(bool shown) {
  if (BuildingPageManager* page = BuildingPageManager::inst.get()) {
    if (engine::GameObject* main = page->basePanel.get()) main->SetActive(shown);
  }
}
// Must equal the height at which the page layout places the bobbing child, or the icon rests off
// centre.
constexpr float kRestY = 15.0f;
}  // namespace

void BuildingPanelSpecial::Show(const T_MageTowerBase& research) {
  // During the first construction the level is -1, which is raised to 0 so that the first
  // description shows.
  const int level = std::max(research.Level(), 0);
  const bool known = research.SO && level < static_cast<int>(research.SO->buildingDescription.size());
  // Writes an empty text when the asset or the entry is missing, so the text of a building shown
  // earlier does not linger.
  SetText(description, known ? research.SO->buildingDescription[static_cast<size_t>(level)] : "");
}

void BuildingPanelMageTower::Awake() {
  // Read before any progress is drawn, because UpdateProgress overwrites the bar's width; taking
  // it later would measure a shortened bar.
  if (engine::RectTransform* bar = progressBar.get()) fullWidth_ = bar->sizeDelta().x;
}

std::string BuildingPanelMageTower::TimeText(float secondsLeft) {
  // Whole units, rounded down: 5400 seconds give "1h", 90 give "1m", and exactly 3600 still give
  // "60m". Negative time gives "0m".
  if (secondsLeft > 3600.0f) return std::to_string(static_cast<int>(std::floor(secondsLeft / 3600.0f))) + "h";
  return std::to_string(static_cast<int>(std::floor(std::max(secondsLeft, 0.0f) / 60.0f))) + "m";
}

void BuildingPanelMageTower::Show(T_MageTower& t) {
  // Set before UpdateProgress below, which reads the tower from this reference.
  tower = engine::Ref<T_MageTower>(&t);
  if (engine::GameObject* area = boostArea.get()) area->SetActive(!MageTowerBaseDataHandler::HasAllTalentPoints());
  if (const T_Building* b = t.building.get(); b && b->staticData) SetText(description, b->staticData->description);
  UpdateBoost();
  UpdateProgress();
}

void BuildingPanelMageTower::UpdateBoost() {
  bool active = false;
  float left = 0;
  // This call also fills active and left, so it must precede the lines that use them.
  SetText(boostAmount, T_MageTower::GetBoostAmount(active, left));
  SetText(boostTime, TimeText(left));
  if (engine::GameObject* info = boostInfo.get()) info->SetActive(active);
  // Update stops moving the button once a boost runs, so it is put back to rest here and not left
  // in mid-bob.
  if (engine::Transform* child = boostButtonChild.get(); child && active) child->SetLocalPosition({0.0f, kRestY, 0.0f});
  if (engine::Image* icon = boostIcon.get()) icon->sprite = boostSprites[active ? 1 : 0];
}

void BuildingPanelMageTower::UpdateProgress() {
  engine::RectTransform* bar = progressBar.get();
  const T_MageTower* t = tower.get();
  if (!bar || !t) return;
  const float height = bar->sizeDelta().y;
  if (MageTowerBaseDataHandler::HasAllTalentPoints()) {
    bar->SetSizeDelta({fullWidth_, height});
    SetText(progressLabel, "MAX");
    return;
  }
  std::string current, max;
  const float fraction = std::clamp(t->GetProgressPercent(current, max), 0.0f, 1.0f);
  // Always a share of the full width, never of the current one: a quarter of 560 gives 140.
  bar->SetSizeDelta({fraction * fullWidth_, height});
  SetText(progressLabel, current + "/" + max);
}

void BuildingPanelMageTower::Update() {
  UpdateProgress();
  // The buy button bobs while no boost runs, to be noticed.
  if (MageTowerBaseDataHandler::GetModAmount() > 1.0f) return;
  if (engine::Transform* child = boostButtonChild.get()) {
    // Unscaled time keeps the bob going when game time is slowed or paused. The absolute sine
    // keeps the height between 15 and 21, with one bob about every 1.05 seconds.
    bounce_ += engine::Time::unscaledDeltaTime();
    child->SetLocalPosition({0.0f, kRestY + 6.0f * std::fabs(std::sin(bounce_ * 3.0f)), 0.0f});
  }
}

void BuildingPanelMageTower::OpenBoost() {
  if (MageTowerBoostPanel* sheet = boostSheet.get()) sheet->Show();
}

void MageTowerBoostPanel::Show() {
  gameObject().SetActive(true);
  SlideIn();
  ShowMainPanel(false);
  Fill();
}

void MageTowerBoostPanel::Fill() {
  const ResearchBoost& boost = MageTowerBaseDataHandler::Boost();
  if (engine::GameObject* box = currentBoost.get()) box->SetActive(boost.IsActive());
  const std::string percent = UIExtentions::NoDecimal((boost.BoostMod() - 1.0f) * 100.0f);
  const std::string hours = boost.HoursRemaining();
  SetText(currentBoostText, "Current Boost: <color=#00dd00>+" + percent + "%</color>\nTime Remaining: <color=#ddaa00>" +
                                hours + " hours</color>");
  // The same words without colour tags, since tags would tint the shadow; a change to one text
  // belongs in both.
  SetText(currentBoostShadow, "Current Boost: +" + percent + "%\nTime Remaining: " + hours + " hours");
  SetText(offerText, "+" + UIExtentions::NoDecimal((BoostMod() - 1.0f) * 100.0f) + "% speed");
  SetText(priceText, UIExtentions::TEMPToResourceText(Cost()));
}

void MageTowerBoostPanel::Increase() {
  // Wraps around at both ends: one step past MaxIndex returns to 0, and Decrease goes from 0 to
  // MaxIndex.
  index = index >= MaxIndex ? 0 : index + 1;
  Fill();
}

void MageTowerBoostPanel::Decrease() {
  index = index <= 0 ? MaxIndex : index - 1;
  Fill();
}

bool MageTowerBoostPanel::ConfirmBoost() {
  const ResearchBoost offer(kSeconds, BoostMod());
  // Refuses an offer weaker than the running boost before any coins are taken; an equal one
  // passes. Either refusal returns false and leaves the sheet open.
  if (offer.boostModDoNotGet < MageTowerBaseDataHandler::GetModAmount()) return false;
  if (!ResourceManager::TryToUseCoins(Cost())) return false;
  MageTowerBaseDataHandler::SetBoost(offer);
  Close();
  return true;
}

void MageTowerBoostPanel::Close() {
  if (BuildingPanelMageTower* s = section.get()) s->UpdateBoost();
  // A sheet that is not open has nothing to slide out, so the main panel returns at once;
  // otherwise its return is handed to SlideOut as a callback.
  if (!IsOpen()) {
    ShowMainPanel(true);
    return;
  }
  SlideOut([] { ShowMainPanel(true); });
}

}  // namespace Base
