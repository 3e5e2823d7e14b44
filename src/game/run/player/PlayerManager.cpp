/*
 * Gives the run one entry point to the player's components. Awake caches the components on the
 * same object, Initialize writes the hero's numbers into them, and later calls are adjusted here
 * where needed and passed on to health or experience. The static functions go through `inst` and
 * check it, and the component they need, before acting.
 */
#include "game/run/player/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/heroes/ItemStatTypes.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"

// The header spells the count as a plain number, so adding a stat type stops the build here until
// the array size follows.
static_assert(PlayerManager::kHeroStats == static_cast<size_t>(ItemStatTypes::TOTAL));

void PlayerManager::Awake() {
  Published::Awake();
  experience = GetComponent<PlayerExperience>();
  modManager = GetComponent<PlayerModManager>();
  health = GetComponent<PlayerHealth>();
  staticData = GetComponent<PlayerStaticData>();
}

void PlayerManager::Initialize(const WTG_HeroData& h, float linXP) {
  PlayerManager* p = inst.get();
  if (!p || !h.hero) return;
  const Character& hero = *h.hero;
  // Without prestige data a default-constructed set stands in, so the sums below need no null
  // checks.
  const PrestiegeData prestige = h.prestiegeData ? *h.prestiegeData : PrestiegeData{};
  using Kind = ModManager::ModType;
  auto addMod = [p](float amount, const char* name, Kind kind) {
    auto mod = Mod::Make(amount, name, Mod::ModType::AlwaysMultiply);
    // Kept in startMods_ as well, even when there is no manager to receive it. A second Initialize
    // would add another full set.
    p->startMods_.push_back(mod);
    if (p->modManager) p->modManager->SetMod(mod, kind);
  };

  p->heroLevel = hero.Level();
  for (size_t i = 0; i < kHeroStats; ++i) p->heroStats[i] = hero.GetStat(static_cast<ItemStatTypes>(i));
  auto stat = [p](ItemStatTypes type) { return p->heroStats[static_cast<size_t>(type)]; };

  if (auto* animator = PlayerStaticData::Animator(); animator && !hero.animation.empty()) {
    // Passes the animator's present static flag back in, so changing the look does not alter it.
    animator->SetAnimationController(hero.animation, animator->isStatic);
  }
  if (p->experience) p->experience->LIN = linXP;
  NeutralManager::ChangeCritAmount(prestige.CRIT_AMOUNT());
  addMod(1.0f + prestige.ATTACKSPEED_AMOUNT(), "Prestige", Kind::AttackSpeed);
  addMod(1.0f + prestige.SIZE_AMOUNT(), "Prestige", Kind::Size);
  addMod(1.0f + prestige.MOVESPEED_AMOUNT(), "Prestige", Kind::MoveSpeed);
  // A bonus here raises Armour, by which TakeDamage divides: 0.25 alone makes Armour 1.25, and a
  // hit of 100 becomes 80 at that step.
  addMod(1.0f + prestige.DAMAGEREDUCTION_AMOUNT(), "Prestige", Kind::Armour);
  // Must precede Init, which fills health from the maximum as it stands then. With a Health stat
  // of 1.2, hpMod 1 and a prestige bonus of 0.1, the run starts at 100 x 1.1 x 1.2 = 132.
  if (p->health) p->health->SetMaxHealthMod("hero stats", stat(ItemStatTypes::Health));
  // Stats are multipliers around 1, while this call takes the change itself, so a stat of 1.2
  // passes 0.2.
  NeutralManager::ChangeCritAmount(stat(ItemStatTypes::Crit) - 1.0f);
  NeutralManager::ChangeCritDamageAmount(stat(ItemStatTypes::CritDamage) - 1.0f);
  addMod(stat(ItemStatTypes::AttackSpeed), "Character Stat", Kind::AttackSpeed);
  addMod(stat(ItemStatTypes::Size), "Character Stat", Kind::Size);
  addMod(stat(ItemStatTypes::MoveSpeed), "Character Stat", Kind::MoveSpeed);
  addMod(stat(ItemStatTypes::DamageReduction), "Character Stat", Kind::Armour);
  // The three bonuses add up instead of multiplying: prestige 0.1, a stat of 1.2 and xpMod 1.5
  // give 1.1 + 0.2 + 0.5 = 1.8, not 1.98.
  addMod((1.0f + prestige.XPRATE_AMOUNT()) + (stat(ItemStatTypes::XpRate) - 1.0f) + (h.xpMod - 1.0f), "Base",
         Kind::XpRate);
  if (p->health) p->health->Init(h.hpMod * (1.0f + prestige.HEALTH_AMOUNT()));
  PlayerStaticData::SetBaseMods(h.damageMod * (1.0f + prestige.DAMAGE_AMOUNT()) * stat(ItemStatTypes::Damage),
                                h.xpMod);
}

float PlayerManager::XpRateWeight(float gameTime) {
  // The weight rises in steps of two minutes: 0 below 120 s, then 0.66, 1.32 and 1.98, and 2 from
  // 480 s on, where 2.64 is clamped.
  const float k = std::floor(gameTime / 120.0f);
  return std::clamp(k * 0.66f, 0.0f, 2.0f);
}

void PlayerManager::GetExperience(float amount) {
  PlayerManager* p = inst.get();
  if (!p || !p->experience) return;
  const float xpRate = p->modManager ? p->modManager->GetMod(ModManager::ModType::XpRate) : 1.0f;
  // Only the part of the rate away from 1 is weighted. At 300 s with a rate of 1.5, a grant of 10
  // becomes 10 x (1 + 1.32 x 0.5) = 16.6. Before 120 s it stays 10 whatever the rate, and a rate
  // below 1 reduces it later.
  const float gain = amount * (1.0f + XpRateWeight(TimeManager::GetGameTime()) * (xpRate - 1.0f));
  p->experience->GetExperience(gain);
}

bool PlayerManager::TakeDamage(float damage) {
  if (!health) return false;
  float taken = 1.0f, armour = 1.0f;
  if (modManager) {
    taken = modManager->GetMod(ModManager::ModType::DamageTaken);
    armour = modManager->GetMod(ModManager::ModType::Armour);
  }
  // Armour is a divisor, so its total must stay above 0. Without a manager both factors are 1 and
  // the damage passes unchanged.
  return health->TakeDamage(damage * taken / armour);
}

bool PlayerManager::TakeDamageStatic(float amount) { return inst ? inst->TakeDamage(amount) : false; }

float PlayerManager::Heal(float amount) {
  return inst && inst->health ? inst->health->Heal(amount, false, false, false) : 0.0f;
}

float PlayerManager::HealPercent(float percent) {
  return inst && inst->health ? inst->health->Heal(percent, true, false, false) : 0.0f;
}

void PlayerManager::GainShield(float amount) {
  if (inst && inst->health) inst->health->GainShield(amount);
}

float PlayerManager::ConsumeShield() { return inst && inst->health ? inst->health->ConsumeShield() : 0.0f; }

void PlayerManager::SetMaxHealth(const std::string& id, float amount) {
  if (inst && inst->health) inst->health->SetMaxHealthMod(id, amount);
}

float PlayerManager::HealthPercentage() const { return health ? health->HealthPercentage() : 0.0f; }

void PlayerManager::Knockback() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return;
  const engine::Vector3 at = player->position();
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll(at, kKnockbackRadius, PlayerStaticData::SpellLayerMask())) {
    // The mask narrows the search to certain layers; the tag then drops whatever else shares them.
    // Enemies without an IKnockback component are passed over.
    if (!c->CompareTag(RunLayers::EnemyTag)) continue;
    if (auto* receiver = c->gameObject().GetComponent<IKnockback>()) {
      receiver->Knockback(at, kKnockbackStrength, kKnockbackTime, true);
    }
  }
}

void PlayerManager::Respawn() {
  PlayerManager* p = inst.get();
  if (!p || !p->health) return;
  p->health->StartRespawn();
  // The third argument marks a respawn heal, which gets past the set bonus that blocks healing.
  // Without it, a player with that bonus would come back with no health.
  p->health->Heal(kRespawnHeal, true, true, false);
}
