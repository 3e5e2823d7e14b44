#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
struct Collision2D;
}
class EnemyStats;

// The values of one boss's strike on touch; seconds are in-game.
struct StrikeValues {
  float windUp = 0.2f;
  float reach = 5.0f;  // compared with the squared distance to the player
  float recovery = 0.35f;
  float damageFactor = 1.0f;  // times the boss's damage
};

// A boss's strike on touch: while its solid body touches the player and its state allows
// attacks, it stops ("Attack"), and after the wind-up hurts the player once when still within
// reach. `cancel` (may be null) is a flag of the owner: when it is up after the wind-up, a
// slam took over and the strike ends at once, leaving "Attack" to the slam.
class ContactStrike {
 public:
  StrikeValues values;
  engine::Ref<engine::AudioSource> sound;  // may be absent
  const bool* cancel = nullptr;

  // Called on every physics step of contact; starts a strike when it may.
  void Touch(engine::Component& owner, EnemyStats& stats, const engine::Collision2D& contact);
  bool Running() const { return running_; }
  // The owner stopped its routines: the strike's entry goes with it.
  void CutOff(EnemyStats& stats);
  // A new life.
  void Reset() { running_ = false; }

 private:
  engine::Routine Strike(engine::Component& owner, EnemyStats& stats);
  bool running_ = false;
};
