/*
 * Two coroutines run side by side from Start: Spawn feeds enemies into the arena, and one hazard
 * loop, chosen by `bossData`, attacks the player. Awake must come first, since it builds the spawn
 * machinery and picks the boss both depend on. Meanwhile each kill event reaches SpawnBoss, which
 * waits for the arena's own count to hit the goal, then stops the hazard loop, slows Spawn through
 * `speed` and brings in the boss. The hazard callbacks hold a Ref to the spawner and test it,
 * because pooled hazards may ask after it has gone.
 */
#include "game/run/colosseum/ColosseumSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/enemies/bosses/arena/ArenaPatterns.h"
#include "game/enemies/bosses/hazards/ColosseumTornado.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/spawner/SpawnPositionGetter.h"

void ColosseumSpawner::Awake() {
  Published::Awake();
  using namespace SpawnManagerClasses;
  pools = std::make_shared<Pools>(expPrefab);
  destroyer = std::make_shared<Destroyer>(*pools);
  spawner = std::make_shared<Spawner>(*pools, *destroyer, nullptr);
  // A raw back pointer, as the spawner already refers to the destroyer. It stays valid because
  // SpawnMachinery below holds both for as long as the pool parent lives.
  destroyer->spawner = spawner.get();
  // Enemies of the arena that outlive it still end and return.
  auto& keep = pools->poolParent->gameObject().AddComponent<SpawnMachinery>();
  keep.pools = pools;
  keep.destroyer = destroyer;
  keep.spawner = spawner;

  engine::Ref<ColosseumSpawner> self(this);
  killToken_ = PlayerStaticData::OnGetKill.Subscribe([self](int kills) {
    if (self) self->SpawnBoss(kills);
  });
  // Kills are counted from here: entering with 340 puts the boss at a total of 1340.
  startKills = PlayerStaticData::Kills();
  if (forcedBoss) {
    bossData = forcedBoss;
    forcedBoss = nullptr;
  } else if (!allBosses.empty()) {
    bossData = ExtentionMethods::GetRandom(allBosses);
  }
}

void ColosseumSpawner::Start() {
  // This handle is not kept, so the stream runs on when SpawnBoss stops `loop`.
  StartCoroutine(Spawn());
  StartBossEffectLoop();
}

void ColosseumSpawner::OnDestroy() {
  if (killToken_ != 0) PlayerStaticData::OnGetKill.Unsubscribe(killToken_);
  killToken_ = 0;
  Published::OnDestroy();
}

float ColosseumSpawner::GetDamage() const {
  return kHazardDamage * EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Damage);
}

int ColosseumSpawner::ArenaKills() const { return PlayerStaticData::Kills() - startKills; }

engine::Routine ColosseumSpawner::Spawn() {
  for (;;) {
    // `speed` is read on each pass, so a change takes effect from the next wait. At 1 that is 4
    // batches, or 16 enemies, per in-game second; at 3 a batch comes every 0.75 s.
    co_await TimeManager::WaitForInGameSeconds(kBatchPause * speed);
    bool free = false;
    const engine::Vector3 point = SpawnPositionGetter::GetSpawnPoint(false, free);
    // A refused point costs a whole pause, as the loop goes back to the wait. The batch shares a
    // single point.
    if (!free || !spawnedEnemy || !spawner) continue;
    for (int i = 0; i < kBatch; ++i) spawner->SpawnEnemy(*spawnedEnemy, false, point);
  }
}

void ColosseumSpawner::StartBossEffectLoop() {
  // The null test keeps a missing boss from matching an unset `gladiator`; it ends up in the
  // tornado loop instead.
  if (bossData && bossData == gladiator) {
    loop = StartCoroutine(MimiLoop());
  } else if (bossData && bossData == skybender) {
    loop = StartCoroutine(MeteorLoop());
  } else {
    loop = StartCoroutine(SamuraiLoop());
  }
}

engine::Routine ColosseumSpawner::SamuraiLoop() {
  engine::Ref<ColosseumSpawner> self(this);
  HazardPool<ColosseumTornado>::Hooks hooks;
  // The hooks keep `allTornados` in step with what the pool creates and destroys, which is the
  // list RemoveAllTornados works from.
  hooks.onCreate = [self](ColosseumTornado& t) {
    if (self) self->allTornados.emplace_back(&t);
  };
  hooks.onDestroy = [self](ColosseumTornado& t) {
    if (self) std::erase(self->allTornados, engine::Ref<ColosseumTornado>(&t));
  };
  tornadoPool = HazardPool<ColosseumTornado>::Make("Tornados", tornadoPrefab,
                                                   [self] { return self ? self->transform().position() : engine::Vector3{}; }, hooks);
  for (int w = 0;;) {
    ArenaPatterns::TornadoWall(tornadoPool, w, wallSize, wallDistance, kTornadoSpeed);
    co_await TimeManager::WaitForInGameSeconds(kWallPause);
    // With `wallAmounts` at 2 the walls go 0, 1, 0, 1; the first comes without a pause.
    if (++w >= wallAmounts) w = 0;
  }
}

engine::Routine ColosseumSpawner::MeteorLoop() {
  engine::Ref<ColosseumSpawner> self(this);
  meteorPool = HazardPool<MeteorBossMeteor>::Make("Meteors", meteor,
                                                  [self] { return self ? self->transform().position() : engine::Vector3{}; });
  const ArenaPatterns::Sweep sweep{xWallSize, yWallSize, wallXDistance, wallYDistance};
  // Damage is passed as a function, so the pattern can ask for the current factor rather than one
  // fixed at the start.
  for (;;) co_await ArenaPatterns::MeteorSweep(meteorPool, sweep, [self] { return self ? self->GetDamage() : 0.0f; });
}

engine::Routine ColosseumSpawner::MimiLoop() {
  engine::Ref<ColosseumSpawner> self(this);
  spearsPool = HazardPool<MimiMarker>::Make("Spears", spearPrefab,
                                            [self] { return self ? self->transform().position() : engine::Vector3{}; });
  for (;;) {
    // The index is raised before use, so the first line is number 1.
    co_await ArenaPatterns::SpearLine(spearsPool, ++attackIndex, mimiAmount, 1,
                                      [self] { return self ? self->GetDamage() : 0.0f; });
    co_await TimeManager::WaitForInGameSeconds(kLinePause);
  }
}

void ColosseumSpawner::SpawnBoss(int kills) {
  if (kills - startKills != kKillsNeeded) return;
  bossCalledKills = kills - startKills;
  // The loop stops before the tornados are cleared, or it could send another wall afterwards.
  StopCoroutine(loop);
  RemoveAllTornados();
  speed = kBossSpeed;
  if (engine::AudioSource* s = source.get()) s->Play();
  // Once: the handler leaves the kill event during its own dispatch.
  PlayerStaticData::OnGetKill.Unsubscribe(killToken_);
  killToken_ = 0;
  if (explosion) engine::Instantiate(*explosion, engine::Vector3{});
  // Without a boss `bossCalledAt` stays at -1, although `bossCalledKills` is already set.
  if (!bossData) return;
  engine::GameObject& go = engine::Instantiate(bossData->Template(), engine::Vector3{});
  bossCalledAt = TimeManager::GetPlayTime();
  if (BossStats* b = go.GetComponent<BossStats>()) {
    boss = b;
    b->OnSetActive(BossStats::kFinalBoss, true);
  }
}

void ColosseumSpawner::RemoveAllTornados() {
  if (bossData != samurai || !samurai) return;
  for (auto it = allTornados.rbegin(); it != allTornados.rend(); ++it) {
    if (ColosseumTornado* t = it->get()) engine::Destroy(t->gameObject());
  }
  allTornados.clear();
  if (tornadoPool) tornadoPool->Clear();
}
