/*
 * Runs one enemy object through its pooled lives. Create builds the shared parts once and needs
 * `data` set beforehand. Each activation then fills health through OnSetActive, and the damage
 * methods lower it until Die reports a kill, or HardDelete a removal, through the same `onDead`
 * callback. Update advances the flash first, then the statuses, then the out-of-range timer, and
 * stops early when a status has killed. `dead` is the flag that keeps a finished life from taking
 * damage or dying again.
 */
#include "game/enemies/EnemyStats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/meter/DPSManager.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/world/BiomeData.h"

namespace {

using Stat = EnemyGlobalStatManager::StatType;
using Kind = ModManager::ModType;

constexpr float kHardModeHealth = 1.5f;
// Replaces the hard-mode factor instead of stacking with it: a kind with 10 base health has 15 in
// hard mode and 20 once late, before the run-wide factor.
constexpr float kLateHealth = 2.0f;
constexpr float kLateHealthFrom = 360.0f;  // game seconds

// The colour as 8-bit channels show it.
engine::Color To8Bit(engine::Color c) {
  // Clamping comes before rounding, so values outside 0 to 1 land on the end steps. For example
  // 0.5 becomes 127.5, rounds to 128 and comes back as about 0.502.
  auto q = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

engine::Color BiomeHitColor() {
  const BiomeData* biome = InGameLevelData::BiomeData();
  return To8Bit(biome ? biome->hitColor : engine::Color::white());
}

}  // namespace

// --- life ---------------------------------------------------------------------------------

void EnemyStats::Awake() { Create(); }

void EnemyStats::Create() {
  // Nearly every number below is read through `data`, so a missing kind stops creation here.
  if (!data) throw std::logic_error("the enemy '" + gameObject().name() + "' has no kind");
  EnemyComponentCollector& c = *components;
  c.animator = std::make_unique<EnemyAnimator>(animator.get(), *data);
  c.status = std::make_unique<EnemyStatusManager>(c, rb.get(), gameObject());
  c.targetSelector = std::make_unique<EnemyTargetSelector>(PlayerStaticData::Player(), data->canTargetSummons);
  c.modManager = modManager;
  c.effects = effects;
  c.stats = this;
  c.state = std::make_unique<EnemyState>(c.animator.get());
  c.color = std::make_unique<EnemyColor>(sr.get(), dynamic_cast<const BossStatsData*>(data) != nullptr);
  // The status manager received the collector while most of its slots were still empty, so
  // Initialize has to wait until they are filled.
  c.status->Initialize();
  color_ = c.color.get();
  status_ = c.status.get();

  engine::Transform& t = transform();
  // A template scale of 2 ends up between 1.8 and 2.2. `startScale` keeps the result, so code that
  // mirrors the enemy can set its size again without compounding it.
  t.SetLocalScale(t.localScale() * engine::Random::Range(0.9f, 1.1f));
  startScale = t.localScale().x;
  // The reference needs the engine object behind the interface, so whatever implements IKnockback
  // must also be an engine::Object.
  if (IKnockback* k = GetComponent<IKnockback>()) knockback = engine::Ref<IKnockback>(k, *dynamic_cast<engine::Object*>(k));
  if (modManager) {
    // The listener holds a Ref and tests it, not a bare `this`, so a call arriving after the enemy
    // is gone does nothing. The biome subscription below follows the same pattern.
    engine::Ref<EnemyStats> self(this);
    modManager->SetModListener(
        [self](float total) {
          if (EnemyStats* s = self.get()) s->SetSpeed(total);
        },
        Kind::MoveSpeed);
  }
  hitColor = BiomeHitColor();
  if (InGameLevelData::IsHardMode() && data->affectedByHardMode) hardModeMaxHealthMod = kHardModeHealth;
  engine::Ref<EnemyStats> self(this);
  InGameLevelData::OnUpdateData.Subscribe([self] {
    if (EnemyStats* s = self.get()) s->OnUpdateBiomeData();
  });
}

bool EnemyStats::SceneLoaded() const {
  // An object without a scene counts as not loaded, which also makes HardDelete do nothing.
  const engine::Scene* scene = gameObject().scene();
  return scene && scene->isLoaded();
}

void EnemyStats::OnEnable() {
  components->OnEnable();
  GlobalEntitiesManager::AddEnemy(gameObject());
  // A pooled object must not carry the out-of-range time of its previous life into this one.
  outside = false;
  outsidetimer = 0.0f;
}

void EnemyStats::OnDisable() {
  // Also while its scene unloads: the registry lives on when the arena takes the level's place.
  GlobalEntitiesManager::RemoveEnemy(gameObject());
  if (!SceneLoaded()) return;
  components->OnDisable();
}

void EnemyStats::OnDestroy() {
  GlobalEntitiesManager::RemoveEnemy(gameObject());
  if (!SceneLoaded()) return;
  components->End();
}

void EnemyStats::OnSetActive(DeathCallback deathCallback) {
  // The order matters: this factor feeds SetMaxHealthMod, whose product feeds GetMaxHealth, which
  // fills the health. With 10 base health, the late factor 2 and a run-wide 1.2, the life starts
  // at 24.
  if (data->affectedByHardMode && TimeManager::GetGameTime() > kLateHealthFrom) hardModeMaxHealthMod = kLateHealth;
  dead = false;
  SetFlash(false);
  SetMaxHealthMod();
  health = GetMaxHealth();
  onDead = std::move(deathCallback);
  ++activations;
}

void EnemyStats::Update() {
  WhiteTimer();
  if (status_) status_->Update();
  // A status tick that killed ended this life; the next one starts at the next activation.
  if (dead) return;
  if (outside) {
    outsidetimer += TimeManager::IN_GAME_DELTA_TIME();
    // The timer is not reset here, so a removal that HardDelete ignores is tried again on the next
    // frame.
    if (outsidetimer >= kOutsideTime) HardDelete(false);
  }
}

// --- numbers ------------------------------------------------------------------------------

float EnemyStats::GetHealthPercentage() { return health / GetMaxHealth(); }

float EnemyStats::GetMaxHealth() { return data->maxHealth * maxHealthMod; }

void EnemyStats::SetMaxHealthMod() { maxHealthMod = hardModeMaxHealthMod * EnemyGlobalStatManager::GetMod(Stat::Health); }

float EnemyStats::GetDamage() const {
  // A missing modifier manager counts as factor 1. With a base of 5, an own factor of 1.2 and a
  // run-wide 1.5, the damage is 9.
  const float own = modManager ? modManager->GetMod(Kind::Damage) : 1.0f;
  return data->damage * own * EnemyGlobalStatManager::GetMod(Stat::Damage);
}

float EnemyStats::GetSpeed() const { return speed * EnemyGlobalStatManager::GetMod(Stat::Speed); }

float EnemyStats::GetDamageTaken() const {
  float a = PlayerStaticData::DamageMod() * (modManager ? modManager->GetMod(Kind::DamageTaken) : 1.0f);
  // Stays 1 unless GetDangerousGame answers true for this position.
  float dangerous = 1.0f;
  if (ArcaneTalent::GetDangerousGame(transform().position(), dangerous)) a *= dangerous;
  // Armour divides, so 2 halves the damage. Player 1.5, damage taken 1.2, dangerous game 2 and
  // armour 1.5 give 3.6 / 1.5 = 2.4.
  return a / (modManager ? modManager->GetMod(Kind::Armour) : 1.0f);
}

// --- damage -------------------------------------------------------------------------------

bool EnemyStats::TakeDamage(SpellHitData& hit) {
  // The result means "this hit killed", so an enemy that is already dead answers false.
  if (dead || health <= 0.0f) return false;
  // The caller's own hit is scaled in place, so the number shown, the meter and the lost health
  // all use one final value. The critical factor must therefore be applied before any of them.
  hit.MultiplyDamage(GetDamageTaken());
  if (hit.critType != CritType::NoCrit && modManager) hit.MultiplyDamage(modManager->GetMod(Kind::CritDamageTaken));
  const engine::Vector3 at = transform().position();
  switch (hit.critType) {
    case CritType::SuperCrit:
      DamageTextSpawner::ShowDamageTextCrit(hit.Damage(), at, 2.0f, engine::Color(1, 0.4f, 0, 1));
      InGameAudioManager::PlaySFX(InGameAudioManager::SFX::MegaCrit);
      break;
    case CritType::NormalCrit:
      DamageTextSpawner::ShowDamageTextCrit(hit.Damage(), at, NeutralManager::CritChance() > 0.5f ? 1.2f : 1.4f,
                                            engine::Color(1, 0.8f, 0, 1));
      break;
    case CritType::NoCrit:
      DamageTextSpawner::ShowDamageText(hit.Damage(), at, engine::Color::white());
      break;
  }
  if (!hit.skillData) throw std::invalid_argument("a hit without skill data");
  // The meter gets the whole hit, even beyond the health left: 20 damage on 5 health counts as 20.
  DPSManager::UpdateDps(hit.skillData, hit.Damage());
  health -= hit.Damage();
  if (hit.makeSound) InGameAudioManager::PlaySFX(InGameAudioManager::SFX::OnEnemyHit);
  if (health <= 0.0f) {
    Die();
    return true;
  }
  // Only survivors get here, so a killing hit neither pushes nor flashes. Without a spell
  // transform the push starts from the enemy's own position.
  if (hit.knockback && knockback) {
    const engine::Vector3 from = hit.spellTransform ? hit.spellTransform->position() : at;
    knockback->Knockback(from, kHitKnockback, kHitKnockbackTime, false);
  }
  TurnWhite();
  // Does nothing for a plain enemy; the health bar variant redraws here, and in its own Die when
  // the hit kills.
  UpdateHealth();
  whiteTimer = kFlashTime;
  return false;
}

bool EnemyStats::TakePercentageDamage(float percentage, const SkillData* skill) {
  if (dead || health <= 0.0f) return false;
  // `percentage` is a fraction of the maximum, not of what is left: 0.05 with a maximum of 200
  // takes 10 at any health.
  const float amount = GetMaxHealth() * percentage;
  DPSManager::UpdateDps(skill, amount);
  health -= amount;
  DamageTextSpawner::ShowDamageText(amount, transform().position(), engine::Color::white());
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::OnEnemyHit);
  if (health <= 0.0f) {
    Die();
    return true;
  }
  TurnWhite();
  UpdateHealth();
  return false;
}

bool EnemyStats::InstantDeath(const SkillData* skill, std::string_view text, engine::Color color) {
  // Credits the skill with the health actually left, so this must come before health is zeroed.
  DPSManager::UpdateDps(skill, health);
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::OnEnemyHit);
  health = 0.0f;
  DamageTextSpawner::ShowStringText(text, transform().position(), To8Bit(color), 1.5f);
  Die();
  return true;
}

// --- the end ------------------------------------------------------------------------------

void EnemyStats::Die() {
  if (dead) return;
  // Set before the statuses and listeners are told, so damage they deal back to this enemy is
  // refused and a nested Die returns at once.
  dead = true;
  ParticleSpawnManager::ShowDeathParticle(transform().position(), Particle::DeathType::Normal);
  components->status->OnDeath();
  OnDeadTrigger.Invoke();
  // Comes last, so the particle, the statuses and the trigger's listeners have finished with this
  // life before its owner hears of the end.
  if (onDead) onDead(*data, *this, false);
}

void EnemyStats::HardDelete(bool bossFire) {
  if (!RemovalApplies(data->deletionType, bossFire) || !SceneLoaded()) return;
  // Nothing is deactivated here; taking the object away is left to the callback.
  if (onDead) onDead(*data, *this, true);
}

void EnemyStats::SetOutisde(bool isOutside, bool& isBoss) {
  isBoss = false;
  // Exempt kinds never become `outside`, so the timer in Update never starts for them.
  if (data->deletionType == DeletionType::Nothing) return;
  outside = isOutside;
  // Restarts on every call: an enemy that was out for 5 seconds, came back and left again has the
  // full 6 seconds once more.
  outsidetimer = 0.0f;
}

// --- looks --------------------------------------------------------------------------------

void EnemyStats::SetFlash(bool on) {
  // WhiteTimer asks for "off" on every frame without a flash; this test keeps that from touching
  // the object each time. It relies on the silhouette starting inactive, as the template builds
  // it.
  if (flashShown_ == on) return;
  flashShown_ = on;
  if (engine::SpriteRenderer* flash = whiteMaterial.get()) flash->gameObject().SetActive(on);
}

void EnemyStats::TurnWhite() {
  whiteTimer = kFlashTime;
  if (sr) sr->SetColor(hitColor);
  // The silhouette is optional; without one, the flash is only the tint of the sprite.
  if (engine::SpriteRenderer* flash = whiteMaterial.get()) flash->SetColor(hitColor);
  SetFlash(true);
}

void EnemyStats::WhiteTimer() {
  whiteTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (whiteTimer > 0.0f) return;
  SetFlash(false);
  // Runs on every frame without a flash, which is how changes in EnemyColor reach the sprite. A
  // colour set directly on the sprite is overwritten here.
  if (sr) sr->SetColor(color_ ? color_->GetColor() : engine::Color::white());
}

// A flash already showing keeps its old colour; the next TurnWhite picks up the new one.
void EnemyStats::OnUpdateBiomeData() { hitColor = BiomeHitColor(); }
