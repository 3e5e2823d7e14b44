/*
 * Runs an archer's life and the flight of its arrows. Update ages the archer, ends it when the age
 * reaches Duration(), and starts Shoot when the attack timer runs out; Shoot picks an enemy, waits
 * out the draw and looses arrows that keep a reference to their archer. Enemy blows add to the
 * same age, so time and damage drain one gauge, which the bar shows. An arrow's kill can raise the
 * archer's extraDurationStacks, which stretches Duration() while it lives.
 */
#include "game/spells/summon/BobArcher.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/TalentFacade.h"
#include "game/spells/missile/StraightMissile.h"
#include "game/spells/summon/BobArcherBase.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(BobArcher, "BobArcher")
EMBER_REGISTER_COMPONENT(BobArcherArrow, "BobArcherArrow")

namespace {

const engine::Color kZipColor(183.0f / 255.0f, 1.0f, 150.0f / 255.0f, 1.0f);

}  // namespace

void BobArcher::Awake() {
  audioSource = GetComponent<engine::AudioSource>();
  // Falls back to the first child's animator when none was assigned; Shoot mirrors that same child
  // to face the enemy.
  if (!ar && transform().childCount() > 0) ar = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

void BobArcher::Init(bool learning, float dmg, float interval, float lifetime, DeathCallback dead, bool eye, bool kills,
                     bool friends) {
  learningCurve = learning;
  damage = dmg;
  attackSpeed = interval;
  duration = lifetime;
  onDead = std::move(dead);
  bullseye = eye;
  glory = kills;
  bestFriend = friends;
  extraDurationStacks = 0;
  shotsFired = 0;
  // Looked up again in case Init runs before Awake has filled it; the spawn sound below needs it.
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (audioSource && InGameAudioManager::PlayAudio() && !onSpawn.empty()) audioSource->PlayOneShot(onSpawn);
  RefreshBar();
}

float BobArcher::Duration() const {
  // The factor starts at 1 and nears 2 without reaching it: 20 kills give 2 - e^-1, about 1.63, so
  // a 12 s life becomes about 19.6 s. Early kills add the most.
  return duration * (2.0f - std::exp(-kGloryRate * static_cast<float>(extraDurationStacks)));
}

// Integer division makes the steps. Shoot counts a shot before it reads this, so the 15th shot is
// the first with two arrows and the 30th the first with three.
int BobArcher::GetProjectiles() const { return learningCurve ? shotsFired / kShotsPerArrow + 1 : 1; }

void BobArcher::RefreshBar() {
  const float life = Duration();
  // The bar shows the share of life left; a lifetime of zero shows an empty bar instead of
  // dividing by it.
  UnitBar::Show(healthBar.get(), life > 0.0f ? 1.0f - durationTimer / life : 0.0f);
}

void BobArcher::Update() {
  if (dead_) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  durationTimer += dt;
  RefreshBar();
  if (durationTimer >= Duration()) {
    Die();
    // Die can be refused by OnSummonDeath, and then the archer carries on and may shoot in this
    // same frame.
    if (dead_) return;
  }
  attackTimer -= dt;
  if (attackTimer <= 0.0f) {
    // Restarted before the shot is known to find an enemy, so an attack with nobody to shoot at
    // still uses up the interval.
    attackTimer = GetAttackSpeed(attackSpeed);
    StartCoroutine(Shoot());
  }
}

engine::Routine BobArcher::Shoot() {
  OnAtttack();
  engine::Ref<engine::Transform> aim;
  UnitMotion::TakeClosest(aim, transform().position());
  // Leaving here keeps shotsFired unchanged, so the learning curve counts only attacks that found
  // an enemy.
  if (!aim) co_return;
  if (audioSource && InGameAudioManager::PlayAudio() && !onShoot.empty()) audioSource->PlayOneShot(onShoot);
  if (transform().childCount() > 0) {
    engine::Transform& look = *transform().GetChild(0);
    engine::Vector3 s = look.localScale();
    s.x = aim->position().x < transform().position().x ? -1.0f : 1.0f;
    look.SetLocalScale(s);
  }
  if (ar) ar->Play("Shoot", -1, 0.0f);
  ++shotsFired;
  co_await TimeManager::WaitForInGameSeconds(kDrawTime);
  // The enemy may go during the draw. The shot is then lost, though its sound, animation and count
  // have already happened.
  if (!aim) co_return;
  if (!arrowPrefab.valid()) co_return;
  const engine::Vector3 from = transform().position();
  const float at = MissileAim::At(from, aim->position());
  const int n = GetProjectiles();
  // Read as the arrows leave, so archers that come or go later do not change arrows in flight.
  // With three archers alive, an arrow ends on its third enemy.
  const int pierce = bestFriend ? BobArcherBase::NumberOfArchers : 1;
  const float arrowSpeed = TalentFacade::GetSpeed(skillData) * kArrowSpeed;
  for (int i = 0; i < n; ++i) {
    engine::GameObject& go = engine::Instantiate(arrowPrefab, from, MissileAim::Fan(i, n, kFan) + at);
    if (auto* arrow = go.GetComponent<BobArcherArrow>()) {
      if (!arrow->skillData) arrow->skillData = skillData;
      arrow->Init(damage * damageMod, arrowSpeed, pierce, this, bullseye);
    }
  }
}

bool BobArcher::TakeDamage(float) {
  // A blow that lands after the last one, in the same frame, finds it gone already.
  if (dead_) return true;
  // The damage amount is ignored: with 12 s of life and an age of 10.5 s, one blow leaves half a
  // second and a second one kills.
  durationTimer += kBlow;
  if (durationTimer >= Duration()) Die();
  RefreshBar();
  // Tested again after Die, which may have put the age back; a spared archer then reports that it
  // survived.
  return durationTimer >= Duration();
}

void BobArcher::Die() {
  float age = durationTimer;
  // A refused death takes back the age that OnSummonDeath leaves in the local copy, and the bar is
  // redrawn from it.
  if (!OnSummonDeath(age, Duration(), damage * damageMod)) {
    durationTimer = age;
    RefreshBar();
    return;
  }
  // Set before the callback, so a blow or an Update that arrives before the object is gone cannot
  // end the archer twice and lower the shared count twice.
  dead_ = true;
  if (onDead) onDead(*this);
  --BobArcherBase::NumberOfArchers;
  engine::Destroy(gameObject());
}

void BobArcher::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  auto* stats = other->GetComponent<EnemyStats>();
  EnemyTargetSelector* selector = stats && stats->components ? stats->components->targetSelector.get() : nullptr;
  if (selector) selector->AddTaget(transform());
}

void BobArcherArrow::Init(float dmg, float spd, int pierce, BobArcher* shooter, bool eye) {
  StopAllCoroutines();
  damage = dmg;
  speed = spd;
  piercing = pierce;
  archer = shooter;
  bullsEye = eye;
  isDestroyed = false;
  life = kLifetime;
}

void BobArcherArrow::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  const engine::Vector2 up = transform().up();
  transform().Translate({up.x * speed * dt, up.y * speed * dt, 0.0f});
  life -= dt;
  if (life <= 0.0f) Destroy();
}

void BobArcherArrow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (isDestroyed || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  EnemyStats* stats = hit.stats.get();
  // The share is read before this arrow does any damage: an enemy at 26% takes a normal hit even
  // if that leaves it below a quarter.
  if (bullsEye && stats && stats->GetHealthPercentage() <= kBullseye) {
    // This path does not go through DealDamage, so it fills in the spell and its transform and
    // raises the hit, kill and after-hit events itself.
    hit.spell = this;
    hit.spellTransform = &transform();
    OnHit(hit);
    if (stats->InstantDeath(skillData, "ZIP", kZipColor)) {
      OnKill(hit);
    } else {
      OnHitAfter(hit);
    }
  } else if (stats) {
    DealDamage(&hit);
  }
  // Tested after the decrement, so even an arrow that starts with a count of 0 strikes one enemy
  // before it goes.
  if (--piercing <= 0) Destroy();
}

void BobArcherArrow::OnKill(SpellHitData& hit) {
  Summon::OnKill(hit);
  // The archer may be gone while its arrow still flies; the kill then lengthens nobody's life.
  if (BobArcher* shooter = archer.get(); shooter && shooter->glory) ++shooter->extraDurationStacks;
}

void BobArcherArrow::Destroy() {
  // Both the end of its life and its last hit come here; the flag also makes OnTriggerEnter2D
  // ignore bodies touched after that.
  if (isDestroyed) return;
  isDestroyed = true;
  engine::Destroy(gameObject());
}
