/*
 * Keeps the ring's stats and its fireballs. CreateOrbital makes each fireball and hands it this
 * caster, from which the fireball later reads its damage, size, burn and charge. Update then
 * places and turns the whole ring every frame.
 */
#include "game/spells/orbital/RingOfFireBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/orbital/OrbitalTalent.h"
#include "game/spells/orbital/RingOfFire.h"

EMBER_REGISTER_COMPONENT(RingOfFireBase, "RingOfFireBase")
EMBER_SPELL_STATS_CHECKS(RingOfFireBase,
                         {.atLeastOne = {StatTypes::Amount, StatTypes::Durability}, .orbitRange = true})

namespace {
constexpr float kRadToDeg = 57.29578f;
}

void RingOfFireBase::SetStats() {
  if (!CopyOrbitStats()) return;
  // Negated, so a positive travel speed turns the ring clockwise.
  speed = -spellStatsData->travelSpeed;
  burnApplied = spellStatsData->burnApplied;
  durability = spellStatsData->durability;
}

void RingOfFireBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    // Reaches a fireball with its next charge.
    durability += step->extraDuarability;
  } else if (index == 2) {
    damageMod += step->damageMod;
    extraBurnApplied += step->extraBurnApplied;
  }
}

void RingOfFireBase::OnFinal() {
  // Fireballs made from now on take the final look from this flag through Init; the loop below
  // changes those already circling.
  final = true;
  sizeMod = kFinalSize;
  speedMod = kFinalSpeed;
  UpdateSize();
  for (const engine::Ref<Orbital>& body : orbitals) {
    if (auto* ball = dynamic_cast<RingOfFire*>(body.get())) ball->SetFinal();
  }
}

int RingOfFireBase::Charge() const {
  int extra = 0;
  const int factor = OrbitalTalent::GetDurability(extra);
  // Base 2 with factor 2 and one extra charge gives 1 + 2 x 2 = 5.
  return extra + durability * factor;
}

void RingOfFireBase::CreateOrbital() {
  engine::GameObject& go = engine::Instantiate(spellTemplate, &transform());
  auto* ball = go.GetComponent<RingOfFire>();
  if (!ball) throw std::logic_error("the template '" + spellTemplate.name + "' makes no fireball");
  // Set before the ball joins the ring, since its blasts build their hits from this data.
  ball->skillData = skillData;
  ball->Init(*this, Charge(), final);
  orbitals.emplace_back(ball);
}

void RingOfFireBase::Update() {
  OrbitalBase::Update();
  FollowCount();
  // Placed after FollowCount, so the spacing uses the current list.
  PlaceOnCircle(orbitals, transform().position(), GetRange(), 1);
  // Each fireball faces along the ring.
  const size_t n = orbitals.size();
  const float turned = GetAngle(0.0f, 1) * kRadToDeg;
  for (size_t i = 0; i < n; ++i) {
    if (Orbital* ball = orbitals[i].get()) {
      // Spreads the facings evenly: with four fireballs and turned at 0, they face 90, 180, 270
      // and 360 degrees. An empty slot keeps its share of the circle.
      ball->transform().SetRotation(turned + 360.0f / static_cast<float>(n) * static_cast<float>(i) + 90.0f);
    }
  }
}
