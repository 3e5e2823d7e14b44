#include "game/spells/rebound/BoomerangBase.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/Boomerang.h"
#include "game/spells/rebound/ReboundMotion.h"
#include "game/spells/rebound/ReboundTalent.h"

EMBER_REGISTER_COMPONENT(BoomerangBase, "BoomerangBase")
// An out-flight lasts range / speed, both the travel speed: neither it nor its factor may be
// 0; an empty hand would throw nothing every frame.
EMBER_SPELL_STATS_CHECKS(BoomerangBase, {.divisors = {{&SpellUpgradeData::travelSpeedMod, "travelSpeedMod", 0}},
                                         .amount = true, .travelSpeed = true})

void BoomerangBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  // The reach grows with the speed: an out-flight lasts GetRange / GetSpeed seconds.
  range = spellStatsData->travelSpeed;
  amount = inHand = spellStatsData->amount;
}

void BoomerangBase::Initialize(const SpellSkill& data) {
  ReboundBase::Initialize(data);
  AddLevel();
  SetBonusRebound::boomerangBase = this;
}

void BoomerangBase::OnUpgrade(int index) {
  if (const SpellUpgradeData* step = Step(index)) {
    if (index == 0) {
      speedMod += step->travelSpeedMod;
    } else if (index == 1) {
      rangeMod += step->rangeMod;
      damageMod += step->damageMod;
    } else if (index == 2) {
      sizeMod += step->sizeMod;
    }
  }
  AddLevel();
}

void BoomerangBase::OnFinal() {
  amount += kFinalAmount;
  inHand = GetAmount();  // the larger volley follows at once
  damageMod *= kFinalDamage;
  final = true;
  AddLevel();
}

int BoomerangBase::GetAmount() const { return SetBonusRebound::Electrician() * (amount + NeutralManager::ExtraAmount()); }

void BoomerangBase::OnGettingElectrician() { inHand = GetAmount(); }

void BoomerangBase::ReturnBoomerang() { inHand = std::clamp(inHand + 1, 0, GetAmount()); }

void BoomerangBase::Update() {
  if (inHand == GetAmount()) Shoot();
}

void BoomerangBase::Shoot() {
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target) return;
  PlaySound(0);
  inHand = 0;
  dualWield = !dualWield;
  const float aim = ReboundMotion::Aim(at, target->transform().position());
  const int n = GetAmount();
  for (int i = 0; i < n; ++i) {
    // (n - 1) / 2 in whole numbers: two fly at 0 and +30, four at -30 to +60.
    const float offset = static_cast<float>(i - (n - 1) / 2) * kFanStep;
    Throw<Boomerang>(at, aim + offset).Init(GetDamage(), GetSpeed(), GetSize(), GetRange(dualWield), *this, final);
  }
  ReboundTalent::OnShoot();
}
