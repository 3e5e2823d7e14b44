/*
 * The constructor hands the inherited archer attack its volley count and spread, while Start adds
 * one companion tornado, held by reference so that OnDestroy can remove it together with the boss.
 */
#include "game/enemies/bosses/small/MiniTornadoBoss.h"

#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/MiniTornadoBossTornado.h"
#include "game/run/helpers/NewMath.h"

MiniTornadoBoss::MiniTornadoBoss() {
  volleys = kTornadoVolleys;
  spread = kTornadoSpread;
}

void MiniTornadoBoss::Start() {
  ArcherBossAttack::Start();
  tornado = engine::Prefabs::Find(BossHazards::kHomingTornado);
  if (!tornado) return;
  const engine::Vector2 off = NewMath::RandomDirectionNormalized(1.0f);
  engine::GameObject& t = engine::Instantiate(*tornado, transform().position() + engine::Vector3{off.x, off.y, 0.0f});
  if (auto* homing = t.GetComponent<MiniTornadoBossTornado>()) {
    // Without BossStatsData the tornado keeps the speed it was created with.
    if (const auto* d = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr) {
      homing->speed = d->pattern.tornadoSpeed;
    }
  }
  tornadoMinion = &t;
}

void MiniTornadoBoss::OnDestroy() {
  // The reference is empty when Start found no prefab or the tornado is already gone.
  if (engine::GameObject* t = tornadoMinion.get()) engine::Destroy(*t);
}
