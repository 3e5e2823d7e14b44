/*
 * Keeps the picked rebound talents as flags on one current instance and applies them through
 * static hooks. SetData publishes that instance, OnPick switches talents on, and the spells call
 * the hooks on a hit, return or shot. Without an instance the hooks change nothing and GetSpeed
 * gives a neutral 1.
 */
#include "game/spells/rebound/ReboundTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/ReboundTemplates.h"

EMBER_REGISTER_COMPONENT(ReboundTalent, "ReboundTalent")
EMBER_RUN_RESET(ReboundTalent::ResetStatics)

void ReboundTalent::SetData() {
  type = SpellType::Rebound;
  inst = this;
  // Made here because OnPick hands it to the mod manager later.
  flexibleMovespeedMod = Mod::Make(kFlexibleMoveSpeed, kFlexibleModName, Mod::ModType::InGame);
  boomebangPrefab = engine::Prefabs::Find(ReboundTemplates::kBoomeBang);
}

void ReboundTalent::OnDestroy() {
  // If a newer instance has already taken over, destroying this one must not clear it.
  if (inst.get() == this) inst.reset();
}

float ReboundTalent::GetSpeed() { return inst ? inst->flexibleMod : 1.0f; }

float ReboundTalent::GetDamage() { return SetBonusRebound::ElectricianDamageMod(); }

void ReboundTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // Taking an unsigned char matters: tolower is undefined for negative values, which a plain char
  // may hold. Names that match no branch below are ignored.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "snowball") {
    snowball = true;
  } else if (name == "flexible") {
    flexibleMod = kFlexibleMod;
    if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->SetMod(flexibleMovespeedMod, ModManager::ModType::MoveSpeed);
  } else if (name == "whiplash") {
    whiplash = true;
  } else if (name == "dual wield") {
    dualWield = true;
  } else if (name == "boomebang") {
    boomebang = true;
  }
}

bool ReboundTalent::DualWield() { return inst && inst->dualWield; }

void ReboundTalent::OnHit(float& sizeMod) {
  // Grows the caller's own modifier by one step per hit; the cap applies to the result, so it
  // settles at kSnowballMax.
  if (inst && inst->snowball) sizeMod = std::min(sizeMod + kSnowballStep, kSnowballMax);
}

void ReboundTalent::OnReturn(float& damageMod) {
  // Added, not multiplied: a modifier of 1 becomes 2, one of 1.5 becomes 2.5.
  if (inst && inst->whiplash) damageMod += 1.0f;
}

void ReboundTalent::OnShoot() {
  if (inst) inst->Boomebang();
}

void ReboundTalent::Boomebang() {
  // A prefab that was not found turns the talent into a no-op.
  if (!boomebang || !boomebangPrefab) return;
  // Integer arguments, so the direction is a whole degree.
  const float rotation = static_cast<float>(engine::Random::Range(0, 360));
  engine::GameObject& go =
      engine::Instantiate(*boomebangPrefab, transform().position(), rotation, PlayerStaticData::Pools());
  // Rebound templates are built asleep, so their first enabling already carries their skill.
  go.SetActive(true);
}
