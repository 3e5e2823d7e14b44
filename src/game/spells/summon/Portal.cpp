/*
 * A summon with two phases that share one timer. As a gate it counts up to its opening, is offered
 * to nearby enemies as a target and loses one point of health per blow. It then turns into a demon
 * that can't be hurt, throws volleys of bolts and, in its final form, adds a periodic burst around
 * itself. Blows and the end of the demon's time both lead to Die, which a death effect can refuse.
 * The bolts fly on their own, each with its own hit count and lifetime.
 */
#include "game/spells/summon/Portal.h"

#include "engine/core/ClassRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(Portal, "Portal")
EMBER_REGISTER_COMPONENT(DemonBolt, "DemonBolt")

namespace {

bool IsEnemy(const engine::Collider2D* other) { return other && other->gameObject().CompareTag(RunLayers::EnemyTag); }

// Null comes back for a missing collider, another tag, absent stats or absent components, so
// callers need just one test.
EnemyTargetSelector* SelectorOf(engine::Collider2D* other) {
  if (!IsEnemy(other)) return nullptr;
  auto* stats = other->gameObject().GetComponent<EnemyStats>();
  return stats && stats->components ? stats->components->targetSelector.get() : nullptr;
}

}  // namespace

void Portal::Awake() {
  if (!col) col = GetComponent<engine::CircleCollider2D>();
  if (!animator && transform().childCount() > 0) {
    animator = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
  }
}

void Portal::SetData(float life, float gate, int hits, int bolts, float dmg, float interval, float size, int blows,
                     DeathCallback dead, bool isFinal, float boltSpeed, std::function<void()> sound,
                     engine::Color color) {
  duration = life;
  timeToSpawn = gate;
  bounces = hits;
  projectiles = bolts;
  damage = dmg;
  attackSpeed = interval;
  // Health is a number of blows, not of damage points.
  health = maxHealth = blows;
  onDeath = std::move(dead);
  speed = boltSpeed;
  attackSound = std::move(sound);
  if (sr) sr->SetColor(color);
  // Read from the current scale at this moment, so this is meant to run once per portal: a second
  // call would multiply the size again.
  startScale = engine::Vector2(transform().localScale());
  transform().SetLocalScale({startScale.x * size, startScale.y * size, 0.0f});
  if (isFinal) SetFinal();
  if (audioSource && InGameAudioManager::PlayAudio()) {
    audioSource->SetLoop(true);
    audioSource->Play();
  }
  RefreshBar();
}

void Portal::SetFinal() {
  final = true;
  if (animator && !finalAnimator.empty()) animator->SetController(finalAnimator);
  // A portal that is already a demon needs its state started on the new controller; a gate gets
  // there later through TurnIntoDemon.
  if (transformed && animator) animator->Play("Demon");
}

void Portal::RefreshBar() {
  const float phase = transformed ? duration : timeToSpawn;
  // Shows the share of the current phase still left: a gate of 4 seconds after 1 second shows
  // 0.75. A phase of zero length shows an empty bar instead of dividing by zero.
  UnitBar::Show(durationBar.get(), phase > 0.0f ? (phase - timer) / phase : 0.0f);
}

void Portal::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer += dt;
  if (!transformed) {
    // Resets the timer, so the bar drawn next is already the full one of the demon. Attacks wait
    // for the next frame.
    if (timer >= timeToSpawn) TurnIntoDemon();
    RefreshBar();
    return;
  }
  attackTimer -= dt;
  if (attackTimer <= 0.0f) {
    Volley();
    FinalBurst();
    // Set afresh, not added to, so a long frame brings one volley and not several.
    attackTimer = GetAttackSpeed(attackSpeed);
  }
  RefreshBar();
  // Checked last, so a volley due in the demon's final frame still goes out.
  if (timer >= duration) Die();
}

void Portal::TurnIntoDemon() {
  if (audioSource) {
    // The gate's loop ends even when sound is turned off; only the new clip's playback depends on
    // the setting.
    audioSource->SetLoop(false);
    audioSource->Stop();
    audioSource->SetClip(spawnAudio);
    if (InGameAudioManager::PlayAudio()) audioSource->Play();
  }
  if (portalPortal) portalPortal->SetActive(false);
  transformed = true;
  if (animator) animator->Play("Demon");
  // From here the same field is measured against duration, so the time spent as a gate must not
  // count.
  timer = 0.0f;
  // The demon draws no one: the gate's contacts end with its collider.
  if (col) col->SetEnabled(false);
  if (barParent) barParent->SetLocalPosition({0.0f, kBarHigh, 0.0f});
}

void Portal::Volley() {
  OnAtttack();
  if (attackSound) attackSound();
  if (!demonBolt.valid() || projectiles < 1) return;
  // A random first angle keeps volleys from repeating the same directions. The bolts then leave at
  // a, a + step and so on, and a bolt's rotation is its flight direction.
  const int a = engine::Random::Range(0, 360);
  // One degree over the even share: three bolts leave 121 apart.
  const int step = 360 / projectiles + 1;
  const engine::Vector3 at = transform().position();
  for (int i = 0; i < projectiles; ++i) {
    engine::GameObject& go = engine::Instantiate(demonBolt, at, static_cast<float>(a + i * step));
    auto* bolt = go.GetComponent<DemonBolt>();
    if (!bolt) {
      engine::Destroy(go);
      return;
    }
    // Damage is worked out at launch, so bolts in flight keep it when the portal's own damage
    // changes.
    bolt->Init(damage * damageMod, speed, bounces, this);
  }
}

void Portal::FinalBurst() {
  if (!final) return;
  // Counts volleys, not seconds: a counter of 3 lets two volleys pass and bursts on the third,
  // then starts over from kBurstEvery.
  if (--finalCounter > 0) return;
  finalCounter = kBurstEvery;
  if (finalExplosion) StartCoroutine(ShowExplosion());
  const engine::Vector3 at = transform().position();
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll(engine::Vector2(at), kBurstRadius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& c) {
    if (!IsEnemy(&c)) return;
    engine::GameObject& enemy = c.gameObject();
    // The push comes before the damage, so it does not depend on what the hit does to the enemy.
    if (auto* knock = enemy.GetComponent<IKnockback>()) knock->Knockback(at, kBurstForce, kBurstTime, true);
    SpellHitData hit(damage * damageMod * kBurstDamage, enemy, skillData, false, true);
    DealDamage(&hit);
  });
}

engine::Routine Portal::ShowExplosion() {
  finalExplosion->SetActive(true);
  co_await TimeManager::WaitForInGameSeconds(kBurstShown);
  // Tested again because the effect object may have gone during the wait.
  if (finalExplosion) finalExplosion->SetActive(false);
}

// The size of the blow is ignored: whatever its strength, it costs one point, and a demon loses
// none.
bool Portal::TakeDamage(float) {
  // A blow that lands after the fatal one, in the same frame, finds it gone already.
  if (dead_) return true;
  if (transformed) return false;
  --health;
  RefreshBar();
  if (health >= 1) return false;
  Die();
  return true;
}

void Portal::Die() {
  bool dead = false;
  if (!transformed) {
    // The death effect writes the revived value into a float, while blows are whole, so a copy
    // goes in and is rounded back. From a maximum of 5, half is 2.5 and becomes 2; from 7, 3.5
    // becomes 4.
    float left = static_cast<float>(health);
    dead = OnSummonDeath(left, static_cast<float>(maxHealth), damage * damageMod);
    // Half of an odd count of blows rounds to the even neighbour.
    if (!dead) health = engine::Mathf::RoundToInt(left);
  } else {
    // The demon's timer counts up, so a value of half the duration also leaves half its life: 5 of
    // 10 seconds gone, 5 to go.
    dead = OnSummonDeath(timer, duration, damage * damageMod);
  }
  if (!dead) {
    RefreshBar();
    return;
  }
  // Set before the callback and the destruction, so a further blow during either stops at the top
  // of TakeDamage.
  dead_ = true;
  if (onDeath) onDeath(*this);
  engine::Destroy(gameObject());
}

void Portal::OnTriggerEnter2D(engine::Collider2D* other) {
  // Enemies can be offered the portal only while its collider is on, which ends with the gate
  // phase.
  if (EnemyTargetSelector* selector = SelectorOf(other)) selector->AddTaget(transform());
}

void Portal::OnTriggerExit2D(engine::Collider2D* other) {
  if (EnemyTargetSelector* selector = SelectorOf(other)) selector->RemoveTarget(transform());
}

void DemonBolt::Init(float dmg, float boltSpeed, int hits, Portal* owner) {
  damage = dmg;
  speed = boltSpeed;
  bounces = hits;
  portal = owner;
  // Skill data already on the bolt wins; the owner's is only a fallback.
  if (!skillData && owner) skillData = owner->skillData;
}

void DemonBolt::Update() {
  if (gone_) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  if (sprite) {
    // Only the sprite turns. The flight follows the bolt's own transform, so the spin does not
    // bend its path, and new particles are given the sprite's angle.
    sprite->Rotate(kSpin * dt);
    if (ps) ps->main.startRotation = engine::FloatRange{sprite->rotation()};
  }
  timer += dt;
  const engine::Vector2 step = transform().right() * (speed * dt);
  transform().Translate({step.x, step.y, 0.0f});
  // Hits don't restart this timer, so a bolt with hits left still ends after kLife.
  if (timer >= kLife) Destroy();
}

void DemonBolt::OnTriggerEnter2D(engine::Collider2D* other) {
  // The collider hit last is ignored, so a bolt turning inside an enemy can't hit it twice in a
  // row. Only one is remembered: after striking another enemy it may return to the first.
  if (gone_ || !IsEnemy(other) || other == enemyJustHit.get()) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
  // Counts hits in total, not extra ones: 3 means the third enemy ends the bolt, and 1 or less
  // ends it on the first.
  if (--bounces <= 0) {
    Destroy();
    return;
  }
  enemyJustHit = other;
  transform().SetRotation(static_cast<float>(engine::Random::Range(0, 360)));
}

void DemonBolt::Destroy() {
  if (gone_) return;
  // The flag stops further movement and hits at once, even if the object itself lasts a little
  // longer.
  gone_ = true;
  engine::Destroy(gameObject());
}
