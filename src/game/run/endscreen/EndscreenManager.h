#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/heroes/Item.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioSource;
}
namespace EndscreenComponents {
class UI;
}

// The end of a run: it freezes the run, shows the end screen, computes and counts up the
// hero's experience, opens the won chests and hands the result to the base camp. One per
// run mode scene. The count-up and the hand-off wait in real seconds (the run is paused).
class EndscreenManager : public Published<EndscreenManager> {
 public:
  static constexpr float kCountUpWait = 0.03f;  // real seconds between count-up steps

  engine::Ref<engine::AudioSource> plingSource;
  engine::Ref<EndscreenComponents::UI> base_ui;  // looked up on this object at creation
  engine::Ref<engine::GameObject> pauseMenu;
  engine::Ref<engine::GameObject> upgradeManager;
  std::shared_ptr<WTG_HeroData> heroData;
  bool isGameOver = false;  // the player takes no damage once set
  int kills = 0;
  int coins = 0;
  bool won = false;
  bool isBackingToBase = false;
  bool canClickButton = false;
  bool xpIsCompleted = false;
  bool handedOff = false;  // the result went on and the base camp is loading
  int endScreensOpened = 0;  // how often the screen opened: once per run

  static bool IsGameOver() { return inst && inst->isGameOver; }
  static std::string HeroName();

  // Ends the run (a win or a loss); a run ends once, later calls do nothing.
  static void OnGameEnd(bool hasWon);
  // The end screen's entry animation has ended: the count-up starts (once).
  void OnAnimationComplete();
  // The continue button: opens the chests, then hands the result over.
  void ContinueToChest();

  // The run's experience before the mode's own factors.
  virtual float GetXpGained();
  virtual void OnZoomInComplete();

  void Awake() override;

 protected:
  virtual void SetSpecificData(int& runCoins) = 0;
  virtual void UpdateGameToBaseData(int runCoins, const std::vector<Item>& gainedItems) = 0;
  virtual void ShowMods() = 0;
  void OpenEndScreen();
  const Character* Hero() const { return heroData ? heroData->hero.get() : nullptr; }

 private:
  void End(bool hasWon);
  engine::Routine CountUp();
  void BackToBase(std::vector<Item> gainedItems);
  engine::Routine HandOff(std::vector<Item> gainedItems);
  void AddHeroArchiveData();
  bool countUpStarted_ = false;
};
