/*
 * Moves a chakram once around a circle that follows the player and damages the enemies it meets.
 * Init sets the state and starts Spin, which runs t from 0 to 1 while Place turns it into a
 * position. At the end onRemove takes the chakram back, so a reused one needs a new Init, also to
 * restore its worn-down damage.
 */
#include "game/spells/rebound/Chakram.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/rebound/ReboundMotion.h"

void Chakram::Init(float dmg, float radius, float sz, float spd, OnRemove remove, bool final) {
  damage = dmg;
  range = radius;
  size = sz;
  UpdateSize();
  // Wider circles take longer: speed 4 at radius 3 gives 1.5 * 4 / 3 = 2 loops a second. The
  // radius must not be 0.
  speed = kLoopSpeed * spd / range;
  player = PlayerStaticData::Player();
  startAngle = engine::Random::Range(0.0f, 360.0f);
  onRemove = std::move(remove);
  if (final) {
    if (ar && !finalAnimation.empty()) ar->SetController(std::string_view(finalAnimation));
    if (sr) sr->SetSprite(shadowSprite);
  }
  StartCoroutine(Spin());
}

void Chakram::Place(float t) {
  const float a = startAngle * engine::Mathf::Deg2Rad;
  // The quarter turn back puts t = 0 on the player: at startAngle 0 the centre is (0, range) from
  // the player and the point (0, -range) from the centre. Turning both by startAngle keeps them
  // cancelling out.
  const float theta = std::clamp(t, 0.0f, 1.0f) * 2.0f * engine::Mathf::PI - engine::Mathf::PI / 2.0f + a;
  const engine::Vector2 v = ReboundMotion::Rotated({0.0f, 1.0f}, startAngle);
  const engine::Vector3 origin = player ? player->position() : transform().position();
  transform().SetPosition(ReboundMotion::OnCircle(origin, v, range, theta));
  transform().SetRotation(theta * engine::Mathf::Rad2Deg);
}

engine::Routine Chakram::Spin() {
  engine::Ref<Chakram> self(this);
  float t = 0.0f;
  while (true) {
    Place(t);
    if (t > 0.5f) SetReturning();
    t += TimeManager::IN_GAME_DELTA_TIME() * speed;
    co_await engine::NextFrame();
    // The chakram may be destroyed during the wait, so this comes before any member is touched.
    if (!self) co_return;
    if (t >= 1.0f) {
      if (onRemove) onRemove(*this);
      co_return;
    }
  }
}

float Chakram::GetDamage(const EnemyStats* enemy) const { return damage * SetBonusStorm::FireStormStormDamageMod(enemy); }

void Chakram::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  engine::GameObject& enemy = other->gameObject();
  SpellHitData hit(GetDamage(enemy.GetComponent<EnemyStats>()), enemy, skillData, true, true);
  DealDamage(&hit);
  // Lowered only after the hit is dealt: a base of 10 gives 10, 9, then 8.1.
  damage *= kDecay;
}
