/*
 * Update counts down the walking time and starts Shower, which holds inShower for its whole
 * length, so the countdown rests meanwhile. When the shower ends it resets the timer and starts
 * RunUp as a separate coroutine, so speeding up and counting down go on side by side. The contact
 * strike watches the same inShower flag through a pointer.
 */
#include "game/enemies/bosses/zone/MeteorBoss.h"

#include <string_view>

#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/enemies/bosses/patterns/MeteorShower.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kSpecialId = "Special";
constexpr std::string_view kAttackId = "Attack";
}  // namespace

void MeteorBoss::Awake() {
  movement = GetComponent<BasicEnemyMovement>();
  stats = GetComponent<EnemyStats>();
  startPos = transform().position();
  meteor = engine::Prefabs::Find(BossHazards::kMeteor);
  chunkMask = RunLayers::ChunkLayerMask;
  borjarSpringa = BossParts::Sound(gameObject(), "RunStart");
  slag = BossParts::Sound(gameObject(), "Hit");
  strike.values = kStrike;
  strike.sound = slag;
  // The strike holds the address of this member, so raising inShower reaches it without a call.
  strike.cancel = &inShower;
}

void MeteorBoss::Start() { player = PlayerStaticData::Player(); }

void MeteorBoss::Update() {
  if (inShower) return;
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer <= 0.0f) StartCoroutine(Shower());
}

engine::Routine MeteorBoss::Shower() {
  inShower = true;
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  if (state) {
    // The attack state is ended before the special one begins, so the two are not held together.
    state->ExitState(kAttackId);
    state->EnterState(EnemyState::State::Special1, kSpecialId);
  }
  for (int wave = 0; wave < kWaves; ++wave) {
    // Read once per wave, so a change of damage shows from the next wave on.
    const float d = stats ? stats->GetDamage() : 0.0f;
    if (const engine::Transform* p = player.get()) MeteorShower::Drop(meteor, p->position(), d);
    for (int i = 0; i < kTries; ++i) {
      // Only placed meteors are waited for, so a wave lasts at most 30 * 0.05 = 1.5 in-game
      // seconds and the five together 7.5.
      if (MeteorShower::Scatter(meteor, startPos, chunkMask, d)) co_await TimeManager::WaitForInGameSeconds(kBetween);
    }
  }
  inShower = false;
  if (state) state->ExitState(kSpecialId);
  BossParts::Play(borjarSpringa);
  timer = kWalk;
  StartCoroutine(RunUp());
}

engine::Routine MeteorBoss::RunUp() {
  float t = kRunFrom;
  // Set before the first wait, so the boss does not move off at its earlier speed for a frame.
  if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(t / kRunTo);
  for (;;) {
    co_await engine::NextFrame();
    t += TimeManager::IN_GAME_DELTA_TIME();
    // Going from 2 to 7 takes 5 in-game seconds, as long as kWalk, so the run-up ends about when
    // the next shower is due. Leaving before the factor is set keeps the last value below 1.
    if (t >= kRunTo) break;
    if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(t / kRunTo);
  }
}

void MeteorBoss::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (stats) strike.Touch(*this, *stats, collision);
}
