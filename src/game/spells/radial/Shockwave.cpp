/*
 * Strikes whatever overlaps a pie-shaped polygon once, then lingers for its particles. Init shapes
 * the collider and starts Wave, which queries the overlap a single time, so an enemy that walks in
 * later is untouched. OnHitAfter slows a struck enemy and, for a final wave, adds a ShockwaveFinal
 * to the enemy's own object. That mark widens the body's callback mask while it lives; marks on
 * the same body hand the original mask on, and the last one to go restores it.
 */
#include "game/spells/radial/Shockwave.h"

#include <array>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"

void Shockwave::Init(float dmg, float a, float f, float duration, bool isFinal, float range) {
  damage = dmg;
  force = f;
  slowDuration = duration;
  final = isFinal;
  // The slice is centred on 90 degrees, the local up direction: with a = 60 it starts at 60 and
  // the rim points fall at 60, 75, 90, 105 and 120.
  const float s = 90.0f - a * 0.5f;
  std::array<engine::Vector2, kArcPoints + 1> points{};
  for (int i = 0; i < kArcPoints; ++i) {
    const float deg = s + static_cast<float>(i) * a / static_cast<float>(kArcPoints - 1);
    points[static_cast<size_t>(i)] = engine::Vector2::FromAngle(deg) * range;
  }
  points[kArcPoints] = {0.0f, 0.0f};
  if (col) col->SetPoints(points);
  if (ps) {
    // The particles spread over the same slice, centred on the wave's up direction, and
    // travel its reach in their life.
    ps->shape.angle = a * 0.5f;
    ps->main.startSpeed = range / ps->main.startLifetime.max;
  }
  // Wave queries with both the polygon and this filter, so they have to be set before it starts.
  filter = engine::ContactFilter2D{}.SetLayerMask(PlayerStaticData::BlessedSoulMask());
  StartCoroutine(Wave());
}

engine::Routine Shockwave::Wave() {
  engine::Ref<Shockwave> self(this);
  if (col) {
    const engine::Vector3 at = transform().position();
    for (engine::Collider2D* c : engine::Physics2D::OverlapCollider(*col, filter)) {
      // A hit earlier in this loop can have put a later body away.
      if (!c || !c->gameObject().activeInHierarchy()) continue;
      engine::GameObject& body = c->gameObject();
      // A body that Bless accepts gets neither knockback nor damage.
      if (Bless(body, 1.0f)) continue;
      if (IKnockback* k = body.GetComponent<IKnockback>()) k->Knockback(at, force, kKnockbackTime, true);
      DealDamage(body, 1.0f, damage);
    }
  }
  co_await TimeManager::WaitForInGameSeconds(kLinger);
  // The wave may have been destroyed during the wait, so the reference is checked before the
  // object is touched.
  if (self) Destroy();
}

bool Shockwave::DealDamage(engine::GameObject& enemy, float mod, float dmg) {
  return Hit(enemy, mod * dmg, false);
}

void Shockwave::Destroy() { engine::Destroy(gameObject()); }

void Shockwave::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplySlow(hit.stats.get(), slowDuration);
  if (engine::GameObject* enemy = final ? hit.enemy.get() : nullptr) {
    enemy->AddComponent<ShockwaveFinal>().Init(kMarkTime, damage, skillData);
  }
  Radial::OnHitAfter(hit);
}

// --- the final mark -------------------------------------------------------------------------

void ShockwaveFinal::Awake() {
  if (auto* ar = GetComponent<engine::Animator>()) {
    ar->SetSpeed(engine::Random::Range(0.9f, 1.1f));
    ar->Play("Idle", -1, engine::Random::Range(0.0f, 1.0f));
  }
  // A mark that finds another keeps what that one found: the body's own mask before any mark.
  auto* body = GetComponent<engine::Collider2D>();
  quietMask_ = body ? body->callbackLayers() : 0;
  // With a mark already there, the mask just read includes the Enemy bit; restoring that one later
  // would leave the body reporting for good.
  for (ShockwaveFinal* other : gameObject().GetComponents<ShockwaveFinal>()) {
    if (other != this) quietMask_ = other->quietMask_;
  }
  if (body) body->SetCallbackLayers(quietMask_ | RunLayers::Bit(RunLayers::Enemy));
}

void ShockwaveFinal::Init(float time, float dmg, const SkillData* data) {
  // The enemy can already be inactive when its mark arrives; the mark then removes itself and
  // starts no timer.
  if (!gameObject().activeInHierarchy()) {
    engine::Destroy(this);
    return;
  }
  skillData = data;
  damage = dmg;
  StartCoroutine(Remove(time));
}

engine::Routine ShockwaveFinal::Remove(float time) {
  engine::Ref<ShockwaveFinal> self(this);
  co_await TimeManager::WaitForInGameSeconds(time);
  if (self) engine::Destroy(this);
}

void ShockwaveFinal::OnDisable() {
  Radial::OnDisable();
  // Its enemy was put away (or the mark is going): the mark does not come back with it.
  engine::Destroy(this);
}

void ShockwaveFinal::OnDestroy() {
  int marks = 0;
  for (ShockwaveFinal* other : gameObject().GetComponents<ShockwaveFinal>()) marks += other != this ? 1 : 0;
  // Of two overlapping marks, the first to end counts one other and leaves the mask alone, so the
  // second keeps getting its collisions.
  if (marks > 0) return;
  if (auto* body = GetComponent<engine::Collider2D>()) body->SetCallbackLayers(quietMask_);
}

void ShockwaveFinal::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // skillData stays null until Init has run, and a bump before that does nothing.
  if (!other || !skillData) return;
  Hit(*other, damage * kBumpFactor, true);
}
