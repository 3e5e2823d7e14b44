/*
 * Holds the numbers that the Black Hole spell's holes read back while they run, and makes and
 * places those holes. Upgrades change the modifiers here; the final form is a flag for holes still
 * to come plus one pass over those already out. Each frame the holes are laid out afresh around
 * the caster.
 */
#include "game/spells/orbital/BlackHoleBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/orbital/BlackHole.h"

EMBER_REGISTER_COMPONENT(BlackHoleBase, "BlackHoleBase")
EMBER_SPELL_STATS_CHECKS(BlackHoleBase, {.positive = {StatTypes::TickRate},
                                         .atLeastOne = {StatTypes::Amount},
                                         .orbitRange = true,
                                         .divisors = {{&SpellUpgradeData::tickRateMod, "tickRateMod", 2}},
                                         .travelSpeed = true})

void BlackHoleBase::SetStats() {
  if (!CopyOrbitStats()) return;
  attackSpeed = spellStatsData->tickRate;
}

void BlackHoleBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    // A new size has to be pushed to the holes by UpdateSize, while damage and interval need no
    // push because the holes ask for them at every tick.
    sizeMod += step->sizeMod;
    UpdateSize();
  } else if (index == 1) {
    damageMod += step->damageMod;
  } else if (index == 2) {
    // A shorter interval, and a better chance to swallow.
    attackSpeedMod += step->tickRateMod;
    executeChance += step->strengthMod;
  }
}

void BlackHoleBase::OnFinal() {
  // Holes made from now on get their ring in Init; the loop below serves those made before.
  final = true;
  for (const engine::Ref<Orbital>& body : orbitals) {
    auto* hole = dynamic_cast<BlackHole*>(body.get());
    if (hole && hole->final) hole->final->Active(Size());
  }
}

float BlackHoleBase::GetDamage() { return OrbitalBase::GetDamage() * SetBonusArcane::QuasarDamageMod(); }

void BlackHoleBase::CreateOrbital() {
  engine::GameObject& go = engine::Instantiate(spellTemplate, &transform());
  auto* hole = go.GetComponent<BlackHole>();
  if (!hole) throw std::logic_error("the template '" + spellTemplate.name + "' makes no black hole");
  // Set before Init, which starts the damage loop whose hits carry this data.
  hole->skillData = skillData;
  hole->Init(*this, final);
  orbitals.emplace_back(hole);
}

void BlackHoleBase::Update() {
  OrbitalBase::Update();
  FollowCount();
  PlaceOnCircle(orbitals, transform().position(), GetRange(), kDir);
}
