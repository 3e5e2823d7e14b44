/*
 * Moves a fire mage about between casts and runs the fireballs it throws. Update handles age and
 * attack timing, FixedUpdate walks from one random target to the next, and the inAttack flag hands
 * control to Cast, which stands still, winds up and throws once per projectile. A ball flies
 * straight until its life ends or it meets an enemy, when it bursts and damages what lies within
 * its size. Whether the struck enemy was already burning decides who catches fire.
 */
#include "game/spells/summon/FireMage.h"

#include <stdexcept>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/missile/StraightMissile.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(FireMage, "FireMage")
EMBER_REGISTER_COMPONENT(FireBall, "FireBall")

void FireMage::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  if (!ar && transform().childCount() > 0) ar = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

void FireMage::Init(float dmg, float interval, float size, float lifetime, float fireBallSpeed, int shots, int burn,
                    DeathCallback dead, bool isFinal, std::function<void()> sound, engine::Color color) {
  damage = dmg;
  attackSpeed = interval;
  explosionSize = size;
  duration = lifetime;
  speed = fireBallSpeed;
  projectiles = shots;
  burnApplied = burn;
  onDead = std::move(dead);
  attackSound = std::move(sound);
  if (sr) sr->SetColor(color);
  // Comes after the fields are set; Throw reads the final flag at each throw, so a living mage
  // made final later changes with its next throw.
  if (isFinal) SetFinal();
  PickWalkTarget();
  RefreshBar();
}

void FireMage::SetFinal() {
  final = true;
  if (ar && !finalAnimation.empty()) ar->SetController(finalAnimation);
}

void FireMage::PickWalkTarget() {
  const engine::Transform* hero = PlayerStaticData::Player();
  // Strolls are measured from where the hero stands now, which keeps the mage near him as he
  // moves; with no hero it wanders from its own place.
  const engine::Vector3 centre = hero ? hero->position() : transform().position();
  const float far = static_cast<float>(engine::Random::Range(1, kFarthestStroll + 1));
  target = engine::Vector2(centre) + NewMath::RandomDirectionNormalized(1.0f) * far;
}

// Shows the share of life left, and an empty bar for a duration of zero instead of dividing by it.
void FireMage::RefreshBar() { UnitBar::Show(durationBar.get(), duration > 0.0f ? (duration - timer) / duration : 0.0f); }

void FireMage::AnimatorSpeed(float s) {
  if (ar) ar->SetSpeed(s);
}

void FireMage::Face(float x) {
  if (transform().childCount() == 0) return;
  // Mirrors the picture child and leaves the mage's own transform alone. An enemy straight above
  // or below counts as being on the right.
  engine::Transform& look = *transform().GetChild(0);
  engine::Vector3 s = look.localScale();
  s.x = x < transform().position().x ? -1.0f : 1.0f;
  look.SetLocalScale(s);
}

void FireMage::Update() {
  UnitBar::KeepReadable(healthBarParent.get());
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer += dt;
  if (duration > timer) {
    RefreshBar();
  } else {
    Die();
  }
  attackTimer -= dt;
  if (attackTimer <= 0.0f) {
    // The next interval runs from the start of this cast, not from its end.
    attackTimer = GetAttackSpeed(attackSpeed);
    StartCoroutine(Cast());
  }
}

void FireMage::FixedUpdate() {
  // Walking during a cast would put the run animation over the shooting one and slide the mage
  // away from its spot.
  if (inAttack) return;
  if (ar) ar->Play("Run");
  const engine::Vector2 apart = target - engine::Vector2(transform().position());
  UnitMotion::Walk(transform(), rb.get(), true, apart, moveSpeed);
  // Uses the distance from before this step, so the new target is first walked to in the next
  // physics step.
  if (apart.magnitude() < kArrived) PickWalkTarget();
}

engine::Routine FireMage::Cast() {
  inAttack = true;
  // FixedUpdate stops steering once inAttack is set, so without this the body would keep its last
  // velocity and drift through the cast.
  if (rb) rb->SetVelocity({0.0f, 0.0f});
  // A shorter interval speeds up the animation: half the interval gives twice the pace and, below,
  // half the wind-up.
  const float pace = kCastPace / GetAttackSpeed(attackSpeed);
  engine::Ref<engine::Transform> aim;
  UnitMotion::TakeClosest(aim, transform().position());
  if (!aim) {
    AnimatorSpeed(1.0f);
    // Each way out of this routine clears the flag; one that left it set would keep the mage from
    // walking until a later cast cleared it.
    inAttack = false;
    co_return;
  }
  OnAtttack();
  for (int shot = 0; shot < projectiles; ++shot) {
    // A sound callback is a precondition of casting; the check comes after a target is found, so a
    // mage with no enemies does not reach it.
    if (!attackSound) throw std::runtime_error("ATTACK SOUND!");
    attackSound();
    // The target may have gone since the last throw, so it is checked again before each shot; if
    // none is left, the remaining shots are dropped.
    UnitMotion::KeepTarget(aim, transform().position());
    if (!aim) {
      AnimatorSpeed(1.0f);
      inAttack = false;
      co_return;
    }
    Face(aim->position().x);
    AnimatorSpeed(pace);
    if (ar) ar->Play("Shoot", -1, 0.0f);
    // Divided by the same pace the animator runs at, so the ball leaves at the same point of the
    // animation at any speed.
    co_await TimeManager::WaitForInGameSeconds(kWindUp / pace);
    // Its target gone in the wind-up: no throw, and the animator keeps the cast's pace.
    if (!UnitMotion::Alive(aim)) {
      inAttack = false;
      co_return;
    }
    // Aims at where the enemy is after the wind-up, not where it was when the mage turned to it.
    Throw(aim->position());
    co_await TimeManager::WaitForInGameSeconds(speed / static_cast<float>(projectiles));
  }
  AnimatorSpeed(1.0f);
  inAttack = false;
}

void FireMage::Throw(engine::Vector3 at) {
  if (!fireBallPrefab.valid()) return;
  const engine::Vector3 from = transform().position();
  const float aim = MissileAim::At(from, at);
  // A final mage throws three balls, one at the target and one turned to each side by kFinalFan;
  // each carries the full damage.
  const std::vector<float> turns = final ? std::vector<float>{-kFinalFan, 0.0f, kFinalFan} : std::vector<float>{0.0f};
  for (float turn : turns) {
    engine::GameObject& go = engine::Instantiate(fireBallPrefab, from, aim + turn);
    if (auto* ball = go.GetComponent<FireBall>()) {
      if (!ball->skillData) ball->skillData = skillData;
      ball->Init(damage * damageMod, burnApplied, explosionSize, speed, this, final);
    }
  }
}

void FireMage::Die() {
  // OnSummonDeath can refuse the death; the mage then stays, and its bar is redrawn from the timer
  // as that call left it.
  if (!OnSummonDeath(timer, duration, damage * damageMod)) {
    RefreshBar();
    return;
  }
  if (onDead) onDead(*this);
  engine::Destroy(gameObject());
}

void FireBall::Init(float dmg, int burn, float blast, float spd, FireMage* thrower, bool isFinal) {
  damage = dmg;
  burnApplied = burn;
  size = blast;
  speed = spd;
  mage = thrower;
  life = kLifetime;
  isDestroyed = false;
  if (!isFinal) return;
  // The final look swaps the animator controller and the trail; the flag set last also picks the
  // larger burst's particle type on impact.
  if (ar && !finalAnimation.empty()) ar->SetController(finalAnimation);
  if (trail) trail->SetActive(false);
  if (finalTrail) finalTrail->SetActive(true);
  final = true;
}

void FireBall::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  const engine::Vector2 up = transform().up();
  transform().Translate({up.x * speed * dt, up.y * speed * dt, 0.0f});
  life -= dt;
  // A ball that runs out of life just goes out: no burst, no damage and no burn.
  if (life <= 0.0f) Destroy();
}

void FireBall::OnTriggerEnter2D(engine::Collider2D* other) {
  // One burst: a second body touched in the same step finds it spent.
  if (isDestroyed || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  engine::GameObject& struck = other->gameObject();
  ParticleSpawnManager::ShowParticle(final ? Particle::ParticleTypes::FireExplosionFinal
                                           : Particle::ParticleTypes::FireExplosion,
                                     transform().position(), size);
  auto* stats = struck.GetComponent<EnemyStats>();
  const EnemyStatusManager* status = stats && stats->components ? stats->components->status.get() : nullptr;
  // Read before the blast does its damage. A burning target spreads fire to the survivors of the
  // blast; otherwise the burn goes to the struck enemy alone, after the blast.
  if (status && status->IsBurning()) {
    Explode(true);
  } else {
    Explode(false);
    ExtentionMethods::ApplyBurn(stats, burnApplied);
  }
  Destroy();
}

void FireBall::Explode(bool applyBurn) {
  const engine::Vector3 at = transform().position();
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, size, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& c) {
    engine::GameObject& enemy = c.gameObject();
    // The damage factor is worked out for each enemy, so one blast can deal different amounts: 20
    // damage with factors of 1 and 1.5 deals 20 and 30.
    Single(enemy, SetBonusStorm::FireStormFireDamageMod(enemy.GetComponent<EnemyStats>()), applyBurn);
  });
}

bool FireBall::Single(engine::GameObject& enemy, float multiplier, bool applyBurn) {
  SpellHitData hit(damage * multiplier, enemy, skillData, true, true);
  const bool killed = DealDamage(&hit);
  // An enemy killed by the hit gets no burn.
  if (!killed && applyBurn) ExtentionMethods::ApplyBurn(hit.stats.get(), burnApplied);
  return killed;
}

void FireBall::Destroy() {
  if (isDestroyed) return;
  // Marked at once, so further contacts are ignored by OnTriggerEnter2D and a second call does
  // nothing.
  isDestroyed = true;
  engine::Destroy(gameObject());
}
