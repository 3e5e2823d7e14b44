/*
 * Stacks blessings on an enemy, shows their strength through tint and particles, and rolls for a
 * soul at death. The first stack joins the manager's active set, which is what lets OnDeath reach
 * this status. Nothing counts down, so only Remove, also called by Reset, ends it.
 */
#include "game/enemies/statuses/BlessedStatus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyEffects.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/talents/HolyTalent.h"

namespace {

engine::ParticleSystem* Particles(const EnemyStatusManager& esm) {
  EnemyEffects* e = esm.Effects();
  return e ? e->blessing.get() : nullptr;
}

}  // namespace

BlessedStatus::BlessedStatus(EnemyStatusManager& owner) : EnemyStatusBase(owner) {
  // The full rate has to be kept here, because each later update overwrites the emission rate with
  // a scaled one.
  if (engine::ParticleSystem* ps = Particles(esm)) startRate = ps->emission.rateOverTime;
}

void BlessedStatus::ApplyBlessing() {
  if (!EnemyActive()) return;
  if (stacks == 0) {
    Join();
    if (EnemyColor* c = esm.Color()) c->AddColor(EnemyColor::StatusEffects::Blessed, true);
    stacks = 1;
  } else {
    ++stacks;
  }
  UpdateParticlesAndColor();
}

void BlessedStatus::UpdateParticlesAndColor() {
  // Three stacks give 0.5; from six on the strength stays at 1.
  const float strength = std::clamp(static_cast<float>(stacks) / kFullStacks, 0.0f, 1.0f);
  if (EnemyColor* c = esm.Color()) c->UpdateColor(EnemyColor::StatusEffects::Blessed, strength);
  // The performance setting drops the particles only; the tint above is already updated.
  if (InGameSettings::performanceMode) return;
  if (engine::ParticleSystem* ps = Particles(esm)) {
    ps->emission.rateOverTime = strength * startRate;
    ps->Play();
  }
}

float BlessedStatus::GetPercentage() const {
  float chance = 0.0f, share = HolyTalent::BlessChance();
  // With a base chance c, three stacks give c + c/2 + c/4 = 1.75 c; the sum stays below 2 c for
  // any count.
  for (int i = 0; i < stacks; ++i, share /= 2.0f) chance += share;
  return chance;
}

void BlessedStatus::OnDeath() {
  if (!ExtentionMethods::PercentCheck(GetPercentage())) return;
  engine::Vector3 at;
  if (engine::ParticleSystem* ps = Particles(esm)) {
    at = ps->transform().position();
  } else if (engine::GameObject* go = esm.enemy.get()) {
    at = go->transform().position();
  }
  HolyTalent::SpawnBlessedSoul(at);
}

void BlessedStatus::Remove() {
  // Makes a repeated removal or reset harmless.
  if (stacks <= 0) return;
  stacks = 0;
  Leave();
  if (EnemyColor* c = esm.Color()) c->RemoveColor(EnemyColor::StatusEffects::Blessed);
  Hide(Particles(esm));
}
