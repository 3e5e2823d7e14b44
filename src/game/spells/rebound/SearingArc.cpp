/*
 * Sweeps an arc around the moving player and hits the enemies it touches. Init stores the throw's
 * values and starts Move, which calls Place once a frame until the sweep is complete and then
 * destroys the arc. Contacts arrive separately and lead through DealDamage to OnHitAfter, where
 * stun and burn are applied.
 */
#include "game/spells/rebound/SearingArc.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/KeepParticleAfterDestroy.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/rebound/ReboundMotion.h"

void SearingArc::Init(float dmg, float spd, float radius, float sz, float stun, int burn, float angle, bool isFinal) {
  speed = spd;
  range = radius;
  damage = dmg;
  size = sz;
  UpdateSize();
  stunDuration = stun;
  burnAmount = burn;
  final = isFinal;
  startAngle = PlayerStaticData::WalkAngle() * engine::Mathf::Deg2Rad;
  startVector = PlayerStaticData::WalkVector();
  player = PlayerStaticData::Player();
  // Place reads range, startAngle, startVector, player and `final`, so all of them are set before
  // the routine starts.
  StartCoroutine(Move(angle));
  if (final) {
    if (ar && !finalAnimation.empty()) ar->SetController(std::string_view(finalAnimation));
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
  }
}

engine::ParticleSystem* SearingArc::ActiveTrail() const { return final ? finalPs.get() : ps.get(); }

// With no offset and a start angle of 0, theta runs from -65 degrees at t = 0 through 90 at t =
// 0.5 to 245 at t = 1. The offset turns both the circle's centre direction and theta, which keeps
// the arc's shape unchanged.
void SearingArc::Place(float t, float finalAngle) {
  const engine::Vector2 v = ReboundMotion::Rotated(startVector, finalAngle);
  const float theta =
      std::clamp(t, 0.0f, 1.0f) * kSweep - kLead + startAngle + finalAngle * engine::Mathf::Deg2Rad;
  const engine::Vector3 origin = player ? player->position() : transform().position();
  transform().SetPosition(ReboundMotion::OnCircle(origin, v, range, theta));
  const float degrees = theta * engine::Mathf::Rad2Deg;
  transform().SetRotation(degrees);
  if (engine::ParticleSystem* trail = ActiveTrail()) trail->main.startRotation = degrees;
}

engine::Routine SearingArc::Move(float finalAngle) {
  engine::Ref<SearingArc> self(this);
  float t = 0.0f;
  while (true) {
    Place(t, finalAngle);
    if (t > 0.5f) SetReturning();
    // A speed of 0.5 completes the sweep in two in-game seconds.
    t += TimeManager::IN_GAME_DELTA_TIME() * speed;
    co_await engine::NextFrame();
    // The arc may have been destroyed during the wait, so this check has to precede any use of its
    // members.
    if (!self) co_return;
    if (t >= 1.0f) {
      Destroy();
      co_return;
    }
  }
}

void SearingArc::Destroy() {
  if (gone_) return;
  gone_ = true;
  if (engine::ParticleSystem* trail = ActiveTrail()) trail->gameObject().AddComponent<KeepParticleAfterDestroy>().Init(*trail);
  engine::Destroy(gameObject());
}

// Worked out per enemy at the moment of contact, as the set bonus factor depends on the target.
float SearingArc::GetDamage(const EnemyStats* enemy) const { return damage * SetBonusStorm::FireStormFireDamageMod(enemy); }

void SearingArc::OnTriggerEnter2D(engine::Collider2D* other) {
  if (gone_ || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  engine::GameObject& enemy = other->gameObject();
  SpellHitData hit(GetDamage(enemy.GetComponent<EnemyStats>()), enemy, skillData, true, true);
  DealDamage(&hit);
}

void SearingArc::OnHitAfter(SpellHitData& hit) {
  EnemyStats* stats = hit.stats.get();
  ExtentionMethods::ApplyStun(stats, stunDuration, hit.Damage());
  ExtentionMethods::ApplyBurn(stats, burnAmount);
  Rebound::OnHitAfter(hit);
}
