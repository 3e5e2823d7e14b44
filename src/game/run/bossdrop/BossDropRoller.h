#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
}  // namespace engine
class BaseSkill;

// One reel of the boss reward roll. Its scrolling animation (`ar`, in real seconds) calls
// UpdateIcons once per scroll step; the seventh step draws the reel's reward, and the reel
// stops and queues it with the screen. Skills are shared assets (not owned). All waits are
// real seconds: the run is paused while the roll shows.
class BossDropRoller final : public engine::Component {
 public:
  static constexpr int ScrollAmount = 7;
  static constexpr int kRewardSlot = 2;        // of the second row
  static constexpr int kHurryFrom = 4;         // a reel at or below this many steps is hurried
  static constexpr float kBeamWait = 0.25f;    // real seconds
  static constexpr float kStartWait = 2.0f;
  static constexpr float kStagger = 0.5f;      // per reel index
  static constexpr float kStopWait = 0.45f;
  static constexpr float kPitchStep = 0.3f;    // scrolling sound, per reel index
  static constexpr float kStopPitchStep = 0.1f;
  static constexpr float kSlowdown = 0.1f;     // animation speed lost per reel index

  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::Animator> beamAr;
  engine::Ref<engine::Image> selected;
  engine::Ref<engine::GameObject> selectedGameObject;
  engine::Ref<engine::GameObject> beam;
  engine::Ref<engine::GameObject> all;
  std::vector<engine::Ref<engine::Image>> firstRowIcons;
  std::vector<engine::Ref<engine::Image>> secondRowIcons;
  engine::Ref<engine::AudioSource> audioS;
  engine::Ref<engine::AudioSource> audioVald;
  const char* valdBasic = "Run/BossDrop/Stop";
  const char* valdLegendary = "Run/BossDrop/StopLegendary";
  int scrollIndex = 0;
  bool isCompleted = false;
  const BaseSkill* reward = nullptr;  // what the reel stopped on (none before)

  void Awake() override;

  // Starts reel `index` (0 first); later reels start later and scroll slower.
  engine::Routine ActiveTimer(int index);
  void UpdateIcons();
  // Brings the reel close to its end: its next scroll step stops it.
  void CompleteAnimation();
  // `completed` := the reel has stopped; returns whether the reel is shown.
  bool IsCompleted(bool& completed) const;
  void Hide();
  bool Scrolling() const;

  // The icon a skill shows on a reel: a spell's own, a final form's; empty for other kinds.
  static std::string IconOf(const BaseSkill* skill);

 private:
  void AssignIcons();
  engine::Routine Stop(const BaseSkill* skill);
};
