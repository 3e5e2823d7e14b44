/*
 * Decides what the hero's death leads to: the first is answered with a respawn, the next with the
 * end of the run. Both paths release the "RespawnScreen" pause.
 */
#include "game/run/standins/RespawnScreen.h"

#include "game/run/clock/TimeScaleManager.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/standins/EndscreenManager.h"

void RespawnScreen::Show() {
  RespawnScreen* s = inst.get();
  if (!s) return;
  TimeScaleManager::SetTimeScale(0.0f, "RespawnScreen");
  if (s->adRespawn) {
    s->Die();
  } else {
    s->Respawn();
  }
}

void RespawnScreen::Respawn() {
  adRespawn = true;
  PlayerManager::Knockback();
  PlayerManager::Respawn();
  TimeScaleManager::SetTimeScale(1.0f, "RespawnScreen");
}

void RespawnScreen::Die() {
  // Only this screen's pause is lifted; OnGameEnd then sets its own under "EndScreen".
  TimeScaleManager::SetTimeScale(1.0f, "RespawnScreen");
  EndscreenManager::OnGameEnd(false);
}
