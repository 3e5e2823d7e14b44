/*
 * Moves an arrow between two states: homing, where it turns and flies towards its target, and
 * locked on, where it rides along with an enemy and deals a tick of damage at each tickRate. A
 * touch locks it on; a kill or a vanished target sends it back to homing through GetTarget. The
 * air time runs down in both states and ends with the onRemove callback.
 */
#include "game/spells/missile/HomingArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

void HomingArrow::Init(float dmg, float air, float spd, float size, bool final, float tick, OnRemove remove,
                       engine::Transform& aim) {
  damage = dmg;
  // timer runs down while timeInAir keeps the launch value, from which OnKill takes its extension:
  // 8 seconds of air give 2 more per kill in final form.
  timer = timeInAir = air;
  isLockedOn = false;
  speed = engine::Random::Range(1.0f - kSpeedSpread, 1.0f + kSpeedSpread) * spd;
  extendOnKill = final;
  tickRate = tick;
  target = &aim;
  transform().SetLocalScale({size, size, 0.0f});
  onRemove = std::move(remove);
  SetTrailLength(0.0f);
  if (final) {
    if (ar) ar->SetController(finalAnimation);
    if (tr) tr->main.startSize = kFinalTrailWidth;
    trailTime = kFinalTrailTime;
  }
  StartCoroutine(TrailTime());
}

engine::Routine HomingArrow::TrailTime() {
  engine::Ref<HomingArrow> self(this);
  co_await TimeManager::WaitForInGameSeconds(kTrailDelay);
  // The trail grows to its full length over one second; halfway through, a trailTime of 2 gives
  // particles a life of 1 second.
  for (float t = 0.0f; self && t < 1.0f; t += TimeManager::IN_GAME_DELTA_TIME()) {
    self->SetTrailLength(t * self->trailTime);
    co_await engine::NextFrame();
  }
}

void HomingArrow::SetTrailLength(float seconds) {
  if (!tr) return;
  tr->main.startLifetime = seconds;
  // At zero length emission is switched off as well, so no particles appear before the trail
  // starts to grow.
  tr->emission.enabled = seconds > 0.0f;
}

void HomingArrow::Forward(float distance) {
  const engine::Vector2 right = transform().right();
  transform().Translate({right.x * distance, right.y * distance, 0.0f});
}

void HomingArrow::GetTarget() {
  GlobalEntitiesManager::EnemyList near;
  if (GlobalEntitiesManager::GetXNumberOfClosestEnemies(near, kTargets, transform().position())) {
    if (engine::GameObject* pick = ExtentionMethods::GetRandom(near).get()) target = &pick->transform();
  } else {
    // Without an enemy to pick, the arrow's movement for this step happens here, since Update
    // returns right after the call.
    Forward(TimeManager::IN_GAME_DELTA_TIME() * speed);
  }
}

void HomingArrow::OnKill(SpellHitData& hit) {
  SpellEventHandler::OnKill(hit);
  isLockedOn = false;
  GetTarget();
  if (extendOnKill) timer += timeInAir * kKillExtension;
}

void HomingArrow::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer -= dt;
  // Handed back, it still finishes this step.
  if (timer <= 0.0f && onRemove) onRemove(*this);
  engine::Transform* aim = target.get();
  // An enemy that is switched off but not destroyed still leaves a valid target, hence the second
  // test.
  if (!aim || !aim->gameObject().activeInHierarchy()) {
    isLockedOn = false;
    GetTarget();
    return;
  }
  if (!isLockedOn) {
    const engine::Vector3 d = aim->position() - transform().position();
    const float wanted = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    // At speed 6 the arrow turns at most 150 degrees a second, so 3 degrees in a step of 0.02
    // seconds.
    transform().SetRotation(engine::Mathf::MoveTowardsAngle(transform().rotation(), wanted, dt * speed * kTurnPerSpeed));
    Forward(speed * dt);
    return;
  }
  // Runs down only while locked on, and at most one tick falls in a step. A timer already at zero
  // ticks on the first step after the touch.
  damageTimer -= dt;
  transform().SetPosition(aim->position() - distFromTarget);
  if (damageTimer > 0.0f) return;
  damageTimer = tickRate;
  SpellHitData tick(damage, aim->gameObject(), skillData, false, true);
  auto* health = aim->gameObject().GetComponent<IEnemyHealth>();
  if (health && health->TakeDamage(tick)) OnKill(tick);
}

// There is no test for being locked on already: touching another enemy while stuck deals the hit
// and moves the arrow over to that enemy.
void HomingArrow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  engine::GameObject& enemy = other->gameObject();
  SpellHitData hit(damage, enemy, skillData, false, true);
  DealDamage(&hit);
  // It sticks even when the hit killed: the next step finds the enemy gone and moves on.
  isLockedOn = true;
  target = &enemy.transform();
  // The offset at the moment of touch is what Update subtracts, so the arrow stays at the spot
  // where it struck.
  distFromTarget = target->position() - transform().position();
}
