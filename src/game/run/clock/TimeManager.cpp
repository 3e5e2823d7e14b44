/*
 * Advances the run's two clocks and draws the progress bar. Update adds speed-adjusted time to
 * playTime, then leaves gameTime and the bar alone during a boss period or in the arena. Entering
 * the arena subscribes OnKill, which drives the bar from then on. The static queries about the run
 * go through the instance set in Awake and return neutral values without one; Awake also lends two
 * of them to the analytics logger.
 */
#include "game/run/clock/TimeManager.h"

#include "engine/time/Time.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/run/startup/RunReset.h"

float TimeManager::IN_GAME_SPEED_MOD() { return InGameSettings::speed100 ? 1.0f : 1.25f; }
float TimeManager::IN_GAME_DELTA_TIME() { return engine::Time::deltaTime() * IN_GAME_SPEED_MOD(); }
float TimeManager::IN_GAME_TIME_SCALE() { return engine::Time::timeScale() * IN_GAME_SPEED_MOD(); }

float TimeManager::GetGameTime() { return instance ? instance->gameTime : 0.0f; }
float TimeManager::GetPlayTime() { return instance ? instance->playTime : 0.0f; }
float TimeManager::GetGamePercentage() { return GetGameTime() / TOTAL_GAME_TIME; }
bool TimeManager::InColosseum() { return instance && instance->inColosseum; }

void TimeManager::ActiveBossSpawnPeriod(bool isActive) {
  TimeManager* t = instance.get();
  if (!t) return;
  if (isActive) {
    t->StartCoroutine(t->BossPeriod());
  } else {
    // A stopped routine does not reach its last line, so the flag has to be cleared here as well.
    t->StopAllCoroutines();
    t->bossSpawnPeriod = false;
  }
}

engine::Routine TimeManager::BossPeriod() {
  bossSpawnPeriod = true;
  co_await WaitForInGameSeconds(BOSS_GRACE_PERIOD);
  bossSpawnPeriod = false;
}

void TimeManager::EnterColosseum() {
  TimeManager* t = instance.get();
  if (!t) return;
  // The token guards against a second subscription if the arena is entered again.
  if (t->killToken_ == 0) {
    engine::Ref<TimeManager> self(t);
    t->killToken_ = PlayerStaticData::OnGetKill.Subscribe([self](int kills) {
      if (self) self->OnKill(kills);
    });
  }
  BossHealthbar::Deactivate(false);
  OnEnterColosseum.Invoke();
  t->killsWhenStarted = PlayerStaticData::Kills();
  t->inColosseum = true;
  t->SetBarWidth(0.0f);
  for (const auto& marker : t->bossImages) {
    if (marker) marker->SetActive(false);
  }
}

void TimeManager::OnKill(int kills) {
  const int counted = kills - killsWhenStarted;
  // Whole interface units, as the bar has always been drawn.
  SetBarWidth(static_cast<float>(counted * static_cast<int>(kBarWidth) / KILLS_NEEDED));
  if (counted == KILLS_NEEDED) {
    PlayerStaticData::OnGetKill.Unsubscribe(killToken_);
  }
}

bool TimeManager::TryGetAvarageFrameRate(float& frameRate) {
  TimeManager* t = instance.get();
  if (!t || !(t->frameRateTimer > 0.0f)) {
    frameRate = -1.0f;
    return false;
  }
  frameRate = static_cast<float>(t->frameCount) / t->frameRateTimer;
  return true;
}

void TimeManager::Awake() {
  instance = this;
  FirebaseEventLogger::InColosseum = [] { return InColosseum(); };
  FirebaseEventLogger::TryGetAvarageFrameRate = [](float& rate) { return TryGetAvarageFrameRate(rate); };
}

void TimeManager::OnDestroy() {
  if (killToken_ != 0) PlayerStaticData::OnGetKill.Unsubscribe(killToken_);
  // A clock that has already been replaced must not clear its successor's instance and callbacks.
  if (instance.get() == this) {
    instance.reset();
    FirebaseEventLogger::InColosseum = nullptr;
    FirebaseEventLogger::TryGetAvarageFrameRate = nullptr;
  }
}

void TimeManager::Update() {
  // Sampling comes before the early return below, so boss periods and the arena count towards the
  // frame rate.
  if (gameTime >= kFrameRateFrom) {
    frameRateTimer += engine::Time::unscaledDeltaTime();
    ++frameCount;
  }
  playTime += IN_GAME_DELTA_TIME();
  if (bossSpawnPeriod || inColosseum) return;
  gameTime += IN_GAME_DELTA_TIME();
  // At a gameTime of 240 the bar is 156 wide; past 480 it grows beyond its full width.
  SetBarWidth(gameTime * kBarWidth / TOTAL_GAME_TIME);
}

void TimeManager::SetBarWidth(float width) {
  if (progressAmount) progressAmount->SetSizeDelta({width, kBarHeight});
}

EMBER_RUN_RESET([] { TimeManager::OnEnterColosseum.Clear(); })
