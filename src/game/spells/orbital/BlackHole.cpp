/*
 * Keeps a set of the enemies inside a hole through trigger events, which also set and release the
 * pull on them, while a coroutine walks that set to hurt them. Damage, interval and swallow chance
 * are read from the caster at each use, so upgrades reach holes already out. The ring has its own
 * trigger and sends its hits through the hole's DealDirectDamage. Once the caster is gone the
 * damage loop ends and the ring stands still.
 */
#include "game/spells/orbital/BlackHole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/interfaces/IExternalForce.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/orbital/BlackHoleBase.h"

namespace {
constexpr engine::Color kPoofColor = engine::Color::FromBytes(255, 0, 222, 255);

IExternalForce* Pullable(engine::Collider2D& col) { return col.gameObject().GetComponent<IExternalForce>(); }
}  // namespace

void BlackHole::Init(BlackHoleBase& caster, bool hasFinal) {
  bBase = &caster;
  if (hasFinal && final) final->Active(caster.Size());
  StartCoroutine(DamageLoop());
  UpdateSize(caster.Size());
}

void BlackHole::UpdateParticles(float size) {
  const float s = kParticleScale * size;
  for (const engine::Ref<engine::Transform>& p : particles) {
    if (p) p->SetLocalScale({s, s, s});
  }
}

engine::Routine BlackHole::DamageLoop() {
  while (true) {
    DealDamage();
    // Fetched again after the hits, as the caster may be gone by now. Its interval is read anew
    // for each wait, so a change counts from the next wait on.
    BlackHoleBase* caster = bBase.get();
    if (!caster) co_return;
    co_await TimeManager::WaitForInGameSeconds(caster->AttackSpeed());
  }
}

void BlackHole::DealDamage() {
  BlackHoleBase* caster = bBase.get();
  if (!caster) return;
  const engine::Vector3 centre = transform().position();
  ExtentionMethods::LoopThrough(inRange.items(), [&](engine::Collider2D& col) {
    // Drawn for every enemy, even one out of reach, so positions do not alter the number of draws.
    // At a chance of 0.01, a roll of 0.004 swallows an enemy 0.8 from the centre but only hits one
    // at 1.2.
    const float roll = engine::Random::value();
    const engine::Vector3 at = col.transform().position();
    const engine::Vector2 apart{at.x - centre.x, at.y - centre.y};
    if (roll < caster->executeChance && apart.magnitude() < kExecuteReach) {
      if (auto* stats = col.gameObject().GetComponent<EnemyStats>()) {
        stats->InstantDeath(skillData, "POOF", kPoofColor);
        return;
      }
    }
    DealDirectDamage(col.gameObject(), 1.0f);
  });
}

void BlackHole::DealDirectDamage(engine::GameObject& enemy, float factor) {
  BlackHoleBase* caster = bBase.get();
  if (!caster) return;
  SpellHitData hit(caster->Damage(enemy.GetComponent<EnemyStats>()) * factor, enemy, skillData, true, true);
  Spell::DealDamage(&hit);
}

float BlackHole::FinalSpeedMod() {
  BlackHoleBase* caster = bBase.get();
  // An interval of 0.7 gives 1, one of 0.35 gives 2, which turns the ring at 260 degrees per
  // second instead of 130.
  return caster ? kFinalSpin / caster->AttackSpeed() : 0.0f;
}

void BlackHole::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  if (!inRange.Add(engine::Ref<engine::Collider2D>(other))) return;
  if (IExternalForce* pull = Pullable(*other)) pull->SetExternalForce(transform(), kPull);
}

void BlackHole::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  if (!inRange.Remove(engine::Ref<engine::Collider2D>(other))) return;
  if (IExternalForce* pull = Pullable(*other)) pull->RemoveExternalForce();
}

void BlackHole::OnDestroy() {
  for (const engine::Ref<engine::Collider2D>& col : inRange.items()) {
    // An enemy destroyed while inside reads as null here and has no pull left to release.
    if (engine::Collider2D* c = col.get()) {
      if (IExternalForce* pull = Pullable(*c)) pull->RemoveExternalForce();
    }
  }
  inRange.Clear();
}

void BlackHoleFinal::Active(float size) {
  gameObject().SetActive(true);
  // The ring takes half the growth and its children the whole on top: at size 2 the ring scales by
  // 1.5 and its children by 3 overall. Both multiply the present scale, so a second call would
  // grow them again.
  const float ring = (size - 1.0f) * 0.5f + 1.0f;
  transform().SetLocalScale(transform().localScale() * ring);
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* child = transform().GetChild(i);
    child->SetLocalScale(child->localScale() * size);
  }
}

void BlackHoleFinal::Update() {
  BlackHole* hole = blackHole.get();
  if (!hole) return;
  z += TimeManager::IN_GAME_DELTA_TIME() * speed * hole->FinalSpeedMod();
  transform().SetRotation(z);
}

void BlackHoleFinal::OnTriggerEnter2D(engine::Collider2D* other) {
  BlackHole* hole = blackHole.get();
  if (hole && other && other->CompareTag(RunLayers::EnemyTag)) hole->DealDirectDamage(other->gameObject(), kDamageFactor);
}
