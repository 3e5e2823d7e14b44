/*
 * Offers a construction time cut in return for a rewarded ad. Show stores the building and a
 * callback, WatchAd starts the ad, and Reward applies the cut, lets the caller redraw and closes
 * the sheet, which brings the page's content back.
 */
#include "game/base/page/BuildingPanelReduceBuildingTimeAd.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageTexts.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/services/AdsManager.h"

namespace Base {

void BuildingPanelReduceBuildingTimeAd::Show(T_Building& b, std::function<void()> updateUI) {
  building = engine::Ref<T_Building>(&b);
  updateUI_ = std::move(updateUI);
  SlideIn();
  // The offer takes the page's place, so the two never overlap.
  BuildingPageManager::ShowBasePanel(false);
  if (engine::Text* t = timeText.get(); t && b.constructor) {
    t->text = BuildingPageTexts::TimeCutLabel(b.constructor->MinutesRemaining());
  }
}

void BuildingPanelReduceBuildingTimeAd::WatchAd() {
  BaseAudioManager::PlayButtonSound();
  AdsManager* ads = AdsManager::inst.get();
  if (!ads) return;
  // The sheet may be gone by the time the ad ends, so the callback checks a Ref before it uses it.
  engine::Ref<BuildingPanelReduceBuildingTimeAd> self(this);
  ads->ShowRewardedAd(
      [self] {
        if (BuildingPanelReduceBuildingTimeAd* s = self.get()) s->Reward();
      },
      kRewardType, true);
}

void BuildingPanelReduceBuildingTimeAd::Reward() {
  T_Building* b = building.get();
  // The construction may have finished or been cancelled while the ad played.
  if (!b || !b->constructor || b->saveData.constructionPhase != B_SaveData::UnderConstruction ||
      b->saveData.hasUsedAdReduction) {
    Close();
    return;
  }
  if (engine::AudioSource* s = rewardSound.get()) s->Play();
  // The cut comes before the callback, which reads the time left and would otherwise redraw the
  // old figure.
  b->constructor->UseAdReduction();
  if (updateUI_) updateUI_();
  Close();
}

void BuildingPanelReduceBuildingTimeAd::Close() {
  if (!IsOpen()) return;
  BaseAudioManager::PlayCloseSound();
  SlideOut([] { BuildingPageManager::ShowBasePanel(true); });
}

}  // namespace Base
