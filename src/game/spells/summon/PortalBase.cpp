/*
 * Opens portals on a cooldown and passes each one its numbers. SetStats copies the base values
 * from the stats asset, the upgrades collect in separate extras, and the getters join both with
 * the talent factors at the moment of use. Update asks the placement helper whether a portal is
 * due; Spawn then finds a point, lets the summon talent roll its factors and starts the portal.
 * Later upgrades and the final form are pushed to the portals in the list of summons.
 */
#include "game/spells/summon/PortalBase.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/math/Mathf.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/summon/Portal.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(PortalBase, "PortalBase")
// The cooldown is the wait between portals; a gate's and a demon's bars divide by their
// times; a volley spaces its bolts by their count; a gate of no blows would never stand.
EMBER_SPELL_STATS_CHECKS(PortalBase, {.positive = {StatTypes::Cooldown, StatTypes::TickRate, StatTypes::TimeActive},
                                      .projectiles = true,
                                      .roundedHealth = true})

void PortalBase::SetStats() {
  // Without a stats asset the fields keep the values they had.
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  speed = spellStatsData->travelSpeed;
  amount = spellStatsData->amount;
  timeAlive = spellStatsData->timeActive;
  timeToSpawn = spellStatsData->tickRate;
  cooldown = spellStatsData->cooldown;
  bounces = spellStatsData->bounces;
  projectiles = spellStatsData->projectiles;
  health = engine::Mathf::RoundToInt(spellStatsData->health);
  newAmount = amount;
}

void PortalBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  switch (index) {
    case 0:
      extraTimeAlive += step->extraTimeActive;
      timer = 0.0f;
      break;
    case 1: extraBounces += step->extraBounces; break;
    case 2: extraProjectiles += step->extraProjectiles; break;
    default: return;
  }
  // Portals hold their own copies of these numbers, so the new totals are written into each. The
  // extras were added above, so the getters already count this step.
  for (const engine::Ref<Summon>& unit : summons) {
    if (auto* portal = dynamic_cast<Portal*>(unit.get())) {
      portal->duration = GetDuration();
      portal->bounces = GetBounces();
      portal->projectiles = GetProjectiles();
    }
  }
}

void PortalBase::OnFinal() {
  // Kept as well as pushed, since Spawn passes the flag to portals opened later.
  final = true;
  for (const engine::Ref<Summon>& unit : summons) {
    if (auto* portal = dynamic_cast<Portal*>(unit.get())) portal->SetFinal();
  }
}

float PortalBase::GetCooldown() {
  // Both factors shorten the wait: 12 s with attack speed 1.2 and spawn rate 1.25 becomes 12 / 1.5
  // = 8 s.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * SummonTalent::GetSpawnRate());
}

float PortalBase::GetDuration() {
  // Upgrade seconds join the base before the factors, so they scale too: (10 + 2) * 1.5 gives 18 s
  // when the arcane factor is 1.
  return ArcaneTalent::GetEffect() * SummonTalent::GetHealthAndDuration() *
         (timeAlive + static_cast<float>(extraTimeAlive));
}

int PortalBase::GetHealth() const {
  // Fractions of a blow are dropped: 3 blows at a factor of 1.5 make 4, not 5.
  return static_cast<int>(std::floor(SummonTalent::GetHealthAndDuration() * static_cast<float>(health)));
}

void PortalBase::Update() {
  if (SummonPlacement::Due(*this)) Spawn();
}

void PortalBase::Spawn() {
  PlaySound(0);
  engine::Vector3 at;
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) return;
  Portal* portal = &SummonPlacement::Make<Portal>(*this, at, holder, kHolder, "portal");
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  // Has to run before SetData, which takes the rolled factors, and only once a portal exists,
  // since it also enters the unit in the talent's list.
  SummonTalent::OnSpawn(*portal, size, move, attack, tint);
  engine::Ref<PortalBase> self(this);
  // A charged-up portal is no larger: it fires more often and its bolts fly faster.
  portal->SetData(GetDuration(), timeToSpawn, GetBounces(), GetProjectiles(), GetDamage(), GetAttackSpeed() * attack,
                  GetSize(), GetHealth(),
                  [self](Portal& p) {
                    // The Ref is tested when the call comes, so a portal that outlives its caster
                    // reports to nobody.
                    if (self) self->OnDead(p);
                  },
                  final, GetSpeed() * move,
                  [self] {
                    if (self) self->PlayAttackSound();
                  },
                  tint);
}
