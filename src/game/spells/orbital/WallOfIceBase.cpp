/*
 * Turns a fan of ice beams around the caster. Update has the beams follow the wanted count and
 * sets each one's angle anew every frame, so speed changes need no push to the beams. Length and
 * width live in the beams' scale instead and must be pushed with UpdateSize.
 */
#include "game/spells/orbital/WallOfIceBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/orbital/WallOfIce.h"

EMBER_REGISTER_COMPONENT(WallOfIceBase, "WallOfIceBase")
EMBER_SPELL_STATS_CHECKS(WallOfIceBase, {.atLeastOne = {StatTypes::Amount}, .orbitRange = true})

void WallOfIceBase::SetStats() {
  if (!CopyOrbitStats()) return;
  chillAmount = spellStatsData->chillApplied;
}

void WallOfIceBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    rangeMod += step->rangeMod;
    // Beams keep their length in their scale, so those already out would stay short without this.
    UpdateSize();
  } else if (index == 1) {
    damageMod += step->damageMod;
    extraChill += step->extraChillApplied;
  } else if (index == 2) {
    speedMod += step->travelSpeedMod;
  }
}

void WallOfIceBase::OnFinal() {
  final = true;
  // Doubles the speed gathered so far: 1.2 becomes 2.4. A speed step added later is not doubled,
  // and a second call would double again.
  speedMod *= kFinalSpeed;
  for (const engine::Ref<Orbital>& body : orbitals) {
    if (auto* beam = dynamic_cast<WallOfIce*>(body.get())) beam->SetFinal();
  }
}

int WallOfIceBase::GetAmount() {
  return SetBonusOrbital::Scientist() * (amount + extraAmount + NeutralManager::ExtraAmount());
}

void WallOfIceBase::CreateOrbital() {
  engine::GameObject& go = engine::Instantiate(spellTemplate, &transform());
  // Puts the beam's origin on the caster, from which GetDamage in the beam measures distance.
  go.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto* beam = go.GetComponent<WallOfIce>();
  if (!beam) throw std::logic_error("the template '" + spellTemplate.name + "' makes no beam");
  beam->skillData = skillData;
  beam->Init(*this, final);
  orbitals.emplace_back(beam);
}

void WallOfIceBase::Update() {
  OrbitalBase::Update();
  FollowCount();
  // Counted after FollowCount, so beams it has just added are turned in the same frame. With no
  // beams the loop body, and its division by n, is not reached.
  const int n = static_cast<int>(orbitals.size());
  for (int i = 0; i < n; ++i) {
    // Whole degrees, as the beams have always been spaced: seven leave a wider gap at the end.
    const float start = static_cast<float>((360 / n) * i);
    // With seven beams the step is 51 degrees: the last starts at 306, which leaves 54 back to the
    // first.
    if (Orbital* beam = orbitals[static_cast<size_t>(i)].get()) beam->transform().SetRotation(GetAngle(start, 1));
  }
}
