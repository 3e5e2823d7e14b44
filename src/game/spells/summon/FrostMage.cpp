/*
 * Runs a mage that strikes whatever stands in its circle, and the ring that a final mage sends
 * out. The trigger callbacks maintain enemiesInRange, while Update counts the age and the time to
 * the next pulse and starts Pulse, which reads that list after a delay. Nova is called as the
 * pulse starts, without that delay, and passes damage and chill on to FrostMageFinal. Both classes
 * strike through DealDamage and add their chill in OnHitAfter. Init has to come before the first
 * Update, because the default duration of 0 would end the mage there.
 */
#include "game/spells/summon/FrostMage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(FrostMage, "FrostMage")
EMBER_REGISTER_COMPONENT(FrostMageFinal, "FrostMageFinal")

namespace {

bool IsEnemy(const engine::Collider2D* other) { return other && other->gameObject().CompareTag(RunLayers::EnemyTag); }

// Multiplies the scale the picture has now, so a second call would compound: 1.5 twice gives 2.25.
void ScalePicture(engine::Animator* picture, float size) {
  if (!picture) return;
  engine::Transform& t = picture->transform();
  t.SetLocalScale(t.localScale() * size);
}

}  // namespace

void FrostMage::Init(float dmg, float interval, float lifetime, float size, int chill, DeathCallback dead,
                     bool isFinal, std::function<void()> sound, engine::Color color) {
  damage = dmg;
  duration = lifetime;
  attackSpeed = interval;
  chillApplied = chill;
  ScalePicture(explosion.get(), size);
  ScalePicture(explosion2.get(), size);
  // Grown in place like the pictures, so Init is meant to run once per mage. GetDamage reads this
  // enlarged radius for its falloff.
  if (col) col->SetRadius(col->radius() * size);
  attackSound = std::move(sound);
  final = isFinal;
  if (sr) sr->SetColor(color);
  onDead = std::move(dead);
  if (final && ar && !finalAnimation.empty()) ar->SetController(finalAnimation);
  RefreshBar();
}

float FrostMage::GetDamage(const engine::GameObject* enemy) const {
  if (!enemy) return damage * damageMod;
  const float r = col ? col->radius() : 0.0f;
  const engine::Vector2 apart = engine::Vector2(enemy->transform().position() - transform().position());
  // An area no wider than the near zone is all near zone: the falloff would divide by 0 there
  // (or run backwards below it).
  float f = 1.0f;
  if (r > kNear) {
    const float t = (apart.magnitude() - kNear) / (r - kNear);
    // Inside the near zone t is negative and f stays 1. Past the edge t is capped at 1, so f never
    // drops below 0 and the blow never below half damage.
    if (t >= 0.0f) f = 1.0f - std::min(t, 1.0f);
  }
  // With damage 10, radius 5.5 and damageMod 1, an enemy 3.5 away has t = 2 / 4 = 0.5 and takes 5
  // + 5 = 10; within 1.5 it takes 15, at the edge 5.
  return (0.5f * damage + damage * f) * damageMod;
}

void FrostMage::RefreshBar() { UnitBar::Show(durationBar.get(), duration > 0.0f ? (duration - timer) / duration : 0.0f); }

bool FrostMage::Showing(const engine::Animator* picture) {
  if (!picture || !picture->gameObject().activeSelf()) return false;
  const engine::Animator::StateInfo info = picture->GetCurrentAnimatorStateInfo(0);
  // A looping state counts as showing for as long as the picture is active; any other is over once
  // its normalized time reaches 1, one full play.
  return info.loop || info.normalizedTime < 1.0f;
}

void FrostMage::HideWhenDone(engine::Animator* picture) {
  if (picture && picture->gameObject().activeSelf() && !Showing(picture)) picture->gameObject().SetActive(false);
}

void FrostMage::Update() {
  HideWhenDone(explosion.get());
  HideWhenDone(explosion2.get());
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer += dt;
  attackTimer -= dt;
  RefreshBar();
  // The timer starts at 0, so the first Update already pulses. It is set afresh rather than added
  // to, so time overshot in a long frame is not carried over.
  if (attackTimer <= 0.0f) {
    attackTimer = GetAttackSpeed(attackSpeed);
    StartCoroutine(Pulse());
    Nova();
  }
  if (timer >= duration) Die();
}

engine::Routine FrostMage::Pulse() {
  OnAtttack();
  co_await TimeManager::WaitForInGameSeconds(kPulseDelay);
  if (attackSound) attackSound();
  // The second picture takes a pulse that comes while the first still plays.
  engine::Animator* picture = Showing(explosion.get()) ? explosion2.get() : explosion.get();
  if (picture) {
    picture->gameObject().SetActive(true);
    picture->Play("Explosion", -1, 0.0f);
  }
  // Range and distance are taken now, after the delay: an enemy that left the circle meanwhile is
  // spared, and one that came in is struck.
  ExtentionMethods::LoopThrough(enemiesInRange, [this](engine::Collider2D& c) {
    engine::GameObject& enemy = c.gameObject();
    SpellHitData hit(GetDamage(&enemy), enemy, skillData, false, true);
    DealDamage(&hit);
  });
}

void FrostMage::Nova() {
  if (!final) return;
  // The counter starts at 0, so the first pulse brings it to -1 and fires. Set to 5, it then
  // passes 4, 3, 2 and 1 and fires again at 0: pulses 1, 6, 11.
  if (--finalCounter > 0) return;
  finalCounter = kNovaEvery;
  if (!finalPrefab.valid()) return;
  engine::GameObject& go = engine::Instantiate(finalPrefab, transform().position());
  if (auto* nova = go.GetComponent<FrostMageFinal>()) nova->Init(damage * damageMod, chillApplied, skillData);
}

void FrostMage::Die() {
  // A false answer keeps the mage in play, so neither the callback nor the destruction follows.
  if (!OnSummonDeath(timer, duration, damage * damageMod)) {
    RefreshBar();
    return;
  }
  // Told before the destruction, so the caster is handed a mage that still exists.
  if (onDead) onDead(*this);
  engine::Destroy(gameObject());
}

void FrostMage::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyChill(hit.stats.get(), chillApplied);
  Summon::OnHitAfter(hit);
}

void FrostMage::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsEnemy(other)) enemiesInRange.emplace_back(other);
}

void FrostMage::OnTriggerExit2D(engine::Collider2D* other) {
  if (!IsEnemy(other)) return;
  // Also sweeps out entries whose collider is gone.
  std::erase_if(enemiesInRange, [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
}

void FrostMageFinal::Init(float dmg, int chill, const SkillData* data) {
  if (ps) {
    const float scale = TimeManager::IN_GAME_TIME_SCALE();
    // Scaled ahead of Emit so that this burst already starts at the in-game pace.
    ps->main.startSpeed = {ps->main.startSpeed.min * scale, ps->main.startSpeed.max * scale};
    ps->Emit(kRingParticles);
  }
  skillData = data;
  // The mage's damageMod is already included: damage 10 at 1.2 arrives as 12 and becomes 60.
  damage = dmg * kDamageFactor;
  chillAmount = chill;
  StartCoroutine(Grow());
}

engine::Routine FrostMageFinal::Grow() {
  float t = 0.0f;
  while (t < kGrowth) {
    // Halfway, at t = 2.5, the radius is 0.5 x 26.99 + 0.01 = 13.505.
    if (col) col->SetRadius(std::clamp(t / kGrowth, 0.0f, 1.0f) * kRadius + kStart);
    t += TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
    if (engine::Time::timeScale() < kPaused) co_await engine::WaitUntil([] { return engine::Time::timeScale() > kPaused; });
  }
  engine::Destroy(gameObject());
}

void FrostMageFinal::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!IsEnemy(other)) return;
  engine::GameObject& enemy = other->gameObject();
  // The ring reaches each enemy once, however it comes and goes.
  const engine::Ref<engine::GameObject> ref(&enemy);
  if (std::find(hitAlready.begin(), hitAlready.end(), ref) != hitAlready.end()) return;
  // Noted before the blow, and by game object rather than collider, so a second collider on the
  // same enemy brings no second hit.
  hitAlready.push_back(ref);
  SpellHitData hit(damage, enemy, skillData, true, true);
  DealDamage(&hit);
}

void FrostMageFinal::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyChill(hit.stats.get(), chillAmount);
  Spell::OnHitAfter(hit);
}
