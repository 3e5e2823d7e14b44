/*
 * Decides critical hits for the run and applies the neutral picks. A hit record goes through Crit,
 * which sums base values and hooks, rolls, and scales the damage. Picks arrive by name in OnPick
 * and either change a registered Mod, raise the base crit values, or add a hook or on-hit effect.
 * The base values and flags live in the published instance, while the hook lists are static and
 * are cleared by the run reset at the end.
 */
#include "game/skills/NeutralManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ClassRegistry.h"
#include "game/enemies/EnemyStats.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/SetBonusManager.h"

EMBER_REGISTER_COMPONENT(NeutralManager, "NeutralManager")

namespace {

using Kind = ModManager::ModType;

std::shared_ptr<Mod> NeutralMod(const char* name) { return Mod::Make(1.0f, name, Mod::ModType::InGame); }

float Sum(const std::vector<NeutralManager::CritHook>& hooks, const SpellHitData* hit) {
  float sum = 0.0f;
  // By index: a hook may add another.
  for (size_t i = 0; i < hooks.size(); ++i) sum += hooks[i](hit);
  return sum;
}

// On every skill's hits: no spell carries the Neutral type, and giving them all it would
// weigh the neutral picks twice in the level-up draw.
void OnHitAfter(float chance, std::function<void(SpellHitData&)> effect) {
  SpellEventHandler::AddOnHitAfterForEverySkill([chance, effect = std::move(effect)](SpellHitData& hit) {
    // Rolled anew for each hit, so a chance of 0.5 does not settle the matter once at pick time.
    if (ExtentionMethods::PercentCheck(chance)) effect(hit);
  });
}

}  // namespace

NeutralManager::NeutralManager()
    : damage(NeutralMod("Neutral damage")),
      damageReduction(NeutralMod("Neutral damage reduction")),
      size(NeutralMod("Neutral size")),
      speed(NeutralMod("Neutral speed")),
      attackSpeed(NeutralMod("Neutral attack speed")),
      range(NeutralMod("Neutral range")),
      moveSpeed(NeutralMod("Neutral movespeed")),
      xpRange(NeutralMod("Neutral xprange")),
      xpRate(NeutralMod("Neutral xpRate")) {}

void NeutralManager::Awake() {
  Published::Awake();
  HeroTalentCalls::NeutralManager.BobSetup.Set(
      [](bool powerUp, bool heavy, bool physicalMaster, bool moreSpikes, bool superCrits) {
        BobSetup(powerUp, heavy, physicalMaster, moreSpikes, superCrits);
      });
}

void NeutralManager::OnDestroy() {
  // Only the published manager clears the callback; another instance being destroyed leaves it in
  // place.
  if (inst.get() == this) HeroTalentCalls::NeutralManager.BobSetup.Clear();
  Published::OnDestroy();
}

void NeutralManager::Start() {
  PlayerModManager* mm = PlayerStaticData::ModManager();
  if (!mm) return;
  // OnPick later changes these same Mod objects and does not register them again, so a boost needs
  // no further call here.
  mm->SetMod(damage, Kind::Damage);
  mm->SetMod(damageReduction, Kind::Armour);
  mm->SetMod(speed, Kind::TravelSpeed);
  mm->SetMod(size, Kind::Size);
  mm->SetMod(attackSpeed, Kind::AttackSpeed);
  mm->SetMod(moveSpeed, Kind::MoveSpeed);
  mm->SetMod(range, Kind::Range);
  mm->SetMod(xpRange, Kind::XpRange);
  mm->SetMod(xpRate, Kind::XpRate);
}

float NeutralManager::GetCritChance(const SpellHitData* hit) {
  // Base and hooks are added, not multiplied, and the sum is not clamped: 0.1 with hooks of 0.03
  // and 0.15 gives 0.28.
  return (inst ? inst->baseCritChance : kBaseCritChance) + Sum(OnGetCritChance, hit);
}

float NeutralManager::GetCritDamage(const SpellHitData* hit) {
  return (inst ? inst->baseCritDamageMod : kBaseCritDamageMod) + Sum(OnGetCritDamage, hit);
}

void NeutralManager::ChangeCritAmount(float amount) {
  if (inst) inst->baseCritChance += amount;
}

void NeutralManager::ChangeCritDamageAmount(float amount) {
  if (inst) inst->baseCritDamageMod += amount;
}

int NeutralManager::ExtraAmount() { return inst ? inst->extraAmount : 0; }

CritType NeutralManager::Chad(SpellHitData& data) {
  if (inst && inst->chad && ExtentionMethods::PercentCheck(kSuperCritChance)) {
    // This comes on top of the normal critical factor: 10 damage becomes 50 here and 100 after
    // Crit applies the base 2.0.
    data.MultiplyDamage(kSuperCritFactor);
    return CritType::SuperCrit;
  }
  return CritType::NormalCrit;
}

CritType NeutralManager::Crit(SpellHitData& hit) {
  if (!ExtentionMethods::PercentCheck(GetCritChance(&hit))) return CritType::NoCrit;
  const CritType type = Chad(hit);
  // The actions see the damage after a super critical but before the critical factor. That factor
  // is asked for afterwards, so a hook or base value they change already counts for this hit.
  for (size_t i = 0; i < OnCrit.size(); ++i) OnCrit[i](hit);
  hit.MultiplyDamage(GetCritDamage(&hit));
  return type;
}

float NeutralManager::CriticalBlock() {
  if (!inst || !inst->heavyArmour) return 1.0f;
  // The player's own critical chance serves as the block chance. No hit is passed, so hooks that
  // depend on the enemy, such as the one from "overkill", add 0.
  return ExtentionMethods::PercentCheck(CritChance()) ? 0.5f : 1.0f;
}

void NeutralManager::BobSetup(bool powerUp, bool heavy, bool physicalMaster, bool moreSpikes, bool superCrits) {
  if (powerUp) ChangeCritAmount(0.1f);
  if (heavy && inst) inst->heavyArmour = true;
  if (physicalMaster) {
    OnGetCritChance.push_back(
        [](const SpellHitData*) { return 0.01f * static_cast<float>(SetBonusManager::GetSetAmount(SpellType::Physical)); });
  }
  // The factor grows by the full chance, hooks included.
  if (moreSpikes) OnGetCritDamage.push_back([](const SpellHitData* hit) { return GetCritChance(hit); });
  if (superCrits && inst) inst->chad = true;
}

void NeutralManager::OnPick(const std::string& pickName) {
  std::string n = pickName;
  // The names below must be written in lower case to match. The unsigned char parameter matters
  // because tolower is undefined for negative values.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (n == "improved form") {
    range->ChangeAmount(0.2f);
  } else if (n == "dice roll") {
    // Both base values move together, from 0.1 to 0.2 and from 2.0 to 2.25 on a first pick.
    baseCritChance += 0.1f;
    baseCritDamageMod += 0.25f;
  } else if (n == "relenting force") {
    damage->ChangeAmount(0.2f);
  } else if (n == "sniper") {
    damage->ChangeAmount(0.25f);
    attackSpeed->ChangeAmount(-0.25f);
  } else if (n == "armour") {
    damageReduction->ChangeAmount(0.2f);
  } else if (n == "fast learner") {
    xpRange->ChangeAmount(0.25f);
    xpRate->ChangeAmount(0.25f);
  } else if (n == "toeless boots") {
    moveSpeed->ChangeAmount(0.3f);
  } else if (n == "ogre-minded") {
    attackSpeed->ChangeAmount(-0.2f);
    size->ChangeAmount(0.25f);
  } else if (n == "magnifying glass") {
    size->ChangeAmount(0.1f);
  } else if (n == "fingerless gloves") {
    attackSpeed->ChangeAmount(0.15f);
  } else if (n == "steam powered engine") {
    speed->ChangeAmount(0.25f);
  } else if (n == "ignition") {
    OnHitAfter(0.5f, [](SpellHitData& hit) { ExtentionMethods::ApplyBurn(hit.stats.get(), 1); });
  } else if (n == "a very cool hat") {
    OnHitAfter(0.5f, [](SpellHitData& hit) { ExtentionMethods::ApplyChill(hit.stats.get(), 1); });
  } else if (n == "blunt weapons") {
    OnHitAfter(0.05f, [](SpellHitData& hit) { ExtentionMethods::ApplyStun(hit.stats.get(), 1.0f, hit.Damage()); });
  } else if (n == "overkill") {
    OnGetCritChance.push_back([](const SpellHitData* hit) {
      EnemyStats* stats = hit ? hit->stats.get() : nullptr;
      // The weaker the enemy, the higher the chance: a health share of 0.25 adds 0.75 x 0.2 =
      // 0.15. Without a hit or an enemy nothing is added.
      return stats ? (1.0f - stats->GetHealthPercentage()) * 0.2f : 0.0f;
    });
  }
}

EMBER_RUN_RESET([] {
  // These lists outlive the component; left filled, a second BobSetup would stack its hooks on
  // those of the run before.
  NeutralManager::OnGetCritChance.clear();
  NeutralManager::OnGetCritDamage.clear();
  NeutralManager::OnCrit.clear();
})
