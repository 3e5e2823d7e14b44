#include "game/skills/standins/TalentStandIns.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/skills/Summon.h"
#include "game/skills/standins/FamilyFlags.h"

EMBER_REGISTER_COMPONENT(ArcaneTalent, "ArcaneTalent")
EMBER_REGISTER_COMPONENT(HolyTalent, "HolyTalent")
EMBER_REGISTER_COMPONENT(PhysicalTalent, "PhysicalTalent")
EMBER_REGISTER_COMPONENT(StormTalent, "StormTalent")
EMBER_REGISTER_COMPONENT(FireTalent, "FireTalent")
EMBER_REGISTER_COMPONENT(FrostTalent, "FrostTalent")
EMBER_REGISTER_COMPONENT(MissileTalent, "MissileTalent")
EMBER_REGISTER_COMPONENT(OrbitalTalent, "OrbitalTalent")
EMBER_REGISTER_COMPONENT(RadialTalent, "RadialTalent")
EMBER_REGISTER_COMPONENT(ReboundTalent, "ReboundTalent")
EMBER_REGISTER_COMPONENT(SummonTalent, "SummonTalent")

void AddTalentComponents(engine::GameObject& go) {
  go.AddComponent<FireTalent>();
  go.AddComponent<ArcaneTalent>();
  go.AddComponent<HolyTalent>();
  go.AddComponent<FrostTalent>();
  go.AddComponent<PhysicalTalent>();
  go.AddComponent<StormTalent>();
  go.AddComponent<MissileTalent>();
  go.AddComponent<OrbitalTalent>();
  go.AddComponent<SummonTalent>();
  go.AddComponent<RadialTalent>();
  go.AddComponent<ReboundTalent>();
}

float OrbitalTalent::WreckingBallDamageMod(EnemyStats*) { return 1.0f; }

void ReboundTalent::OnHit(float& sizeMod) {
  if (snowball) sizeMod = std::min(sizeMod + kSnowballStep, kSnowballMax);
}

void SummonTalent::OnAttack(float& attackSpeedMod) {
  if (bloodlust) attackSpeedMod = std::clamp(attackSpeedMod + 0.05f, 1.0f, 2.0f);
}

bool SummonTalent::OnDeath(int& lives, Summon&, float& health, float maxHealth, float) {
  --lives;
  if (engine::Random::Range(0, 2) == 0 && lives > 0) {
    health = maxHealth * 0.5f;
    return false;
  }
  return true;
}

int SummonTalent::GetSummonAmount(int n) { return SetBonusSummon::GodKingAmount(n); }

void ResetFamilyFlags() {
  MissileTalent::Acceleration = false;
  OrbitalTalent::FrozenPlanets = false;
  OrbitalTalent::CracedCore = false;
  OrbitalTalent::wreckingBalls = false;
  OrbitalTalent::orbitals.clear();
  RadialTalent::Ragnarok = false;
  ReboundTalent::snowball = false;
  ReboundTalent::whiplash = false;
  ReboundTalent::DualWield = false;
  SummonTalent::bloodlust = false;
  SummonTalent::secondWindLives = 0;
  SetBonusMissile::astronomer = false;
  SetBonusRadial::Doomsayer = false;
  SetBonusRebound::levels.clear();
}
