/*
 * Drives the end of a run as a one-way chain: the win zoom, the end screen, the count-up, the
 * chests and the hand-off. Derived classes supply coins, shown factors and the final record
 * through hooks called along the way. Flags keep repeated calls from running a stage twice, and
 * the hand-off waits for xpIsCompleted, which the count-up sets as its last step.
 */
#include "game/run/endscreen/EndscreenManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/base/QuestStatic.h"
#include "game/heroes/Character.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenRewards.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/scenes/SceneLoader.h"

void EndscreenManager::Awake() {
  Published::Awake();
  base_ui = GetComponent<EndscreenComponents::UI>();
}

// Callable at any time: without a manager, hero data or hero the name is empty.
std::string EndscreenManager::HeroName() {
  const EndscreenManager* m = inst.get();
  const Character* hero = m ? m->Hero() : nullptr;
  return hero ? hero->name() : std::string();
}

void EndscreenManager::OnGameEnd(bool hasWon) {
  EndscreenManager* m = inst.get();
  if (!m || m->isGameOver) return;
  m->End(hasWon);
}

void EndscreenManager::End(bool hasWon) {
  if (engine::GameObject* upgrades = upgradeManager.get()) upgrades->SetActive(false);
  isGameOver = true;
  won = hasWon;
  InGameMusicManager::OnGameEnd(hasWon);
  EndscreenComponents::UI* ui = base_ui.get();
  if (ui) ui->PlayEndSound(hasWon);
  if (hasWon && ui) {
    ui->AnimateOnWin([this] { OnZoomInComplete(); });
  } else {
    OnZoomInComplete();
  }
}

void EndscreenManager::OnZoomInComplete() { OpenEndScreen(); }

void EndscreenManager::OpenEndScreen() {
  if (endScreensOpened > 0) return;
  ++endScreensOpened;
  // Kills are fixed here because both the quest check below and the later experience total use
  // this number.
  kills = PlayerStaticData::Kills();
  if (engine::GameObject* pause = pauseMenu.get()) pause->SetActive(false);
  // Must come before ShowEndScreen: the hook changes coins through its reference, and the view
  // prints the result.
  SetSpecificData(coins);
  QuestChecker::CheckQuest(QuestStatic::QuestType::Kill, {kills});
  if (EndscreenComponents::UI* ui = base_ui.get()) {
    ui->ShowEndScreen(won, Hero(), coins);
  } else {
    // Without a view nothing animates: the count-up starts at once.
    TimeScaleManager::SetTimeScale(0.0f, "EndScreen");
    OnAnimationComplete();
  }
}

float EndscreenManager::GetXpGained() {
  if (!heroData) return 0.0f;
  const float prestige = heroData->prestiegeData ? heroData->prestiegeData->HEROPOINT_AMOUNT() : 0.0f;
  return EndscreenRewards::BaseXp(heroData->heroPointMod, kills, prestige);
}

void EndscreenManager::OnAnimationComplete() {
  if (countUpStarted_) return;
  countUpStarted_ = true;
  // The player may continue while the count is still running; ContinueToChest ignores clicks until
  // this is set.
  canClickButton = true;
  StartCoroutine(CountUp());
  ShowMods();
}

// Adds whole steps while the next one still fits, then grants the rest in one go. For 250 the step
// is 3: 83 steps reach 249 and the last grant adds 1. With nothing gained the loop is skipped and
// a single grant of 0 still refreshes the view.
engine::Routine EndscreenManager::CountUp() {
  const float gained = GetXpGained();
  Character* hero = heroData ? heroData->hero.get() : nullptr;
  const bool canGrant = hero && hero->saveData;
  const int step = EndscreenRewards::CountUpStep(gained);
  const float stepF = static_cast<float>(step);
  float shown = 0.0f;
  float granted = 0.0f;
  // Experience and threshold are read before the gain, so the bar gets the fraction the step
  // started from. The captures by reference hold across the waits because the locals live in the
  // coroutine's frame.
  auto grant = [&](float amount, float showAmount) {
    const float x = canGrant ? hero->Experience() : 0.0f;
    const float t = canGrant ? hero->ExperienceToLevelUp() : 0.0f;
    const bool leveled = canGrant && hero->GainExperience(amount);
    granted += amount;
    if (EndscreenComponents::UI* ui = base_ui.get()) ui->UpdateXPBar(showAmount, t > 0.0f ? x / t : 0.0f, leveled);
  };
  // The ping climbs with the waits only: the fast count after continue keeps its pitch.
  int k = 0;
  while (step > 0 && shown < gained && shown + stepF <= gained) {
    if (k % 2 == 0) {
      if (engine::AudioSource* pling = plingSource.get()) {
        pling->SetPitch(1.0f + 0.02f * static_cast<float>(k));
        pling->Play();
      }
    }
    shown += stepF;
    grant(stepF, shown);
    // Once the player continues, the remaining steps run through without waiting, so the hand-off
    // is not held up.
    if (!isBackingToBase) {
      co_await engine::WaitForSecondsRealtime(kCountUpWait);
      ++k;
    }
  }
  grant(gained - granted, gained);
  AddHeroArchiveData();
  // Set last: HandOff proceeds on this flag, and by then the hero must have all the experience.
  xpIsCompleted = true;
}

// Runs after the last grant, so levels won in this run count. The thresholds add up: a hero at
// level 9 with a maximum of 9 gets entries 0, 1 and 2.
void EndscreenManager::AddHeroArchiveData() {
  const Character* hero = Hero();
  if (!hero) return;
  const int level = hero->Level();
  auto add = [&](size_t i) {
    if (const ArchiveScriptableObjectData* entry = hero->archiveData[i].get()) InGameArchiveManager::AddArchiveData(*entry, 0);
  };
  if (level >= 4) add(0);
  if (level >= 8) add(1);
  if (level >= 8 && level == hero->maxLevel) add(2);
}

void EndscreenManager::ContinueToChest() {
  if (!canClickButton || isBackingToBase) return;
  isBackingToBase = true;
  InGameChestManager::Show([this](std::vector<Item> items) { BackToBase(std::move(items)); });
}

void EndscreenManager::BackToBase(std::vector<Item> gainedItems) {
  engine::Tweens::KillAll();
  StartCoroutine(HandOff(std::move(gainedItems)));
}

// Takes the items by value so that the coroutine owns them while it waits over several frames.
engine::Routine EndscreenManager::HandOff(std::vector<Item> gainedItems) {
  while (!xpIsCompleted) co_await engine::NextFrame();
  UpdateGameToBaseData(coins, gainedItems);
  handedOff = true;
  if (engine::SceneManager::IsRegistered(engine::EnumName(SceneLoader::Scenes::Base))) {
    SceneLoader::LoadScene(SceneLoader::Scenes::Base);
  } else {
    engine::Debug::LogWarning("the run's result is handed over, but there is no base scene to load");
  }
}
