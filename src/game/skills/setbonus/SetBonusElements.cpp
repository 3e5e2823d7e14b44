/*
 * Switches on the effect of a granted element set bonus and answers what spells and talents later
 * ask about it. A grant hands one bonus object to a holder, which picks a branch by the object's
 * type and sets static flags and factors, registers callbacks, or does both. The callbacks work
 * from constants and class statics and keep no pointer to the bonus, so it need not outlive the
 * call. The resets restore the neutral values before a run's grants, and the snowfall also depends
 * on its frame step.
 */
#include "game/skills/setbonus/SetBonusElements.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/startup/RunReset.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/talents/FrostTalent.h"

EMBER_RUN_RESET(SetBonusArcane::ResetStatics)
EMBER_RUN_RESET(SetBonusFire::ResetStatics)
EMBER_RUN_RESET(SetBonusFrost::ResetStatics)
EMBER_RUN_RESET(SetBonusHoly::ResetStatics)
EMBER_RUN_RESET(SetBonusStorm::ResetStatics)

namespace {

const SkillData* HitData(const char* name) {
  return engine::Resources::Load<SkillData>(std::string("Skills/Data/") + name);
}

// Either link can be missing, so callers test the result for null; a null status counts as not
// burning, not blessed and not stunned.
EnemyStatusManager* StatusOf(const EnemyStats* stats) {
  if (!stats || !stats->components) return nullptr;
  return stats->components->status.get();
}

// A hit straight to a body's health: effect hits fire no spell events of their own.
void HitBody(engine::GameObject& body, float damage, const SkillData* data, bool knockback, bool sound) {
  auto* health = body.GetComponent<IEnemyHealth>();
  if (!health) return;
  SpellHitData hit(damage, body, data, knockback, sound);
  health->TakeDamage(hit);
}

}  // namespace

// --- arcane ---------------------------------------------------------------------------------

void SetBonusArcane::ResetStatics() {
  quasarDamageMod = 1.0f;
  alchemistMod = 1.0f;
  alchemistData = nullptr;
}

// Null fails every dynamic_cast, as does another holder's bonus, so both fall through without
// effect; the other holders here rely on the same rule.
void SetBonusArcane::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Sorcerer*>(bonus)) {
    SpellEventHandler::AddOnHitAfterData(SpellType::Arcane, [](SpellHitData& hit) {
      ExtentionMethods::ApplyChill(hit.stats.get(), kSorcererStatus);
      ExtentionMethods::ApplyBurn(hit.stats.get(), kSorcererStatus);
    });
  } else if (dynamic_cast<SB_Quasar*>(bonus)) {
    quasarDamageMod = kQuasarDamageMod;
  } else if (dynamic_cast<SB_Alchemist*>(bonus)) {
    alchemistMod = kAlchemistMod;
    alchemistData = HitData("Alchemist Hit");
    SpellEventHandler::AddOnHitAfterData(SpellType::Arcane, [](SpellHitData& hit) {
      EnemyStatusManager* status = StatusOf(hit.stats.get());
      // A target without a status manager or without a burn is left alone, so the arcane hit has
      // to meet a burning enemy.
      if (status && status->IsBurning()) status->WatchTheWorldBurn(alchemistData);
    });
  }
}

// --- fire -----------------------------------------------------------------------------------

void SetBonusFire::ResetStatics() {
  pyromancerSetBonus = false;
  armageddonMod = 1;
}

void SetBonusFire::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Pyromancer*>(bonus)) {
    pyromancerSetBonus = true;
  } else if (dynamic_cast<SB_Armageddon*>(bonus)) {
    armageddonMod = 3;
  }
}

// --- frost ----------------------------------------------------------------------------------

void SetBonusFrost::ResetStatics() {
  snowFallSetBonus = false;
  snowfallTimer = 0.0f;
  snowfallData = nullptr;
  iceSlingerMod = 1;
  // Dropping the pointer also silences the freeze handlers, which test santaMod before they use
  // it.
  santaMod.reset();
}

void SetBonusFrost::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Snowfall*>(bonus)) {
    snowFallSetBonus = true;
    // With the timer at 0, the first Update after the grant strikes at once instead of waiting a
    // full second.
    snowfallTimer = 0.0f;
    snowfallData = HitData("Snowfall Hit");
  } else if (dynamic_cast<SB_IceSlinger*>(bonus)) {
    iceSlingerMod = 2;
  } else if (dynamic_cast<SB_Santa*>(bonus)) {
    // The removal handler names the modifier by this same pointer, so it must not be replaced
    // while enemies are still frozen.
    santaMod = Mod::Make(1.5f, "Santa Set Bonus", Mod::ModType::InGame);
    // One modifier on every frozen enemy's manager; a disabled enemy's manager drops it.
    FrostTalent::OnFrozen.Subscribe([](EnemyStats& enemy, int) {
      if (EnemyModManager* m = enemy.modManager.get(); m && santaMod) m->SetMod(santaMod, ModManager::ModType::DamageTaken);
    });
    FrostTalent::OnRemoveFrozen.Subscribe([](EnemyStats& enemy) {
      if (EnemyModManager* m = enemy.modManager.get(); m && santaMod) m->RemoveMod(santaMod, ModManager::ModType::DamageTaken);
    });
  }
}

void SetBonusFrost::Update(float deltaTime) {
  if (!snowFallSetBonus) return;
  snowfallTimer -= deltaTime;
  if (snowfallTimer > 0.0f) return;
  // The timer is set to the full interval, not topped up, so any overshoot is dropped: a frame of
  // 2.5 seconds still gives a single strike.
  snowfallTimer = kSnowfallInterval;
  for (const engine::Ref<engine::GameObject>& ref : GlobalEntitiesManager::GetAllEnemiesInRange()) {
    engine::GameObject* enemy = ref.get();
    if (!enemy) continue;
    auto* health = enemy->GetComponent<IEnemyHealth>();
    if (!health) continue;
    SpellHitData hit(kSnowfallDamage, *enemy, snowfallData, false, false);
    // The hit comes first because its result decides: the chill of 2 is applied only when
    // TakeDamage returns false.
    if (!health->TakeDamage(hit)) ExtentionMethods::ApplyChill(hit.stats.get(), kSnowfallChill);
  }
}

// --- holy -----------------------------------------------------------------------------------

void SetBonusHoly::ResetStatics() {
  cardinalSetBonusMod.reset();
  masochistSetBonus = false;
  masochistMod.reset();
  atheistStacks = 0;
  cultistSetBonus = false;
  cultistData = nullptr;
}

void SetBonusHoly::SetSetBonus(SetBonusBase* bonus) {
  PlayerModManager* mods = PlayerStaticData::ModManager();
  if (dynamic_cast<SB_Cardinal*>(bonus)) {
    // 1.25 is only the starting amount. With a PlayerHealth present the listener replaces it
    // straight away, so full health gives 2.0 and half health 1.5; without one it stays at 1.25.
    cardinalSetBonusMod = Mod::Make(1.25f, "Cardinal Set Bonus", Mod::ModType::InGame);
    if (mods) mods->SetMod(cardinalSetBonusMod, ModManager::ModType::Damage);
    // Adding the listener runs it at once: the factor is 1 + the health fraction from the grant on.
    if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) {
      health->AddOnChangeHealthListener([](float fraction, bool) {
        if (cardinalSetBonusMod) cardinalSetBonusMod->SetAmount(1.0f + fraction);
      });
    }
  } else if (dynamic_cast<SB_Atheist*>(bonus)) {
    masochistSetBonus = true;
    masochistMod = Mod::Make(1.0f, "Masochist Set Bonus", Mod::ModType::HeroTalent);
    if (mods) mods->SetMod(masochistMod, ModManager::ModType::Damage);
  } else if (dynamic_cast<SB_Cultist*>(bonus)) {
    cultistSetBonus = true;
    cultistData = HitData("Cultist Hit");
    SpellEventHandler::AddOnHitData(SpellType::Radial,
                                    [](SpellHitData& hit) { ExtentionMethods::ApplyBlessing(hit.stats.get()); });
  } else if (dynamic_cast<SB_Zealot*>(bonus)) {
    // Counts the target's blessed stacks, capped at 5. A crit query without a hit, or on a target
    // without a status manager, counts 0 and so adds nothing.
    auto stacks = [](const SpellHitData* hit) {
      const EnemyStatusManager* status = hit ? StatusOf(hit->stats.get()) : nullptr;
      return status ? std::min(status->BlessedStacks(), kZealotMaxStacks) : 0;
    };
    // Three stacks give 0.3 crit chance and, below, 0.6 crit damage; seven stacks count as five
    // and give 0.5 and 1.0.
    NeutralManager::OnGetCritChance.push_back(
        [stacks](const SpellHitData* hit) { return kZealotCritChance * static_cast<float>(stacks(hit)); });
    NeutralManager::OnGetCritDamage.push_back(
        [stacks](const SpellHitData* hit) { return kZealotCritDamage * static_cast<float>(stacks(hit)); });
  }
}

// Each call while the bonus is on adds one stack and moves the damage modifier along a curve over
// the stack count n. One stack aims at about 1.0077 and a hundred at 1.7; the squared term makes
// later stacks worth less. While it is off, nothing is counted.
bool SetBonusHoly::MasochistSetBonus() {
  if (!masochistSetBonus) return false;
  const float n = static_cast<float>(++atheistStacks);
  const float target = 1.0f + (1.55f * n - 0.0015f * n * n) / 200.0f;
  const float current = masochistMod ? masochistMod->amount() : 1.0f;
  // The curve's gain per stack falls below 0.001 after about 450 stacks, and the curve itself
  // turns down near 517. The floor keeps each step positive from there on.
  const float step = std::clamp(target - current, 0.001f, 1.0f);
  if (masochistMod) masochistMod->ChangeAmount(step);
  DamageTextSpawner::ShowStringText(UIExtentions::ToPercent(1.0f + step, 1), PlayerStaticData::Middle(),
                                    engine::Color(1.0f, 0.39215687f, 0.8509804f, 1.0f), 1.5f);
  return true;
}

bool SetBonusHoly::CultistSetBonus(engine::GameObject& soul, float size) {
  if (!cultistSetBonus) return false;
  const engine::Vector3 at = soul.transform().position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::HolyExplosion, at, size);
  // The search radius is twice the size, so a size of 1.5 reaches 3 units, while the damage stays
  // a flat 10 for any size.
  const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, 2.0f * size, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [](engine::Collider2D& c) {
    // A body without enemy health (a range trigger, a hazard) is skipped.
    HitBody(c.gameObject(), kCultistDamage, cultistData, false, true);
  });
  return true;
}

// --- physical -------------------------------------------------------------------------------

void SetBonusPhysical::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Slayer*>(bonus)) {
    // The callback ignores the hit, so a crit query without one gets the 2.0 too.
    NeutralManager::OnGetCritDamage.push_back([](const SpellHitData*) { return kSlayerCritDamage; });
  }
}

// --- storm ----------------------------------------------------------------------------------

void SetBonusStorm::ResetStatics() {
  fireStorm = false;
  tempestData = nullptr;
}

void SetBonusStorm::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Tempest*>(bonus)) {
    tempestData = HitData("Tempest");
    SpellEventHandler::AddOnHitData(SpellType::Storm, [](SpellHitData& hit) {
      if (!ExtentionMethods::PercentCheck(kTempestChance)) return;
      // Its own splashes never splash again.
      if (hit.skillData && hit.skillData->name() == "Tempest") return;
      engine::GameObject* enemy = hit.enemy.get();
      if (!enemy) return;
      const engine::Vector3 at = enemy->transform().position();
      const float damage = kTempestShare * hit.Damage();
      const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, kTempestRadius, PlayerStaticData::SpellLayerMask());
      ExtentionMethods::LoopThrough(near, [enemy, at, damage](engine::Collider2D& c) {
        // The struck enemy takes no splash from its own hit. The explosion is shown at its
        // position once for each other collider found, so a lone enemy shows none.
        if (&c.gameObject() == enemy) return;
        ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::StormExplosion, at, 2.0f);
        HitBody(c.gameObject(), damage, tempestData, false, true);
      });
    });
  } else if (dynamic_cast<SB_Firestorm*>(bonus)) {
    fireStorm = true;
    // Only a burning target is stunned. That stun is also what FireStormFireDamageMod looks for,
    // so a storm hit on a burning enemy opens it to stronger fire hits.
    SpellEventHandler::AddOnHitAfterData(SpellType::Storm, [](SpellHitData& hit) {
      EnemyStatusManager* status = StatusOf(hit.stats.get());
      if (status && status->IsBurning()) ExtentionMethods::ApplyStun(hit.stats.get(), kFireStormStun, hit.Damage());
    });
  }
}

// Without firestorm the status is not looked up and the factor is 1; an enemy that is null or has
// no status manager gives 1 as well.
float SetBonusStorm::FireStormFireDamageMod(const EnemyStats* enemy) {
  const EnemyStatusManager* status = fireStorm ? StatusOf(enemy) : nullptr;
  // Stunned itself: a frozen enemy is not.
  return status && status->stunS && status->stunS->isStunned ? kFireStormMod : 1.0f;
}

float SetBonusStorm::FireStormStormDamageMod(const EnemyStats* enemy) {
  const EnemyStatusManager* status = fireStorm ? StatusOf(enemy) : nullptr;
  return status && status->IsBurning() ? kFireStormMod : 1.0f;
}
