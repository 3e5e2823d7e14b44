/*
 * Makes the lights of the Denounce spell and moves them in two ways. Ordinary lights are moved by
 * the GoToTarget coroutine, which runs from Initialize on; the final light is kept apart and
 * placed by Update. Both kinds come from MakeLight, which ties them to this caster before they are
 * sized.
 */
#include "game/spells/orbital/DenounceBase.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/orbital/Denounce.h"

EMBER_REGISTER_COMPONENT(DenounceBase, "DenounceBase")
EMBER_SPELL_STATS_CHECKS(DenounceBase, {.atLeastOne = {StatTypes::Amount}, .orbitRange = true})

void DenounceBase::SetStats() { CopyOrbitStats(); }

void DenounceBase::Initialize(const SpellSkill& data) {
  OrbitalBase::Initialize(data);
  StartCoroutine(GoToTarget());
}

void DenounceBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    speedMod += step->travelSpeedMod;
    damageMod += step->damageMod;
  } else if (index == 2) {
    sizeMod += step->sizeMod;
    UpdateSize();
  }
}

void DenounceBase::OnFinal() {
  // Set before SpawnFinal, which passes the flag to Init to give the light its final look and
  // factor.
  final = true;
  SpawnFinal();
}

namespace {

Denounce& MakeLight(DenounceBase& caster) {
  engine::GameObject& go = engine::Instantiate(caster.spellTemplate, &caster.transform());
  auto* light = go.GetComponent<Denounce>();
  if (!light) throw std::logic_error("the template '" + caster.spellTemplate.name + "' makes no light");
  light->skillData = caster.skillData;
  // Ordinary lights never go through Init, so the link is made here; without it UpdateSize would
  // fall back to size 1 and touches would deal no hit.
  light->dBase = &caster;
  return *light;
}

}  // namespace

void DenounceBase::SpawnFinal() {
  Denounce& light = MakeLight(*this);
  finalDenounce = &light;
  light.Init(*this, final);
}

void DenounceBase::CreateOrbital() {
  // Ordinary lights never take the final look or factor.
  Denounce& light = MakeLight(*this);
  light.UpdateSize();
  orbitals.emplace_back(&light);
}

void DenounceBase::Update() {
  OrbitalBase::Update();
  FollowCount();
  if (!final) return;
  if (Denounce* light = finalDenounce.get()) {
    const float a = GetAngle(0.0f, 1);
    const engine::Vector3 c = transform().position();
    light->transform().SetPosition({c.x + std::cos(a) * kFinalRadius, c.y + std::sin(a) * kFinalRadius, c.z});
  }
}

// Two corners on per edge, the first light visits 0, 2, 4, 1, 3 and then 0 again. A light's index
// shifts its start, so the second runs from 1 to 3 at the same time. Indexes wrap at 5, so a sixth
// light would lie on the first.
engine::Routine DenounceBase::GoToTarget() {
  constexpr float edgeTime = 1.0f;
  float t = 0.0f;
  while (true) {
    // Range and centre are read every frame, so the star follows the player and any change of
    // range in the middle of an edge.
    const float range = GetRange();
    const engine::Vector3 c = transform().position();
    for (size_t i = 0; i < orbitals.size(); ++i) {
      Orbital* light = orbitals[i].get();
      if (!light) continue;
      const engine::Vector2 from = points[(i + static_cast<size_t>(currentPoint)) % 5] * range;
      const engine::Vector2 to = points[(i + static_cast<size_t>(currentPoint) + 2) % 5] * range;
      const engine::Vector2 p = NewMath::Vector2Lerp(from, to, t / edgeTime);
      light->transform().SetPosition({c.x + p.x, c.y + p.y, 0.0f});
    }
    // At a speed of 0.5 an edge takes 2 in-game seconds.
    t += TimeManager::IN_GAME_DELTA_TIME() * GetSpeed();
    co_await UnpausedFrame();
    // Checked before the next placing, so no light is drawn past its corner. The overshoot is
    // dropped, and the next edge starts exactly at the corner where this one ended.
    if (t >= edgeTime) {
      currentPoint = (currentPoint + 2) % 5;
      t = 0.0f;
    }
  }
}
