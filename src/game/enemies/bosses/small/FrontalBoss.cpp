/*
 * Turns a range trigger into a slam aimed at where the player stands at that moment. The flag held
 * by the slam routine refuses new triggers until the telegraph has faded.
 */
#include "game/enemies/bosses/small/FrontalBoss.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/player/PlayerStaticData.h"

void FrontalBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  BossPatternData pattern;
  if (const auto* d = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr) pattern = d->pattern;
  slam = BossParts::FrontSlam(gameObject(), "Telegraph", pattern.slashWidth, pattern.slashLength);
  BossParts::Tint(slam);
  chargeUp = BossParts::Sound(gameObject(), "ChargeUp");
  slash = BossParts::Sound(gameObject(), "Slash");
}

void FrontalBoss::OnEnable() { TelegraphedSlam::Reset(slam, inSlam); }

void FrontalBoss::SetInRange(bool inRange) {
  if (!inRange || !stats) return;
  float aim = 0.0f;
  if (const engine::Transform* p = PlayerStaticData::Player()) {
    const engine::Vector3 d = p->position() - transform().position();
    // The quarter turn makes up for parts that point up when unrotated: a player straight above
    // gives 90 - 90 = 0, one straight to the right 0 - 90 = -90.
    aim = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
  }
  StartCoroutine(TelegraphedSlam::Run(slam, kSlam, aim, *stats, inSlam, chargeUp, slash));
}
