/*
 * Runs one fireball through its cycle of touch, blast, shrinking and recharge. A touch leads to
 * Explode, which sends a hit to each collider in reach and spends one charge; OnHitAfter then adds
 * the burn. Damage, size, burn and fresh charges are read from the caster through rBase at the
 * moment of use, so the caster's upgrades reach fireballs already in flight. The durability count
 * doubles as the lit state: at zero, touches are ignored until RenewDurability refills it.
 */
#include "game/spells/orbital/RingOfFire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/spells/orbital/OrbitalTalent.h"
#include "game/spells/orbital/RingOfFireBase.h"

void RingOfFire::Create() {
  Orbital::Create();
  // The shadow and the frost cloud carry renderers too, so the search stops at the first child's;
  // that one is scaled and hidden later.
  for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (&r->gameObject() != &gameObject()) {
      sr = r;
      break;
    }
  }
}

void RingOfFire::Init(RingOfFireBase& caster, int charge, bool finalLook) {
  EnsureCreated();
  rBase = &caster;
  // Must precede UpdateSize, which derives the picture's scale from it.
  durability = charge;
  UpdateSize(1.0f);
  final = finalLook;
  if (final) SetFinal();
}

void RingOfFire::SetFinal() {
  if (ar) ar->SetController(finalAnimation);
  if (trail) trail->SetActive(false);
  if (finalTrail) finalTrail->SetActive(true);
  final = true;
}

void RingOfFire::UpdateSize(float) {
  EnsureCreated();
  // Three charges draw at 3 x 0.1 + 0.5 = 0.8, and one blast later at 0.7.
  const float s = static_cast<float>(durability) * kScalePerCharge + kScaleBase;
  if (sr) sr->transform().SetLocalScale({s, s, s});
}

void RingOfFire::OnTriggerEnter2D(engine::Collider2D* other) {
  RingOfFireBase* caster = rBase.get();
  // A dark fireball keeps circling with its collider, so the charge check is what stops it from
  // blasting.
  if (!caster || durability <= 0 || !other || !other->CompareTag(RunLayers::EnemyTag)) return;
  const auto kind = final ? Particle::ParticleTypes::BigFinalFire : Particle::ParticleTypes::FireExplosion;
  ParticleSpawnManager::ShowParticle(kind, transform().position(), kBlastReach * caster->Size());
  Explode();
}

void RingOfFire::Explode() {
  RingOfFireBase* caster = rBase.get();
  if (!caster) return;
  caster->PlaySound(0);
  const engine::Vector3 at = transform().position();
  const auto near =
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastReach * caster->Size(), PlayerStaticData::SpellLayerMask());
  // The enemy that set off the blast gets no separate hit; it is struck as one of those in reach.
  // Damage is worked out per enemy.
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& col) {
    auto* stats = col.gameObject().GetComponent<EnemyStats>();
    SpellHitData hit(caster->Damage(stats) * SetBonusStorm::FireStormFireDamageMod(stats), col.gameObject(), skillData,
                     true, true);
    DealDamage(&hit);
  });
  // A blast costs one charge however many enemies it strikes. As touches need a charge left, they
  // bring the count to zero once per refill and so start a single recharge.
  --durability;
  UpdateSize(1.0f);
  if (durability <= 0) StartCoroutine(RenewDurability());
}

void RingOfFire::OnHitAfter(SpellHitData& hit) {
  if (RingOfFireBase* caster = rBase.get()) {
    ExtentionMethods::ApplyBurn(hit.stats.get(), caster->burnApplied + caster->extraBurnApplied);
  }
  Spell::OnHitAfter(hit);
}

void RingOfFire::ShowLit(bool on) {
  // Lit again, both trails show in the final form.
  if (trail) trail->SetActive(on);
  if (finalTrail && final) finalTrail->SetActive(on);
  if (shadow) shadow->SetActive(on);
  if (sr) sr->SetEnabled(on);
}

engine::Routine RingOfFire::RenewDurability() {
  ShowLit(false);
  if (blizzard) blizzard->SetActive(false);
  co_await TimeManager::WaitForInGameSeconds(kRecharge);
  // Read after the wait, so durability gained while dark already counts. If the caster is gone,
  // the count stays at zero and the fireball cannot blast again.
  if (RingOfFireBase* caster = rBase.get()) durability = caster->Charge();
  ShowLit(true);
  // Without the talent the frost cloud must stay off, or each recharge would switch it on.
  if (blizzard && OrbitalTalent::FrozenPlanets()) blizzard->SetActive(true);
  UpdateSize(1.0f);
}
