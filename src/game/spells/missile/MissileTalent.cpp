/*
 * Scales the damage, rate and speed of missile spells by a few factors and stack counters, and
 * hangs the talent's effects on SpellEventHandler. SetData makes the component reachable through
 * inst, which the static entry points read, so it has to run before SetShortBow can store a bow.
 * OnPick then either changes a factor at once or adds a handler that reacts to later hits and
 * kills. The kill handlers feed the counters that GetDamage and GetAttackSpeed read back.
 */
#include "game/spells/missile/MissileTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/ShortBowBase.h"

EMBER_REGISTER_COMPONENT(MissileTalent, "MissileTalent")
EMBER_RUN_RESET([] { MissileTalent::Acceleration = false; })

void MissileTalent::SetData() {
  type = SpellType::Missile;
  inst = this;
  try {
    ricochetData = engine::Resources::Load<SkillData>(kRicochetData);
  } catch (const engine::AssetError& e) {
    // A failed load is logged and not passed on: ricochetData stays null and Ricochet then returns
    // early, while the rest of the talent works as usual.
    engine::Debug::LogError(std::string("the missile talent's ricochet hits carry no skill: ") + e.what());
  }
  HeroTalentCalls::MissileTalent.BrasseSetup.Set([](bool hotStreak, bool acceleration) {
    BrasseSetup(hotStreak, acceleration);
  });
}

void MissileTalent::OnDestroy() {
  // Only the instance held in inst may clear it and the Brasse hook; if another one has taken over
  // inst, its registration stays untouched.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::MissileTalent.BrasseSetup.Clear();
}

float MissileTalent::GetDamage() {
  // The division is between integers, so 999 stacks give 0 + 1 = 1 and 1000 stacks give 1 + 1 = 2.
  // Casting before dividing would turn the jump into a ramp.
  return damageMod * static_cast<float>(adaptationStacks / MAX_STACKS_ADAPTATION + 1);
}

float MissileTalent::GetAttackSpeed() {
  return attackSpeedMod * SetBonusMissile::ArcherMod() * static_cast<float>(hotStreakAmount / MAX_STACKS_HOTSTREAK + 1);
}

float MissileTalent::GetSpeed() { return speedMod; }

void MissileTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // The lambda takes an unsigned char because std::tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // The handlers may be called long after this pick, so they capture a Ref and test it at each
  // call instead of using a bare this.
  engine::Ref<MissileTalent> self(this);
  if (name == "adaptation") {
    SpellEventHandler::AddOnKillData(SpellType::Missile, [self](SpellHitData&) {
      if (self) self->adaptationStacks = std::clamp(self->adaptationStacks + 1, 0, MAX_STACKS_ADAPTATION);
    });
  } else if (name == "precision") {
    // Precision assigns its factors, so picking it again changes nothing, while dexterous training
    // adds up: two picks give 1 + 0.15 + 0.15 = 1.3.
    speedMod = kPrecisionSpeed;
    damageMod = kPrecisionDamage;
  } else if (name == "weakspot") {
    SpellEventHandler::AddOnHitData(SpellType::Missile, [self](SpellHitData& hit) {
      if (self) self->Weakspot(hit);
    });
  } else if (name == "dexterous training") {
    attackSpeedMod += kDexterousStep;
    // A modifier of its own per pick, so two picks speed every spell up twice.
    auto mod = Mod::Make(kDexterousPlayerMod, kDexterousModName, Mod::ModType::InGame);
    dexterousMods.push_back(mod);
    // The modifier is kept in dexterousMods even when the player has no mod manager;
    // attackSpeedMod has been raised by then in either case.
    if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->SetMod(mod, ModManager::ModType::AttackSpeed);
  } else if (name == "ricochet") {
    SpellEventHandler::AddOnHitData(SpellType::Missile, [self](SpellHitData& hit) {
      if (self) self->Ricochet(hit);
    });
  }
}

void MissileTalent::BrasseSetup(bool hotStreak, bool acceleration) {
  if (hotStreak) SpellEventHandler::AddOnKillData(SpellType::Missile, HotStreak);
  Acceleration = acceleration;
}

void MissileTalent::SetShortBow(ShortBowBase& shortBow) {
  if (!inst) return;
  // The handler looks the bow up through inst at each event, so it does nothing once the talent or
  // the bow is gone.
  inst->bow = &shortBow;
  SpellEventHandler::AddOnEnableData(SpellType::Missile, [](const std::string&) {
    if (inst && inst->bow) inst->bow->SpawnArrow();
  });
}

void MissileTalent::HotStreak(SpellHitData&) {
  if (inst) inst->hotStreakAmount = std::clamp(inst->hotStreakAmount + 1, 0, MAX_STACKS_HOTSTREAK);
}

void MissileTalent::Weakspot(SpellHitData& hit) {
  EnemyStats* stats = hit.stats.get();
  if (!stats || !stats->components || !stats->components->status) return;
  EnemyStatusManager& status = *stats->components->status;
  // A hit that finds a weakspot is multiplied by mod. One that finds none places the weakspot and
  // keeps its own damage, so the bonus starts with a later hit.
  if (float mod = 1.0f; status.HasWeakspot(mod)) {
    hit.MultiplyDamage(mod);
  } else {
    status.ApplyWeakspot();
  }
}

void MissileTalent::Ricochet(SpellHitData& hit) {
  engine::GameObject* enemy = hit.enemy.get();
  if (!enemy || !ricochetData) return;
  const engine::Vector3 at = enemy->transform().position();
  std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kRicochetRadius, PlayerStaticData::SpellLayerMask());
  // Matching on the game object drops all colliders of the struck enemy, not just the one that was
  // touched, so the bounce can't return to it.
  std::erase_if(near, [enemy](engine::Collider2D* c) { return !c || &c->gameObject() == enemy; });
  if (near.empty()) return;
  // Range excludes its upper end, so with three colliders the index is 0, 1 or 2. The empty check
  // above has to come first, as there would be no valid index.
  engine::GameObject& next = near[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(near.size())))]->gameObject();
  // Straight to the enemy's health: a ricochet fires no events, so it never ricochets again
  // and never counts as a missile kill.
  SpellHitData bounce(hit.damage * damageMod, next, ricochetData, false, true);
  // An object without IEnemyHealth can be drawn too; the bounce is then lost and no other target
  // is tried.
  if (IEnemyHealth* health = next.GetComponent<IEnemyHealth>()) health->TakeDamage(bounce);
}
