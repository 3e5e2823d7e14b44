/*
 * Awake gathers the prefab, ground mask and arrival point, and Start then launches one endless
 * coroutine that reads the player's position and the boss's damage afresh as it goes.
 */
#include "game/enemies/bosses/small/MiniMeteorBoss.h"

#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/patterns/MeteorShower.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"

void MiniMeteorBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  startPos = transform().position();
  meteor = engine::Prefabs::Find(BossHazards::kMeteor);
  chunkMask = RunLayers::ChunkLayerMask;
}

void MiniMeteorBoss::Start() {
  player = PlayerStaticData::Player();
  StartCoroutine(Shower());
}

engine::Routine MiniMeteorBoss::Shower() {
  for (;;) {
    const float d = stats ? stats->GetDamage() : 0.0f;
    if (const engine::Transform* p = player.get()) MeteorShower::Drop(meteor, p->position(), d);
    bool placed = false;
    for (int i = 0; i < kTries; ++i) {
      // A refused try goes straight to the next without waiting, so only placed meteors take time:
      // 7 placed out of 10 make a cycle of 7 * 0.25 = 1.75 in-game seconds.
      if (!MeteorShower::Scatter(meteor, startPos, chunkMask, stats ? stats->GetDamage() : 0.0f)) continue;
      placed = true;
      co_await TimeManager::WaitForInGameSeconds(kPause);
    }
    if (!placed) co_await TimeManager::WaitForInGameSeconds(kPause);
  }
}
