/*
 * Adds a timed circle slam to a walking boss. One timer drives both halves: once it has run out,
 * each frame keeps the walker at rush speed and the range check may trigger, and a trigger winds
 * it up again. The slam routine raises the flag that the contact strike is also given.
 */
#include "game/enemies/bosses/small/AoEBossAttack.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/run/clock/TimeManager.h"

void AoEBossAttack::Awake() {
  movement = GetComponent<BasicEnemyMovement>();
  stats = GetComponent<EnemyStats>();
  BossPatternData pattern;
  // Without boss data the pattern keeps its default values, so the slam's parts are still built.
  if (const auto* d = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr) pattern = d->pattern;
  aoeSlam = BossParts::CircleSlam(gameObject(), "Telegraph", pattern.slamRadius);
  BossParts::Tint(aoeSlam);
  chargeUp = BossParts::Sound(gameObject(), "ChargeUp");
  slam = BossParts::Sound(gameObject(), "Slam");
  slå = BossParts::Sound(gameObject(), "Hit");
  strike.values = kStrike;
  strike.sound = slå;
  strike.cancel = &inSlam;
}

void AoEBossAttack::OnEnable() {
  timer = 0.0f;
  strike.Reset();
  TelegraphedSlam::Reset(aoeSlam, inSlam);
}

float AoEBossAttack::GetDamage(float mod) const { return stats ? stats->GetDamage() * mod : 0.0f; }

void AoEBossAttack::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer <= 0.0f) {
    if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(kRushFactor);
  }
}

void AoEBossAttack::SetInRange(bool inRange) {
  if (!inRange || !stats) return;
  // Set before the routine puts the speed back to 1; with the timer still at zero, the next Update
  // would bring the rush back. The slam takes about 4.4 s (4 + 0.05 + 0.05 + 0.1 and a fade of
  // 0.2), which leaves some 7.6 s before the next rush.
  timer = kCooldown;
  StartCoroutine(Slam());
}

engine::Routine AoEBossAttack::Slam() {
  if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(1.0f);
  co_await TelegraphedSlam::Run(aoeSlam, kSlam, std::nullopt, *stats, inSlam, chargeUp, slam);
}

void AoEBossAttack::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (stats) strike.Touch(*this, *stats, collision);
}
