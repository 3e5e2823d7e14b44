#include "game/enemies/statuses/FireStatus.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/startup/RunReset.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/FireTalent.h"

namespace {

constexpr int kTickParticles = 15;
constexpr float kWorldBurnDamage = 25.0f;

engine::ParticleSystem* Flames(const EnemyStatusManager& esm) {
  EnemyEffects* e = esm.Effects();
  return e ? e->burn.get() : nullptr;
}

}  // namespace

void FireStatus::ApplyBurn(int amount) {
  if (!EnemyActive()) return;
  amount = FireTalent::GetBurnAmount(amount);
  OnApply(*this, isBurning);
  // A handler's hit may have killed the enemy, and its reset ended every status.
  if (!EnemyActive() || (esm.Stats() && esm.Stats()->dead)) return;
  if (!isBurning) {
    Join();
    if (EnemyColor* c = esm.Color()) c->AddColor(EnemyColor::StatusEffects::Burn, false);
    isBurning = true;
    StartCountdown([this] { Countdown(); });
    // The modifier it registered is the one it takes off, whatever the talent holds then.
    cauterize_ = FireTalent::GetCauterizeMod();
    if (EnemyModManager* mm = esm.Mods()) mm->SetMod(cauterize_, ModManager::ModType::Damage);
    Show(Flames(esm));
  }
  fireStacks += amount;
}

void FireStatus::Countdown() {
  fireTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (fireTimer > 0.0f) return;
  fireTimer = BURN_TICK_TIME / FireTalent::Flashfire();
  // A killing tick has already reset this burn with the rest of the enemy: it stops here.
  if (TakeBurnDamage() || !isBurning) return;
  fireStacks -= FireTalent::GetBurnSpeed(fireStacks);
  if (fireStacks <= 0) Remove();
}

bool FireStatus::TakeBurnDamage() {
  EnemyStats* stats = esm.Stats();
  engine::GameObject* go = esm.enemy.get();
  if (!stats || !go) return false;
  SpellHitData hit(FireTalent::GetBurnDamage() * (static_cast<float>(fireStacks) * BURN_DAMAGE_PER_STACK), *go,
                   FireTalent::BurnData(), false, false);
  if (stats->TakeDamage(hit)) return true;
  if (!InGameSettings::performanceMode && ExtentionMethods::IsInView(go->transform().position())) {
    if (engine::ParticleSystem* ps = Flames(esm)) ps->Emit(kTickParticles);
  }
  return false;
}

void FireStatus::WatchTheWorldBurn(const SkillData* data) {
  EnemyStats* stats = esm.Stats();
  if (!stats) throw std::runtime_error("stats null");
  SpellHitData hit(kWorldBurnDamage, stats->gameObject(), data, false, false);
  stats->TakeDamage(hit);
}

void FireStatus::OnDeath() {
  if (isBurning) OnDeathAction(*this);
}

void FireStatus::Remove() {
  if (!isBurning) return;
  // Cleared first, so a handler that ends the enemy's life cannot end this burn twice.
  isBurning = false;
  OnRemove(*this);
  if (EnemyColor* c = esm.Color()) c->RemoveColor(EnemyColor::StatusEffects::Burn);
  Leave();
  StopCountdown();
  if (EnemyModManager* mm = esm.Mods(); mm && cauterize_) mm->RemoveMod(cauterize_, ModManager::ModType::Damage);
  cauterize_.reset();
  fireStacks = 0;
  Hide(Flames(esm));
}

void FireStatus::Reset() {
  Remove();
  fireTimer = BURN_TICK_TIME;
}

// Talents fill these hooks anew in every run.
EMBER_RUN_RESET([] {
  FireStatus::OnApply.Clear();
  FireStatus::OnDeathAction.Clear();
  FireStatus::OnRemove.Clear();
})
