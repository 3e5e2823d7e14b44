/*
 * Takes a building from construction start to finished level and keeps the bar, button and
 * pictures in step with the stored phase. StartConstruction sets UnderConstruction, elapsed time
 * or gems lead to WaitingForTap through CompleteConstruction, and the player's tap leads to Done
 * through FinalizeConstruction. The level rises only at that last step, so during a construction
 * the record still holds the old level. Loading re-enters the sequence at the stored phase.
 */
#include "game/base/building/T_BuildingConstruction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/ConstructionData.h"
#include "game/base/building/T_Building.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/popups/PopUpTextManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/CastleUpgradeAnimator.h"
#include "game/base/standins/GuideHooks.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
constexpr const char* kCompleted = "COMPLETED!";
constexpr const char* kCastle = "Castle";

// Hours and minutes of 0 are left out but their separating spaces stay, so 45 seconds reads as two
// spaces and "45s".
std::string TimeLeft(float seconds) {
  int h = 0, m = 0, s = 0;
  UIExtentions::GetHourMinuteSecond(seconds, h, m, s);
  return (h > 0 ? std::to_string(h) + "h" : "") + " " + (m > 0 ? std::to_string(m) + "m" : "") + " " +
         std::to_string(s) + "s";
}
}  // namespace

void T_BuildingConstruction::Awake() {
  if (!building) building = GetComponent<T_Building>();
}

// Uses the level before the construction: going from 2 to 3 with startTier 1 and no extra tier
// gives tier 3, two hours at normal speed. A first construction at level -1 with nothing added
// gives -1, the lowest tier the table accepts.
int T_BuildingConstruction::TierLevel() const {
  const T_Building& b = *building;
  return b.saveData.level + b.saveData.extraTier + (b.staticData ? b.staticData->startTier : 0);
}

float T_BuildingConstruction::ConstructionSeconds() const {
  const BaseGrid* tile = building->grid.get();
  return ConstructionData::GetConstructionTimeInSeconds(TierLevel(), tile ? tile->data : nullptr);
}

// Rounds up, so 61 seconds left count as 2 minutes.
int T_BuildingConstruction::MinutesRemaining() const {
  return static_cast<int>(std::ceil((ConstructionSeconds() - building->saveData.constructionTime) / 60.0f));
}

void T_BuildingConstruction::ShowProgress(bool shown) {
  if (auto* p = progressBarParent.get()) p->SetActive(shown);
}

void T_BuildingConstruction::ShowConstructionSite() {
  if (auto* sr = building->sr.get()) sr->SetSprite(ConstructionData::GetConstructionSprite(building->saveData.level));
}

void T_BuildingConstruction::StartConstruction() {
  B_SaveData& record = building->saveData;
  // The time must restart at 0, since the record still holds the time of the construction before.
  record.constructionTime = 0;
  record.constructionPhase = B_SaveData::UnderConstruction;
  ShowProgress(true);
  ShowConstructionSite();
}

void T_BuildingConstruction::UpdateConstructionTime(float seconds) {
  B_SaveData& record = building->saveData;
  record.constructionTime += seconds;
  const float total = ConstructionSeconds();
  // The stored time may run past the total; completion changes the phase, so T_Building stops
  // sending time here.
  if (total <= record.constructionTime) CompleteConstruction();
  if (auto* label = timeLeftText.get()) label->text = TimeLeft(total - record.constructionTime);
  if (auto* bar = progressionBar.get()) {
    // 45 of 60 seconds fills three quarters of the bar. The cap stops a long step from overfilling
    // it, and a total of 0 counts as full without a division.
    const float done = total > 0 ? std::min(record.constructionTime / total, 1.0f) : 1.0f;
    bar->SetSize({done * kBarWidth, kBarHeight});
  }
}

// Reached by elapsed time, by gems and by loading a building that was waiting. The level is left
// alone until the tap, so a reload in between loses nothing.
void T_BuildingConstruction::CompleteConstruction() {
  building->saveData.constructionPhase = B_SaveData::WaitingForTap;
  building->ShowButton(constructionIcon);
  BaseTutorialHooks::OnBuildingFinishBeforeClick();
  ShowProgress(false);
}

void T_BuildingConstruction::FinalizeConstruction() {
  T_Building& b = *building;
  b.saveData.constructionPhase = B_SaveData::Done;
  b.saveData.hasUsedAdReduction = false;
  // Has to precede OnConstructionComplete, whose picture and listeners read the new level.
  b.saveData.level += 1;
  b.HideButton();
  StartCoroutine(SpawnParticle());
  const engine::Vector3 at = b.transform().position();
  PopUpTextManager::PopUpText({at.x, at.y}, kCompleted, constructionIcon);
  if (b.staticData && b.staticData->name() == kCastle) CastleUpgradeAnimator::Show();
  OnConstructionComplete();
}

// Runs after a tap and also when a finished building is loaded, so listeners must not treat each
// call as a newly gained level.
void T_BuildingConstruction::OnConstructionComplete() {
  if (auto* sr = building->sr.get()) sr->SetSprite(building->BuildingSprite());
  onConstructionComplete.Invoke();
}

void T_BuildingConstruction::SetConstructionPhaseOnLoadIn(float& timeOffline) {
  loadInSavedLevels.Invoke();
  // Set for every phase first; a finished building gets its level picture straight afterwards from
  // OnConstructionComplete.
  ShowConstructionSite();
  B_SaveData& record = building->saveData;
  switch (record.constructionPhase) {
    case B_SaveData::Done: OnConstructionComplete(); break;
    case B_SaveData::WaitingForTap: CompleteConstruction(); break;
    // With 900 seconds in total, 300 done and 1000 away, the time becomes 1300, the construction
    // completes and 400 seconds are handed back. After only 200 away the rest is -400, which the
    // caller ignores.
    default: {
      ShowProgress(true);
      const float total = ConstructionSeconds();
      const float done = record.constructionTime;
      record.constructionTime = done + timeOffline;
      // What is left of the time away once the construction would have finished.
      timeOffline -= total - done;
      if (record.constructionTime >= total) CompleteConstruction();
      break;
    }
  }
}

// Returns true only for a dropped upgrade, where the building stays. False means the caller
// removes the building, at half price when finished and at full price during its first
// construction.
bool T_BuildingConstruction::CancelConstruction(float& mod) {
  B_SaveData& record = building->saveData;
  if (record.constructionPhase == B_SaveData::Done) {
    mod = 0.5f;
    return false;
  }
  mod = 1.0f;
  if (record.startLevel >= record.level) return false;  // the building's first construction
  // The level was not raised yet, so going back to Done restores the old building as it was.
  record.constructionPhase = B_SaveData::Done;
  if (auto* sr = building->sr.get()) sr->SetSprite(building->BuildingSprite());
  // An upgrade that is complete but not yet tapped can still be dropped, and then its button is
  // showing.
  building->HideButton();
  ShowProgress(false);
  return true;
}

int T_BuildingConstruction::FinishPrice(int minutesRemaining) {
  if (minutesRemaining < kFreeMinutes) return 0;
  // Rounds up to whole gems: one minute past a multiple of kMinutesPerGem costs one gem more.
  return std::max(1, (minutesRemaining + kMinutesPerGem - 1) / kMinutesPerGem);
}

bool T_BuildingConstruction::FinishWithGems() {
  if (building->saveData.constructionPhase != B_SaveData::UnderConstruction) return false;
  // The phase is checked before paying, so a construction already waiting for its tap costs no
  // gems.
  if (!ResourceManager::TryToUseGems(FinishPrice(MinutesRemaining()), kFinishPurchase)) return false;
  CompleteConstruction();
  return true;
}

bool T_BuildingConstruction::AdReductionOffered() const {
  return building->saveData.constructionPhase == B_SaveData::UnderConstruction && !building->saveData.hasUsedAdReduction &&
         MinutesRemaining() > kFreeMinutes;
}

void T_BuildingConstruction::UseAdReduction() {
  // The cut is taken from the minutes left before the call and is fed in as elapsed time, so it
  // can complete the construction. The flag then withdraws the offer until FinalizeConstruction
  // clears it.
  UpdateConstructionTime(static_cast<float>(MinutesRemaining() * kAdCutSecondsPerMinute));
  building->saveData.hasUsedAdReduction = true;
}

std::string T_BuildingConstruction::GetText() const {
  return building->saveData.constructionPhase == B_SaveData::Done ? "Sell?" : "Cancel?";
}

engine::Routine T_BuildingConstruction::SpawnParticle() {
  if (auto* dust = particles.get()) dust->Play();
  co_await engine::WaitForSeconds(kDustSeconds);
  // The reference is looked up again because the particle system may have gone during the wait.
  if (auto* dust = particles.get()) dust->Stop();
}

}  // namespace Base
