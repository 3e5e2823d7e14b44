/*
 * One endless coroutine fires the arrow pairs. Start launches it the first time and OnEnable on
 * later lives, with started_ deciding between them so that an enable before Start does not launch
 * a second spiral.
 */
#include "game/enemies/bosses/zone/TpSpawnBoss.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"

void TpSpawnBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  spawnPoint = BossParts::ShootPoint(gameObject(), "SpawnPoint", arrow);
  shoot = BossParts::Sound(gameObject(), "Shoot");
}

void TpSpawnBoss::Start() {
  started_ = true;
  StartCoroutine(Spiral());
}

// Routines stop with the object; a new life starts the spiral again from its first arm.
void TpSpawnBoss::OnEnable() {
  if (started_) StartCoroutine(Spiral());
}

engine::Routine TpSpawnBoss::Spiral() {
  for (float a = 0.0f;; a += kStep) {
    const engine::Vector3 at = spawnPoint ? spawnPoint->position() : transform().position();
    const float damage = stats ? stats->GetDamage() : 0.0f;
    for (float side : {0.0f, 180.0f}) {
      // Leaves only the inner loop; without an arrow the pauses and the sound go on.
      if (!arrow.valid()) break;
      const auto turn = static_cast<float>(engine::Random::Range(-30, 30));
      engine::GameObject& shot = engine::Instantiate(arrow, at, a + side + turn);
      if (auto* e = shot.GetComponent<EnemyArrow>()) e->Init(damage, kArrowSpeed);
    }
    co_await TimeManager::WaitForInGameSeconds(engine::Random::Range(kMinPause, kMaxPause));
    // Played after the pause, right before the next volley, so the first volley is silent.
    BossParts::Play(shoot);
  }
}
