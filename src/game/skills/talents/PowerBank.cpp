/*
 * Swaps the player's animator look while the spell object lives, and turns each trigger or
 * collision contact with a tagged enemy into one DealDamage hit.
 */
#include "game/skills/talents/PowerBank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/TalentFacade.h"

float PowerBank::Damage() const {
  // The flat part is scaled too: flat damage 5 and a factor of 1.2 give (5 + 20) x 1.2 = 30.
  return (TalentFacade::GetFlatDamage(skillData) + kDamage) * TalentFacade::GetDamage(skillData);
}

void PowerBank::OnEnable() {
  Spell::OnEnable();
  // swapped_ protects old: a second enable would otherwise record the bank's own look as the one
  // to restore.
  if (PlayerAnimator* animator = PlayerStaticData::Animator(); animator && !swapped_) {
    animator->SetAnimator(powerBankAnim, old);
    swapped_ = true;
  }
}

void PowerBank::OnDestroy() {
  if (!swapped_) return;
  swapped_ = false;
  const engine::AnimatorController* ours = nullptr;
  if (PlayerAnimator* animator = PlayerStaticData::Animator()) animator->SetAnimator(old, ours);
}

void PowerBank::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other) HitEnemy(other->gameObject());
}

void PowerBank::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject) HitEnemy(*collision.gameObject);
}

void PowerBank::HitEnemy(engine::GameObject& enemy) {
  if (!enemy.CompareTag(kEnemyTag) || !enemy.GetComponent<EnemyStats>()) return;
  SpellHitData hit(Damage(), enemy, skillData, transform(), true, true);
  DealDamage(&hit);
}
