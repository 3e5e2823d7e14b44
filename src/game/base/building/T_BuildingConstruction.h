#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Base {

class T_Building;

// The construction of a building: the first level and every upgrade take the time of their
// tier on the building's tile, in real time (also while the game is closed), and a finished
// construction waits for the player's tap before the level rises.
class T_BuildingConstruction final : public engine::Component {
 public:
  static constexpr float kBarWidth = 6.555f;   // the progress bar's full size, in its own units
  static constexpr float kBarHeight = 1.655f;
  static constexpr float kDustSeconds = 1.0f;
  static constexpr int kAdCutSecondsPerMinute = 20;  // a third of the time left
  static constexpr int kFreeMinutes = 30;            // less than this left: finishing is free
  static constexpr int kMinutesPerGem = 5;
  static constexpr const char* kFinishPurchase = "finish_construction";

  engine::Ref<engine::GameObject> progressBarParent;  // the bar and the time label
  engine::Ref<engine::ParticleSystem> particles;      // construction dust
  engine::Ref<engine::SpriteRenderer> progressionBar;
  engine::Event<> onConstructionComplete;  // a completed level, also on load
  engine::Event<> loadInSavedLevels;       // the first step of loading
  std::string constructionIcon;            // of the complete button and the completion pop-up
  engine::Ref<engine::TextRenderer> timeLeftText;
  engine::Ref<T_Building> building;

  // Level + extra tier + the kind's start tier: the row of the time and cost tables.
  int TierLevel() const;
  // Seconds the current construction takes in all, on the building's tile.
  float ConstructionSeconds() const;
  int MinutesRemaining() const;

  void StartConstruction();
  void UpdateConstructionTime(float seconds);
  // The time is up (or paid for): the building waits for the tap.
  void CompleteConstruction();
  // The tap: the level rises.
  void FinalizeConstruction();
  void OnConstructionComplete();
  // Loads the phase with `timeOffline` seconds away; what is left of them once a
  // construction would have finished stays in `timeOffline` (negative when it would not).
  void SetConstructionPhaseOnLoadIn(float& timeOffline);
  // True when an upgrade was dropped (the building stays); false when the building is to
  // go. `mod` is the share of the price given back.
  bool CancelConstruction(float& mod);
  // The gems that finish a construction with `minutesRemaining` left: none under half an
  // hour, else one per five minutes begun.
  static int FinishPrice(int minutesRemaining);
  // Pays the finish price and completes the construction (the tap still raises the level);
  // false, and nothing happens, when the wallet lacks the gems.
  bool FinishWithGems();
  // A third of the time left, once per construction, after a rewarded ad.
  void UseAdReduction();
  // The time cut is offered once per construction, while more than half an hour is left.
  bool AdReductionOffered() const;
  // The confirmation sheet's question.
  std::string GetText() const;
  engine::Routine SpawnParticle();

  void Awake() override;

 private:
  void ShowProgress(bool shown);
  void ShowConstructionSite();
};

}  // namespace Base
