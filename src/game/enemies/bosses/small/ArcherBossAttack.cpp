/*
 * Fires a series of arrow fans, each after its own charge time, and holds `inShot` from the first
 * aim to the end of the last volley.
 */
#include "game/enemies/bosses/small/ArcherBossAttack.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"

void ArcherBossAttack::Awake() {
  ArcherAttack::Awake();
  shoot = BossParts::Sound(gameObject(), "Shoot");
}

engine::Routine ArcherBossAttack::FireArrow() {
  inShot = true;
  for (int volley = 0; volley < volleys; ++volley) {
    EnemyState* state = State();
    if (state) state->EnterState(EnemyState::State::Special1, "Aim");
    co_await TimeManager::WaitForInGameSeconds(chargeTime);
    TurnToShoot();
    BossParts::Play(shoot);
    const float a = AngleFromPlayer();
    for (int i = 0; i < numberOfArrows && projectile.valid(); ++i) {
      // The division is between integers: 3 arrows get the steps -1, 0, 1, so -20, 0 and 20
      // degrees at the default spread, while 4 arrows get -2 to 1, one more on the negative side.
      const float turn = a + 90.0f + static_cast<float>(i - numberOfArrows / 2) * spread;
      engine::GameObject& arrow = engine::Instantiate(projectile, ShootPosition(), turn);
      if (auto* e = arrow.GetComponent<EnemyArrow>()) e->Init(GetDamage(), arrowSpeed);
    }
    co_await TimeManager::WaitForInGameSeconds(kShootTime);
    // The state is asked for again, as the pointer from before the waits may no longer hold.
    if ((state = State())) state->ExitState("Shoot");
  }
  inShot = false;
}
