#pragma once
#include <functional>

#include "engine/events/Event.h"

namespace engine {
class ParticleSystem;
}
class EnemyStatusManager;

// One status of one enemy, owned by the enemy's status manager. It joins the manager's
// active set while it runs; a timed status also puts its countdown step on the manager's
// per-frame list and takes it off when it ends. Timers run in in-game seconds.
class EnemyStatusBase {
 public:
  explicit EnemyStatusBase(EnemyStatusManager& owner) : esm(owner) {}
  virtual ~EnemyStatusBase() = default;
  EnemyStatusBase(const EnemyStatusBase&) = delete;
  EnemyStatusBase& operator=(const EnemyStatusBase&) = delete;

  // The status's reaction to the enemy's death (the enemy is still active).
  virtual void OnDeath() {}
  // Back to the state of a fresh enemy: ends the status and clears what one life counted.
  virtual void Reset() = 0;
  // Ends the status now.
  virtual void Remove() = 0;

  EnemyStatusManager& Manager() const { return esm; }

 protected:
  // Applications to an enemy object that is not active in its scene are ignored.
  bool EnemyActive() const;
  void Join();
  void Leave();
  void StartCountdown(std::function<void()> step);
  void StopCountdown();
  // Takes one frame's in-game time off `timer`; true when it has run out.
  static bool RunOut(float& timer);
  // Unless the performance setting is on (or `always`).
  static void Show(engine::ParticleSystem* ps, bool always = false);
  static void Hide(engine::ParticleSystem* ps);

  EnemyStatusManager& esm;

 private:
  engine::EventToken countdown_ = 0;
};
