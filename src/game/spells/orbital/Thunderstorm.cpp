/*
 * A cloud spends one strike per enemy contact, and the contact that uses up the last one starts
 * Renew, which hides the cloud, waits and refills it. Damage, charge and waiting time all come
 * from the caster, so contacts do nothing once that is gone.
 */
#include "game/spells/orbital/Thunderstorm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/orbital/ThunderStormBase.h"

void Thunderstorm::Create() {
  Orbital::Create();
  if (sprite && sprite->transform().childCount() > 0) {
    sprite->transform().GetChild(0)->SetLocalRotation(static_cast<float>(engine::Random::Range(0, 360)));
  }
}

void Thunderstorm::Init(ThunderStormBase& caster, bool finalLook) {
  EnsureCreated();
  tBase = &caster;
  UpdateSize(caster.Size());
  numberOfStrikes = caster.Charge();
  if (finalLook) SetFinal();
}

void Thunderstorm::SetFinal() {
  final = true;
  if (ar) ar->SetController(finalAniamtion);
  if (trail) trail->SetActive(false);
  if (finalTrail) finalTrail->SetActive(true);
}

void Thunderstorm::OnHit(SpellHitData& hit) {
  // The position is read before the base handler runs the hit events, while the enemy is known to
  // be there.
  if (engine::GameObject* enemy = hit.enemy.get()) StormTalent::CreateStrike(false, enemy->transform().position(), final);
  Spell::OnHit(hit);
}

void Thunderstorm::OnTriggerEnter2D(engine::Collider2D* other) {
  ThunderStormBase* caster = tBase.get();
  if (!caster || recharging || !other || !other->CompareTag(RunLayers::EnemyTag)) return;
  auto* stats = other->GetComponent<EnemyStats>();
  SpellHitData hit(caster->Damage(stats) * SetBonusStorm::FireStormStormDamageMod(stats), other->gameObject(), skillData,
                   true, true);
  DealDamage(&hit);
  if (--numberOfStrikes <= 0) StartCoroutine(Renew());
}

// `recharging` stays set for the whole wait, and OnTriggerEnter2D drops contacts while it is.
engine::Routine Thunderstorm::Renew() {
  if (sprite) sprite->SetActive(false);
  recharging = true;
  ThunderStormBase* caster = tBase.get();
  if (!caster) co_return;
  caster->PlaySound(0);
  // The interval is read once here, so a change of attack speed during the wait counts from the
  // next recharge.
  co_await TimeManager::WaitForInGameSeconds(caster->AttackSpeed());
  // As when it is enabled: the spell's enable event and, under frozen planets, the cloud.
  OnEnable();
  // The caster is looked up again because it may have gone during the wait. Asking for the charge
  // now lets upgrades picked meanwhile count.
  if (ThunderStormBase* c = tBase.get()) numberOfStrikes = c->Charge();
  if (sprite) sprite->SetActive(true);
  recharging = false;
}
