/*
 * Applies the player's radial talents, mostly by hooking handlers into radial hits. SetData must
 * come before the picks take effect, as it makes the mod and finds the template that Impact and
 * Aftershock use. OnPick then registers handlers, which run later on a SpellHitData and change its
 * damage or act on the enemy. Those that need the instance capture a Ref and do nothing once the
 * talent is gone.
 */
#include "game/spells/radial/RadialTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsWithHealthBar.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/radial/Aftershock.h"

EMBER_REGISTER_COMPONENT(RadialTalent, "RadialTalent")
EMBER_RUN_RESET(RadialTalent::ResetStatics)

void RadialTalent::SetData() {
  type = SpellType::Radial;
  inst = this;
  impactMod = Mod::Make(kImpact, kImpactModName, Mod::ModType::InGame);
  // Without a registered template the prefab stays invalid and Aftershock spawns nothing.
  if (const engine::Prefab* p = engine::Prefabs::Find(kAftershockPrefab)) aftershockPrefab = *p;
  try {
    aftershockData = engine::Resources::Load<SkillData>(kAftershockData);
  } catch (const engine::AssetError& e) {
    // A failed load is logged and leaves aftershockData null; the setup carries on.
    engine::Debug::LogError(std::string("the radial talent's aftershocks carry no skill: ") + e.what());
  }
  HeroTalentCalls::RadialTalent.SetRagnarok.Set([] { SetRagnarok(); });
}

void RadialTalent::OnDestroy() {
  // An older talent destroyed after a newer one took over must not clear the newer one's inst and
  // hook.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::RadialTalent.SetRagnarok.Clear();
}

void RadialTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // The unsigned char matters: tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  engine::Ref<RadialTalent> self(this);
  if (name == "area of effect") {
    // Assigned, so a second pick leaves it at 1.15, while the player is given a new mod at each
    // pick.
    sizeMod = kAreaSize;
    auto mod = Mod::Make(kAreaPlayerMod, kAreaModName, Mod::ModType::InGame);
    areaMods.push_back(mod);
    if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->SetMod(mod, ModManager::ModType::Size);
  } else if (name == "impact") {
    SpellEventHandler::AddOnHitAfterData(SpellType::Radial, [self](SpellHitData& hit) {
      if (self) self->Impact(hit);
    });
  } else if (name == "aftershock") {
    SpellEventHandler::AddOnHitData(SpellType::Radial, [self](SpellHitData& hit) {
      if (self) self->Aftershock(hit);
    });
  } else if (name == "shell shocked") {
    SpellEventHandler::AddOnHitData(SpellType::Radial, OnHitShellShocked);
  } else if (name == "collateral damage") {
    // Two picks add two handlers and so 0.1.
    SpellEventHandler::AddOnHitData(SpellType::Radial, [](SpellHitData& hit) { hit.damageMod += kCollateral; });
  }
}

void RadialTalent::OnHitShellShocked(SpellHitData& hitData) {
  EnemyStats* stats = hitData.stats.get();
  // One condition covers both types, so an enemy that is both is doubled once; null stats fail
  // both casts and change nothing.
  if (dynamic_cast<BossStats*>(stats) || dynamic_cast<EnemyStatsWithHealthBar*>(stats)) hitData.MultiplyDamage(kShellShocked);
}

void RadialTalent::Impact(SpellHitData& hit) {
  EnemyStats* stats = hit.stats.get();
  if (EnemyModManager* mm = stats ? stats->modManager.get() : nullptr) mm->SetMod(impactMod, ModManager::ModType::DamageTaken);
}

void RadialTalent::Aftershock(SpellHitData& hit) {
  if (!ExtentionMethods::PercentCheck(kAftershockChance)) return;
  engine::GameObject* enemy = hit.enemy.get();
  if (!enemy || !aftershockPrefab.valid()) return;
  engine::GameObject& go = engine::Instantiate(aftershockPrefab, enemy->transform().position());
  // The leading :: picks the class, as the method of the same name hides it here. A hit of 50
  // gives a shock of 10.
  if (::Aftershock* shock = go.GetComponent<::Aftershock>()) shock->Init(hit.Damage() * kAftershockShare);
}
