/*
 * Update drains the storm's life and picks what to do, FixedUpdate does the walking, and
 * StrikeCycle runs beside them as a routine. While the state is Attacking, Update only drains
 * life, so a second cycle cannot start. Running out of time and paying for a strike both end in
 * Die, which a summon death effect can refuse.
 */
#include "game/spells/summon/LivingStorm.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(LivingStorm, "LivingStorm")

void LivingStorm::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  if (transform().childCount() > 0) ar = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
  // Taken once from the template's scale. Init multiplies this and not the current scale, so a
  // storm used again from the pool does not grow with each use.
  startScale = engine::Vector2(transform().localScale());
}

void LivingStorm::Init(float hp, float dmg, float attackSpeed, float reach, float size, DeathCallback onDeath,
                       float spd, bool isFinal, engine::Color color) {
  OnDeath = std::move(onDeath);
  state = State::Idle;
  // A pooled storm still carries the flag from its last death, and Update would return at once if
  // it stayed set.
  dead = false;
  range = reach;
  health = maxHealth = hp;
  damage = dmg;
  attackSpeedMod = attackSpeed;
  speed = spd;
  if (sr) sr->SetColor(color);
  transform().SetLocalScale({startScale.x * size, startScale.y * size, 0.0f});
  StormTalent::CreateStrike(true, transform().position(), isFinal);
  final = isFinal;
  if (isFinal && ar && !finalAnimation.empty()) ar->SetController(finalAnimation);
}

void LivingStorm::Update() {
  if (dead) return;
  // Comes before the Attacking check, so life also runs down during a strike cycle.
  health -= TimeManager::IN_GAME_DELTA_TIME();
  if (health <= 0.0f) {
    Die();
    return;
  }
  if (state == State::Attacking) return;
  UnitMotion::KeepTarget(target, transform().position());
  if (!target) {
    state = State::Idle;
    return;
  }
  const engine::Vector3 apart = target->position() - transform().position();
  // Squares are compared to spare the root: a range of 2 is met when the squared distance is under
  // 4.
  if (apart.sqrMagnitude() < range * range) {
    StartCoroutine(StrikeCycle());
  } else {
    state = State::Running;
    moveDirection = engine::Vector2(apart);
  }
}

void LivingStorm::FixedUpdate() { UnitMotion::Walk(transform(), rb.get(), state == State::Running, moveDirection, speed); }

engine::Routine LivingStorm::StrikeCycle() {
  state = State::Attacking;
  Strike();
  // The strike has already landed; this wait only delays its cost. At 2 strikes per second the two
  // waits are 0.1 and 0.4 seconds before GetAttackSpeed adjusts them.
  co_await TimeManager::WaitForInGameSeconds(GetAttackSpeed(kHitAt / attackSpeedMod));
  health -= kStrikeCost;
  if (health <= 0.0f) {
    Die();
    // Back in the pool (or revived with half its life, and striking on).
    if (dead) co_return;
  }
  co_await TimeManager::WaitForInGameSeconds(GetAttackSpeed((1.0f - kHitAt) / attackSpeedMod));
  // Hands control back to Update, which would otherwise never choose a target or walk again.
  state = State::Idle;
}

void LivingStorm::Strike() {
  if (!UnitMotion::Alive(target)) return;
  engine::GameObject& enemy = target->gameObject();
  StormTalent::CreateStrike(false, target->position(), final);
  OnAtttack();
  if (attackSound) attackSound();
  SpellHitData hit(damage * damageMod * SetBonusStorm::FireStormStormDamageMod(enemy.GetComponent<EnemyStats>()), enemy,
                   skillData, true, true);
  if (!DealDamage(&hit)) return;
  UnitMotion::TakeClosest(target, transform().position());
}

void LivingStorm::Die() {
  if (dead) return;
  // A false result means the storm lives on, with health rewritten by the call, so nothing may be
  // marked or released before it.
  if (!OnSummonDeath(health, maxHealth, damage * damageMod)) return;
  dead = true;
  if (OnDeath) {
    OnDeath(*this);
  } else {
    engine::Destroy(gameObject());
  }
}

void LivingStorm::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Bumping into an enemy on the way makes it the new target; during a strike cycle the target is
  // left alone.
  if (state == State::Attacking || !collision.gameObject || !collision.gameObject->CompareTag(RunLayers::EnemyTag)) return;
  target = &collision.gameObject->transform();
}
