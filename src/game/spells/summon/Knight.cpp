/*
 * Drives a melee summon through three states: idle, running and attacking. Update keeps a target
 * and either starts a Swing or sets the direction in which FixedUpdate walks. While Swing runs it
 * owns the state, and Update and the collision callback leave the target alone until it is back to
 * idle. Damage taken ends in Die, which OnSummonDeath can still call off. The trigger callbacks
 * add the knight to the target selectors of nearby enemies and take it off again.
 */
#include "game/spells/summon/Knight.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(Knight, "Knight")

namespace {

// Gives null as soon as one link is missing, so callers need a single test.
EnemyTargetSelector* SelectorOf(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return nullptr;
  auto* stats = other->gameObject().GetComponent<EnemyStats>();
  return stats && stats->components ? stats->components->targetSelector.get() : nullptr;
}

}  // namespace

void Knight::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  if (transform().childCount() > 0) ar = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

void Knight::Init(float hp, float dmg, float spd, float attackSpeed, float reach, float size, DeathCallback onDeath,
                  bool isFinal, engine::Color color) {
  health = maxHealth = hp;
  damage = dmg;
  speed = spd;
  attackSpeedMod = attackSpeed;
  range = reach;
  OnDeath = std::move(onDeath);
  if (sr) sr->SetColor(color);
  if (isFinal) MakeFinal();
  // Read before the size is applied, so UpdateStats can scale from the original: size 1.2 and
  // later 1.5 give 1.5 times, not 1.8. Init therefore has to run before UpdateStats.
  startScale = engine::Vector2(transform().localScale());
  transform().SetLocalScale({startScale.x * size, startScale.y * size, 0.0f});
  RefreshBar();
}

void Knight::UpdateStats(float hp, float dmg, float spd, float attackSpeed, float reach, float size) {
  // Health moves by as much as the maximum does: 80 of 100 becomes 130 of 150. This needs the old
  // maximum, so it comes before the assignment below.
  health = std::clamp(health + hp - maxHealth, 0.0f, hp);
  maxHealth = hp;
  RefreshBar();
  damage = dmg;
  speed = spd;
  attackSpeedMod = attackSpeed;
  range = reach;
  transform().SetLocalScale({startScale.x * size, startScale.y * size, 0.0f});
}

void Knight::MakeFinal() {
  final = true;
  if (ar && !finalAnimations.empty()) ar->SetController(finalAnimations);
}

bool Knight::TakeDamage(float hit) {
  // A blow that lands after the fatal one, in the same frame, finds it gone already.
  if (dead_) return true;
  health -= hit;
  RefreshBar();
  if (health <= 0.0f) Die();
  return health <= 0.0f;
}

void Knight::Die() {
  // A false answer leaves dead_ unset, so a spared knight goes on taking blows.
  if (!OnSummonDeath(health, maxHealth, damage * damageMod)) {
    RefreshBar();
    return;
  }
  dead_ = true;
  if (OnDeath) OnDeath(*this);
  engine::Destroy(gameObject());
}

void Knight::RefreshBar() { UnitBar::Show(healthBar.get(), maxHealth > 0.0f ? health / maxHealth : 0.0f); }

void Knight::PlayState(const char* name) {
  if (ar) ar->Play(name);
}

void Knight::Update() {
  UnitBar::KeepReadable(healthBarParent.get());
  // Leaves the target and the animation to the swing in progress.
  if (state == State::Attacking) return;
  UnitMotion::KeepTarget(target, transform().position());
  if (!target) {
    state = State::Idle;
    PlayState("Idle");
    return;
  }
  const engine::Vector3 apart = target->position() - transform().position();
  // Squares are compared to save the root: a range of 2 is reached when the squared distance is
  // below 4.
  if (apart.sqrMagnitude() < range * range) {
    StartCoroutine(Swing());
  } else {
    state = State::Running;
    moveDirection = engine::Vector2(apart);
  }
}

void Knight::FixedUpdate() {
  if (UnitMotion::Walk(transform(), rb.get(), state == State::Running, moveDirection, speed)) PlayState("Run");
}

engine::Routine Knight::Swing() {
  state = State::Attacking;
  // Read once, so both waits and the animator agree even if a modifier changes during the swing.
  // The two waits add up to 1 / rate, half a second at rate 2, and the rate must be above 0.
  const float rate = attackSpeedMod * bloodLustAttackSpeedMod;
  if (ar) {
    ar->Play("Attack", -1, 0.0f);
    ar->SetSpeed(rate);
  }
  co_await TimeManager::WaitForInGameSeconds(kHitAt / rate);
  Strike();
  co_await TimeManager::WaitForInGameSeconds((1.0f - kHitAt) / rate);
  state = State::Idle;
  // Idle and Run play on the same animator and would otherwise keep the attack's pace.
  if (ar) ar->SetSpeed(1.0f);
}

void Knight::Strike() {
  // The target may have died during the wind-up; the swing then ends without sound or attack hook.
  if (!UnitMotion::Alive(target)) return;
  OnAtttack();
  if (attackSound) attackSound();
  if (!final) {
    Hit(target->gameObject(), 1.0f);
    return;
  }
  // Fixed before the loop, because Hit can put another enemy into target while the others are
  // still being struck.
  const engine::GameObject* aimed = &target->gameObject();
  // The circle lies round the knight, not round the target, and the target takes full damage as
  // one of the enemies found in it.
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll(engine::Vector2(transform().position()), kFinalRadius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& c) {
    Hit(c.gameObject(), &c.gameObject() == aimed ? 1.0f : kFinalSplash);
  });
}

void Knight::Hit(engine::GameObject& enemy, float factor) {
  SpellHitData hit(damage * damageMod * factor, enemy, skillData, true, true);
  // On a true result the knight turns to the closest enemy at once instead of waiting for the next
  // Update.
  if (!DealDamage(&hit)) return;
  RefreshBar();
  UnitMotion::TakeClosest(target, transform().position());
}

void Knight::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (state == State::Attacking || !collision.gameObject || !collision.gameObject->CompareTag(RunLayers::EnemyTag)) return;
  // Outside a swing, an enemy it bumps into replaces the one it was walking to, so a blocked
  // knight fights what stands in its way.
  target = &collision.gameObject->transform();
}

void Knight::OnTriggerEnter2D(engine::Collider2D* other) {
  if (EnemyTargetSelector* selector = SelectorOf(other)) selector->AddTaget(transform());
}

void Knight::OnTriggerExit2D(engine::Collider2D* other) {
  // Undoes the entry made on entering, so an enemy out of reach no longer has this knight among
  // its targets.
  if (EnemyTargetSelector* selector = SelectorOf(other)) selector->RemoveTarget(transform());
}
