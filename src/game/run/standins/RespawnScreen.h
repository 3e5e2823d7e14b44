#pragma once
#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"

// Stand-in for the respawn screen until the run pop-ups are built. There is no panel: the
// hero's one respawn per run is granted at once, and a second death ends the run as a loss.
class RespawnScreen final : public Published<RespawnScreen> {
 public:
  bool adRespawn = false;  // the respawn of this run has been used

  // Called 0.8 real seconds after the hero died.
  static void Show();
  static void ResetRevive() {
    if (inst) inst->adRespawn = false;
  }


 private:
  void Respawn();
  void Die();
};
