/*
 * Being told that the player is in range starts one slam coroutine, and attackIndex decides which.
 * Both slams share the inSlam flag, which CanTrigger reads to refuse a new attack while one is
 * running. Sizes come from the boss's data, timings from the constants.
 */
#include "game/enemies/bosses/zone/BodelBoss.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"

void BodelBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  // The default pattern supplies the sizes when the data is not a BossStatsData.
  BossPatternData pattern;
  if (const auto* d = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr) pattern = d->pattern;
  slam = BossParts::FrontSlam(gameObject(), "SlashTelegraph", pattern.slashWidth, pattern.slashLength);
  aoeSlam = BossParts::CircleSlam(gameObject(), "CircleTelegraph", pattern.slamRadius);
  BossParts::Tint(slam);
  BossParts::Tint(aoeSlam);
  slash = BossParts::Sound(gameObject(), "Slash");
  chargeUp = BossParts::Sound(gameObject(), "ChargeUp");
}

void BodelBoss::OnEnable() {
  attackIndex = 0;
  TelegraphedSlam::Reset(slam, inSlam);
  TelegraphedSlam::Reset(aoeSlam, inSlam);
}

float BodelBoss::GetDamage(float mod) const { return stats ? stats->GetDamage() * mod : 0.0f; }

void BodelBoss::SetInRange(bool inRange) {
  if (!inRange || !stats) return;
  if (attackIndex == 0) {
    // The turn passes on as the slam starts, not as it ends, so a slam cut short is not repeated.
    attackIndex = 1;
    StartCoroutine(TelegraphedSlam::Run(aoeSlam, kCircle, std::nullopt, *stats, inSlam, chargeUp, slash));
  } else {
    attackIndex = 0;
    const auto turn = static_cast<float>(engine::Random::Range(0, 360));
    StartCoroutine(TelegraphedSlam::Run(slam, kSlash, turn, *stats, inSlam, chargeUp, slash));
  }
}
