/*
 * Leads a death through two panels: Show stops time and music and opens the first, AdRespawn swaps
 * it for the continue panel, and Respawn or Die closes the panels and lets time and music run
 * again. Both ways out must use the same time scale key as the pause.
 */
#include "game/run/popups/RespawnScreen.h"

#include "engine/audio/AudioSource.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/player/PlayerManager.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (engine::GameObject* p = panel.get()) p->SetActive(shown);
}
}  // namespace

void RespawnScreen::Show() {
  RespawnScreen* s = inst.get();
  if (!s) return;
  SetShown(s->all, true);
  SetShown(s->adRespawnContinue, false);
  TimeScaleManager::SetTimeScale(0.0f, "RespawnScreen");
  InGameMusicManager::Pause(true);
  // Comes last because Die undoes the panel, the music pause and the time scale set above.
  if (s->adRespawn) s->Die();
}

void RespawnScreen::UseRespawn() { AdRespawn(); }

void RespawnScreen::AdRespawn() {
  RespawnScreen* s = inst.get();
  if (!s || s->adRespawn) return;
  TimeScaleManager::SetTimeScale(0.0f, "RespawnScreen");
  SetShown(s->all, false);
  SetShown(s->adRespawnContinue, true);
}

void RespawnScreen::Respawn() {
  if (adRespawn) return;  // a second press of continue brings nobody back twice
  if (engine::AudioSource* a = respawnAudio.get()) a->Play();
  // Spent here and not in AdRespawn, so merely opening the continue panel does not use up the
  // revive.
  adRespawn = true;
  PlayerManager::Knockback();
  PlayerManager::Respawn();
  SetShown(all, false);
  SetShown(adRespawnContinue, false);
  InGameMusicManager::Pause(false);
  TimeScaleManager::SetTimeScale(1.0f, "RespawnScreen");
}

void RespawnScreen::Die() {
  SetShown(all, false);
  InGameMusicManager::Pause(false);
  TimeScaleManager::SetTimeScale(1.0f, "RespawnScreen");
  EndscreenManager::OnGameEnd(false);
}

bool RespawnScreen::IsShowing() const {
  const engine::GameObject* a = all.get();
  const engine::GameObject* c = adRespawnContinue.get();
  return (a && a->activeSelf()) || (c && c->activeSelf());
}
