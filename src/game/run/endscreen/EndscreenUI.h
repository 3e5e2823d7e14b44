#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Character;

// The view side of the end of a run. Every tween and wait here is in real seconds: the run
// is paused (request "EndScreen") while the screen shows.
namespace EndscreenComponents {

inline constexpr float kXpBarWidth = 280.0f;
inline constexpr float kXpBarHeight = 70.0f;
inline constexpr float kWinZoomSize = 8.0f;
inline constexpr float kSlowMo = 0.35f;
inline constexpr float kBodyDrop = 828.0f;

// The entry animation and the win zoom (a plain part of the view, not a component).
class Animations {
 public:
  engine::Ref<engine::GameObject> screen;
  engine::Ref<engine::CanvasGroup> bigText, tokenGroup, black;
  engine::Ref<engine::RectTransform> body, token, button;
  engine::Ref<engine::AudioSource> wooshSound;

  // Shows the screen and plays its entry; `onArrived` runs when the button is back in place.
  void Animate(std::function<void()> onArrived);
  // Slow motion and a zoom onto the hero over 2 real seconds, then `callback`.
  static engine::Routine ZoomInSlowMo(std::function<void()> callback);
};

class UI : public engine::Component {
 public:
  engine::Ref<engine::Animator> levelUpText;  // the level-up label, state "Show"
  engine::Ref<engine::Image> characterImage;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::RectTransform> expMask;
  std::vector<engine::Ref<engine::Text>> modTexts;  // factor lines 0 to 8
  engine::Ref<engine::Text> coinsGained, currentLevelText;
  engine::Ref<engine::Text> headline;  // "Victory" or "Defeat"
  engine::Ref<engine::GameObject> coin;
  engine::Ref<engine::AudioSource> levelUpSound, victoryDefeatSound, explosionSound;
  std::string victoryClip = "Run/Victory", defeatClip = "Run/Defeat", colosseumClip = "Run/VictoryColosseum";
  Animations animations;
  int currentLevel = 0;

  virtual void SetUiDataSpecific(bool hasWon) = 0;

  void PlayEndSound(bool won);
  void AnimateOnWin(std::function<void()> callback);
  // Fills the screen for the hero (null: no picture, level 0) and starts the entry
  // animation, which calls EndscreenManager::OnAnimationComplete when it ends.
  void ShowEndScreen(bool hasWon, const Character* hero, int coins);
  // One step of the count-up: the amount so far, the bar's fraction, and whether the hero
  // just levelled up.
  void UpdateXPBar(float currentExpAmount, float percent, bool hasLeveled);
  // Shows factor line `index` when `mod` is above 1; false when it is hidden or missing.
  bool SetModText(float mod, int index, const std::string& text, bool percent, const std::string& extra = "");
  // The text a shown factor line reads.
  static std::string ModText(float mod, const std::string& text, bool percent, const std::string& extra);
};

// The end screen of a normal level (and of the arena).
class UIBaseGame final : public UI {
 public:
  engine::Ref<engine::CanvasGroup> colosseumInvite, enterButton;
  engine::Ref<engine::Text> heroName;
  engine::Ref<engine::RectTransform> letter;
  engine::Ref<engine::Image> victory_defeatImage, backgroundFrontImage;
  std::string victorySprite = "UI/Victory", defeatSprite = "UI/Defeat";
  std::string backgroundFrontVictory = "UI/BackgroundVictory", backgroundFrontDefeat = "UI/BackgroundDefeat";

  void SetUiDataSpecific(bool hasWon) override;
  void ShowColosseum();
  void HideColosseum();
  // The factor lines one after another, 0.5 real seconds after each shown line.
  engine::Routine ShowMods(float levelBonus, float castle, float prestiege, float winStreak, float firstWin,
                           float levelBounty, float heroBounty, float hardMode, bool won);
};

// The end screen of an endless run: the run's score beside the experience.
class UIEndless final : public UI {
 public:
  static constexpr float kScore = 1000.0f;  // every endless run scores the same for now

  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Image> banner;  // the headline's plate

  void SetUiDataSpecific(bool hasWon) override;
  float CalculateScore() const { return kScore; }
};

}  // namespace EndscreenComponents
