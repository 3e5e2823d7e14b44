/*
 * Runs the on-off cycle of the Hammer spell and makes and places its hammers. ToggleActive flips
 * the active flag and passes it to the hammers already out, while CreateOrbital hands the same
 * flag to new ones, so both stay in the same phase. The final form ends the cycle for good.
 */
#include "game/spells/orbital/HammerBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/orbital/Hammer.h"

EMBER_REGISTER_COMPONENT(HammerBase, "HammerBase")
EMBER_SPELL_STATS_CHECKS(HammerBase, {.atLeastOne = {StatTypes::Amount}, .orbitRange = true})

void HammerBase::SetStats() { CopyOrbitStats(); }

void HammerBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    speedMod += step->travelSpeedMod;
  } else if (index == 2) {
    sizeMod += step->sizeMod;
    // Range needs no push to the hammers, as Update reads it every frame; size does, hence
    // UpdateSize.
    rangeMod += step->rangeMod;
    UpdateSize();
  }
}

void HammerBase::OnFinal() {
  amount += kFinalAmount;
  final = true;
  // Left running, the cycle would hide the final hammers again at its next off phase.
  StopCoroutine(cycle_);
  // Brought back without the cycle's sound.
  active = true;
  for (const engine::Ref<Orbital>& body : orbitals) {
    if (auto* hammer = dynamic_cast<Hammer*>(body.get())) hammer->SetFinal();
  }
}

void HammerBase::Initialize(const SpellSkill& data) {
  OrbitalBase::Initialize(data);
  // The handle is kept so that OnFinal can stop the cycle.
  cycle_ = StartCoroutine(ToggleActive());
}

void HammerBase::CreateOrbital() {
  engine::GameObject& go = engine::Instantiate(spellTemplate, &transform());
  auto* hammer = go.GetComponent<Hammer>();
  if (!hammer) throw std::logic_error("the template '" + spellTemplate.name + "' makes no hammer");
  hammer->skillData = skillData;
  // A hammer made in the off phase starts hidden and grows in with the others at the next on
  // phase.
  hammer->Init(*this, active, final);
  orbitals.emplace_back(hammer);
}

void HammerBase::Update() {
  OrbitalBase::Update();
  FollowCount();
  PlaceOnCircle(orbitals, PlayerStaticData::Middle(), GetRange(), kDir);
}

engine::Routine HammerBase::ToggleActive() {
  while (true) {
    co_await TimeManager::WaitForInGameSeconds(kShownTime);
    // Changed before the loop, so the flag already holds for a hammer made during the wait that
    // follows.
    active = false;
    for (const engine::Ref<Orbital>& body : orbitals) {
      if (auto* hammer = dynamic_cast<Hammer*>(body.get())) hammer->SetActive(false);
    }
    co_await TimeManager::WaitForInGameSeconds(kHiddenTime);
    active = true;
    PlaySound(0);
    for (const engine::Ref<Orbital>& body : orbitals) {
      if (auto* hammer = dynamic_cast<Hammer*>(body.get())) hammer->SetActive(true);
    }
  }
}
