#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioSource;
class Button;
}

// The death panel: one free respawn per run (renewed when the arena starts). While it shows
// the run is paused under "RespawnScreen" and the music too; a death after the respawn was
// used ends the run as a loss without the offer.
class RespawnScreen final : public Published<RespawnScreen> {
 public:
  engine::Ref<engine::GameObject> all;                // the death panel: respawn and give up
  engine::Ref<engine::GameObject> adRespawnContinue;  // after the respawn was granted: continue
  engine::Ref<engine::AudioSource> respawnAudio;
  engine::Ref<engine::Button> respawnButton, continueButton;
  bool adRespawn = false;  // the respawn of this run (or arena) has been used

  // Called 0.8 real seconds after the hero died.
  static void Show();
  static void AdRespawn();
  static void ResetRevive() {
    if (inst) inst->adRespawn = false;
  }
  // The buttons: respawn, give up, and continue after the granted respawn.
  void UseRespawn();
  void Die();
  void Respawn();
  // The death panel or the continue panel shows.
  bool IsShowing() const;
};
