/*
 * Keeps rings of storm clouds circling the caster. Each Update runs the base class, has the rings
 * follow GetAmount(), then places them on circles whose radius comes from GetRange(). A coroutine
 * started in Initialize keeps moving rangeMod, so the radius breathes without any work in Update.
 * Clouds take their size and charge from this caster when they are made, and ask for a new charge
 * after each recharge.
 */
#include "game/spells/orbital/ThunderStormBase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/orbital/OrbitalTalent.h"
#include "game/spells/orbital/Thunderstorm.h"

EMBER_REGISTER_COMPONENT(ThunderStormBase, "ThunderStormBase")
EMBER_SPELL_STATS_CHECKS(ThunderStormBase, {.positive = {StatTypes::TickRate},
                                            .atLeastOne = {StatTypes::Amount, StatTypes::Durability},
                                            .orbitRange = true,
                                            .divisors = {{&SpellUpgradeData::travelSpeedMod, "travelSpeedMod", 1}},
                                            .travelSpeed = true})

void ThunderStormBase::SetStats() {
  if (!CopyOrbitStats()) return;
  attackSpeed = spellStatsData->tickRate;  // the recharge
  numberOfStrikes = spellStatsData->durability;
}

void ThunderStormBase::Initialize(const SpellSkill& data) {
  OrbitalBase::Initialize(data);
  StartCoroutine(RangeModifier());
}

void ThunderStormBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    damageMod += step->damageMod;
    speedMod += step->travelSpeedMod;
  } else if (index == 2) {
    numberOfStrikes += step->extraDuarability;
  }
}

// Switches the clouds already circling. Later ones get the final look through MakeStorm, which
// hands `final` to Init, and the outer ring is first filled by the next Update.
void ThunderStormBase::OnFinal() {
  final = true;
  for (const engine::Ref<Orbital>& body : orbitals) {
    if (auto* cloud = dynamic_cast<Thunderstorm*>(body.get())) cloud->SetFinal();
  }
}

float ThunderStormBase::GetRange() { return OrbitalBase::GetRange() * rangeMod; }

int ThunderStormBase::GetAmount() {
  int overload = 1;
  // The call also fills in `overload`, so it must come before the product. With amount 3, a
  // neutral extra of 1, 1 extra strike, overload 2 and a set bonus of 1, each ring gets 2 * 5 * 1
  // = 10 clouds.
  const int extra = StormTalent::GetExtraStrikes(overload);
  return overload * (amount + NeutralManager::ExtraAmount() + extra) * SetBonusOrbital::Scientist();
}

int ThunderStormBase::Charge() const {
  int extra = 0;
  const int factor = OrbitalTalent::GetDurability(extra);
  return extra + numberOfStrikes * factor;
}

void ThunderStormBase::MakeStorm(std::vector<engine::Ref<Orbital>>& ring) {
  engine::GameObject& go = engine::Instantiate(spellTemplate, &transform());
  auto* cloud = go.GetComponent<Thunderstorm>();
  if (!cloud) throw std::logic_error("the template '" + spellTemplate.name + "' makes no storm cloud");
  cloud->skillData = skillData;
  cloud->Init(*this, final);
  ring.emplace_back(cloud);
}

void ThunderStormBase::CreateOrbital() { MakeStorm(orbitals); }
void ThunderStormBase::CreateOuterStorm() { MakeStorm(outerStorms); }

void ThunderStormBase::Update() {
  OrbitalBase::Update();
  FollowCount();
  if (final) FollowCount(outerStorms, GetAmount(), [this] { CreateOuterStorm(); });
  const engine::Vector3 centre = transform().position();
  // Read once, so both rings use the same point of the pulse.
  const float radius = GetRange();
  PlaceOnCircle(orbitals, centre, radius, 1);
  PlaceOnCircle(outerStorms, centre, kOuterRadius * radius, -1);
}

engine::Routine ThunderStormBase::RangeModifier() {
  // Smooth step with no slope at either end: t = 0 gives 0.9, 0.5 gives 1.0 and 1 gives 1.1. The
  // clamp is needed because the last step of a swing carries t past 0 or 1.
  auto pulse = [](float t) {
    const float x = std::clamp(t, 0.0f, 1.0f);
    return kPulseLow + kPulseSpan * (3.0f * x * x - 2.0f * x * x * x);
  };
  float t = 0.0f;
  while (true) {
    while (t < 1.0f) {
      t += TimeManager::IN_GAME_DELTA_TIME() * GetSpeed();
      rangeMod = pulse(t);
      co_await UnpausedFrame();
    }
    while (t > 0.0f) {
      t -= TimeManager::IN_GAME_DELTA_TIME() * GetSpeed();
      rangeMod = pulse(t);
      co_await UnpausedFrame();
    }
  }
}
