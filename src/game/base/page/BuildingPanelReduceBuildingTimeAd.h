#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/base/page/BuildingSheet.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace Base {

class T_Building;

// The offer to take a third off a construction's time for watching a rewarded ad.
class BuildingPanelReduceBuildingTimeAd final : public BuildingSheet {
 public:
  static constexpr const char* kRewardType = "Reduce Building Time";

  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::AudioSource> rewardSound;
  engine::Ref<T_Building> building;

  void Show(T_Building& building, std::function<void()> updateUI);
  // Only an ad that pays gives the cut; no ad, or one closed early, changes nothing.
  void WatchAd();
  void Reward();
  void Close();

 private:
  std::function<void()> updateUI_;
};

}  // namespace Base
