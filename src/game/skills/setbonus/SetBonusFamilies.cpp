/*
 * Runs the set bonuses of the missile, orbital, radial, rebound and summon families. A grant finds
 * its branch by the bonus object's type and switches on static state that spells read through
 * small queries; some branches also subscribe to spell events or start a timer. After that the
 * effects are driven by calls from outside, such as spell enables, level picks, unit deaths and
 * frame steps. The reset has to come before a run's grants, as it clears the flags and hooks and
 * fills the rebound tables.
 */
#include "game/skills/setbonus/SetBonusFamilies.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/Cavalry.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/missile/MissileTemplates.h"
#include "game/spells/radial/BiologistSpawner.h"
#include "game/spells/rebound/BoomerangBase.h"
#include "game/spells/summon/SummonTalent.h"

EMBER_RUN_RESET(SetBonusMissile::ResetStatics)
EMBER_RUN_RESET(SetBonusOrbital::ResetStatics)
EMBER_RUN_RESET(SetBonusRadial::ResetStatics)
EMBER_RUN_RESET(SetBonusRebound::ResetStatics)
EMBER_RUN_RESET(SetBonusSummon::ResetStatics)

namespace {

const SkillData* HitData(const char* name) {
  return engine::Resources::Load<SkillData>(std::string("Skills/Data/") + name);
}

// The player's Size total, which scales the ranger arrow and the cavalry; without a modifier
// manager the 1 leaves their size as it is.
float PlayerSize() {
  const PlayerModManager* m = PlayerStaticData::ModManager();
  return m ? m->GetMod(ModManager::ModType::Size) : 1.0f;
}

}  // namespace

// --- missile --------------------------------------------------------------------------------

void SetBonusMissile::ResetStatics() {
  rangerAmount = 0;
  rangerSkillData = nullptr;
  archerMod = 1.0f;
  astronomerSetBonus = false;
}

void SetBonusMissile::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Ranger*>(bonus)) {
    rangerSkillData = HitData("Ranger Arrow");
    // Two lists: an object of both families counts twice.
    SpellEventHandler::AddOnEnableData(SpellType::Missile, OnShootRangerSetBonus);
    SpellEventHandler::AddOnEnableData(SpellType::Rebound, OnShootRangerSetBonus);
  } else if (dynamic_cast<SB_Archer*>(bonus)) {
    archerMod = 1.4f;
  } else if (dynamic_cast<SB_Astronomer*>(bonus)) {
    astronomerSetBonus = true;
  }
}

void SetBonusMissile::OnShootRangerSetBonus(const std::string&) {
  // Both families share this counter. The 40th enable brings it back to 0, and the count is spent
  // before a target is sought, so with no enemy to be found the next try comes 40 enables later.
  if (++rangerAmount < kRangerEvery) return;
  rangerAmount -= kRangerEvery;
  const engine::Vector3 from = PlayerStaticData::Middle();
  engine::Ref<engine::GameObject> enemy;
  if (!GlobalEntitiesManager::GetClosestEnemy(enemy, from) || !enemy) return;
  const engine::Vector3 to = enemy->transform().position();
  // The vector runs from the enemy back to the player, and the added 90 degrees make 0 point up:
  // an enemy straight above gives -90 + 90 = 0, one to the right 180 + 90 = 270. 57.29578 converts
  // radians to degrees.
  const float a = std::atan2(from.y - to.y, from.x - to.x) * 57.29578f + 90.0f;
  const engine::Prefab* prefab = engine::Prefabs::Find(MissileTemplates::kArrow);
  if (!prefab) return;
  engine::GameObject& go = engine::Instantiate(*prefab, from, a, PlayerStaticData::Pools());
  auto* arrow = go.GetComponent<Arrow>();
  if (!arrow) return;
  arrow->skillData = rangerSkillData;
  arrow->Init(kRangerPiercing, kRangerDamage, kRangerSpeed, kRangerSize * PlayerSize(), RemoveArrow, false);
}

void SetBonusMissile::RemoveArrow(Arrow& arrow) { engine::Destroy(arrow.gameObject()); }

// --- orbital --------------------------------------------------------------------------------

void SetBonusOrbital::ResetStatics() {
  voltarch = false;
  scientistMod = 1;
  scientist = false;
  scientistTimer = 0.0f;
}

void SetBonusOrbital::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Voltarch*>(bonus)) {
    voltarch = true;
  } else if (dynamic_cast<SB_Scientist*>(bonus)) {
    scientist = true;
    scientistMod = 2;
    scientistTimer = kScientistPhase;
  }
}

void SetBonusOrbital::Update(float deltaTime) {
  if (!scientist) return;
  scientistTimer -= deltaTime;
  // Adding the phase length keeps the overshoot, so the rhythm does not drift, and the loop covers
  // a step longer than one phase: 25 seconds from a fresh grant leave -15, then -5 with factor 1,
  // then 5 with factor 2.
  while (scientistTimer <= 0.0f) {
    scientistMod = scientistMod == 2 ? 1 : 2;
    scientistTimer += kScientistPhase;
  }
}

// --- radial ---------------------------------------------------------------------------------

void SetBonusRadial::ResetStatics() {
  biologist = false;
  doomsayerSet = false;
  onBiologistSpawn = nullptr;
}

void SetBonusRadial::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Biologist*>(bonus)) {
    biologist = true;
  } else if (dynamic_cast<SB_Doomsayer*>(bonus)) {
    doomsayerSet = true;
  }
}

bool SetBonusRadial::Doomsayer() { return doomsayerSet && ExtentionMethods::PercentCheck(kDoomsayerChance); }

void SetBonusRadial::BiologistSpawn(Radial* radial, engine::Vector3 position) {
  if (!biologist) return;
  // The hook only listens: the spawner runs after it either way, unlike spawnRider, which takes
  // the rider's place.
  if (onBiologistSpawn) onBiologistSpawn(radial, position);
  BiologistSpawner::Spawn(radial, position);
}

// --- rebound --------------------------------------------------------------------------------

namespace {

// One rebound spell's share in the bender bonus. c is the gain per active object and level;
// startLevel is the level a run begins with, so a spell starting at 0 gives nothing until its
// first AddLevel.
struct BenderRow {
  const char* name;
  float c;
  int startLevel;
  const char* mod;  // null: the value is the boomerang's crit chance
  ModManager::ModType kind;
};

constexpr BenderRow kBender[] = {
    {"Withdraw", 0.01f, 1, "Bender Set Bonus: Withdraw", ModManager::ModType::AttackSpeed},
    {"Boomerang", 0.05f, 0, nullptr, ModManager::ModType::Damage},
    {"Judgement", 0.015f, 1, "Bender Set Bonus: Judgement", ModManager::ModType::Damage},
    {"Snowflake", 0.015f, 1, "Bender Set Bonus: Snowflake", ModManager::ModType::Size},
    {"Searing Arc", 0.1f, 0, "Bender Set Bonus: Searing Arc", ModManager::ModType::Armour},
    {"Chakram", 0.015f, 1, "Bender Set Bonus: Chakram", ModManager::ModType::MoveSpeed},
    {"Tomahawk", 0.2f, 1, "Bender Set Bonus: tomahawk", ModManager::ModType::XpRate},
};

const BenderRow* FindRow(const std::string& name) {
  for (const BenderRow& r : kBender) {
    if (name == r.name) return &r;
  }
  return nullptr;
}

// Both ids share the Boomerang row, so a BoomeBang object counts towards the same active total.
std::string BenderName(const std::string& id) { return id == "BoomeBang" ? "Boomerang" : id; }

bool benderActive = false;

}  // namespace

// Gives each row its start level and an active count of 0. It has to run before a run's first
// AddLevel, which would otherwise count on from old levels.
void SetBonusRebound::ResetStatics() {
  electrician = false;
  boomerangBase.reset();
  reboundLevels.clear();
  activeRebound.clear();
  for (const BenderRow& r : kBender) {
    reboundLevels[r.name] = r.startLevel;
    activeRebound[r.name] = 0;
  }
  benderDictionary.clear();
  critChance = 0.0f;
  benderActive = false;
}

float SetBonusRebound::ReboundMod(const std::string& name) {
  const BenderRow* r = FindRow(name);
  return r ? r->c : 0.0f;
}

void SetBonusRebound::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_Bender*>(bonus)) {
    SetBenderSetBonus();
  } else if (dynamic_cast<SB_Electrician*>(bonus)) {
    electrician = true;
    // The flag is set first, so Electrician() already answers 2 while the caster handles this
    // call.
    if (BoomerangBase* caster = boomerangBase.get()) caster->OnGettingElectrician();
  }
}

void SetBonusRebound::SetBenderSetBonus() {
  benderActive = true;
  PlayerModManager* mods = PlayerStaticData::ModManager();
  for (const BenderRow& r : kBender) {
    if (!r.mod) continue;
    auto mod = Mod::Make(1.0f, r.mod, Mod::ModType::InGame);
    // The dictionary keeps the pointer so that UpdateBender can change the amount in place later.
    // The Boomerang row has no modifier and feeds critChance, which the callback below reads
    // afresh on each query.
    benderDictionary[r.name] = mod;
    if (mods) mods->SetMod(mod, r.kind);
  }
  NeutralManager::OnGetCritChance.push_back([](const SpellHitData*) { return critChance; });
  SpellEventHandler::AddOnEnableData(SpellType::Rebound, BenderEnable);
  SpellEventHandler::AddOnDisableData(SpellType::Rebound, BenderDisable);
  // Objects already in play when it is granted count from their next enable.
  for (const BenderRow& r : kBender) UpdateBender(r.name);
}

// Levels are counted even before the bonus is granted, so a later grant starts from the right
// level; only the recalculation waits for it.
void SetBonusRebound::AddLevel(const std::string& type) {
  if (!FindRow(type)) return;
  ++reboundLevels[type];
  if (benderActive) UpdateBender(type);
}

void SetBonusRebound::BenderEnable(const std::string& id) {
  const std::string name = BenderName(id);
  if (!FindRow(name)) return;
  ++activeRebound[name];
  UpdateBender(name);
}

void SetBonusRebound::BenderDisable(const std::string& id) {
  const std::string name = BenderName(id);
  if (!FindRow(name)) return;
  // An object enabled before the grant and disabled after would take the count below 0.
  int& n = activeRebound[name];
  n = std::max(0, n - 1);
  UpdateBender(name);
}

// Recomputes the value from active count times level instead of stepping it, so repeated enables
// and disables leave no residue. Three Withdraw objects at level 4 give 1 + 0.01 x 12 = 1.12; two
// Tomahawks at level 3 would give 2.2 and are capped at 2. The Boomerang crit chance has no cap
// here: two at level 3 give 0.3.
void SetBonusRebound::UpdateBender(const std::string& name) {
  const BenderRow* r = FindRow(name);
  if (!r) return;
  const float nl = static_cast<float>(activeRebound[name]) * static_cast<float>(reboundLevels[name]);
  if (!r->mod) {
    critChance = r->c * nl;
    return;
  }
  auto it = benderDictionary.find(name);
  if (it != benderDictionary.end() && it->second) it->second->SetAmount(std::clamp(1.0f + r->c * nl, 1.0f, 2.0f));
}

// --- summon ---------------------------------------------------------------------------------

void SetBonusSummon::ResetStatics() {
  godKing = false;
  overloadSetBonus = false;
  general = false;
  generalTimer = 0.0f;
  overloadId = nullptr;
  spawnRider = nullptr;
}

void SetBonusSummon::SetSetBonus(SetBonusBase* bonus) {
  if (dynamic_cast<SB_GodKing*>(bonus)) {
    godKing = true;
  } else if (dynamic_cast<SB_Overload*>(bonus)) {
    overloadSetBonus = true;
    overloadId = HitData("Overload Hit");
  } else if (dynamic_cast<SB_General*>(bonus)) {
    general = true;
    // At 0 the first GeneralUpdate after the grant sends a charge without waiting.
    generalTimer = 0.0f;
  }
}

// Multiplying before dividing matters in whole numbers: 5 gives 15 / 2 = 7 and then 7 or 8, while
// 5 / 2 * 3 would give 6. An even 6 gives exactly 9.
int SetBonusSummon::GodKingAmount(int amount) {
  if (!godKing) return amount;
  // Half again, exact for an even count; an odd one rounds down or up on a fair draw.
  return amount % 2 == 0 ? amount * 3 / 2 : amount * 3 / 2 + engine::Random::Range(0, 2);
}

void SetBonusSummon::OverloadDead(engine::GameObject& summon, float damage) {
  if (!overloadSetBonus) return;
  const engine::Vector3 at = summon.transform().position();
  const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, kOverloadRadius, PlayerStaticData::SpellLayerMask());
  engine::GameObject* self = &summon;
  ExtentionMethods::LoopThrough(near, [self, at, damage](engine::Collider2D& c) {
    // The dying unit is skipped. The explosion comes before the health test, so it is shown once
    // for each other collider, with or without enemy health.
    if (&c.gameObject() == self) return;
    ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::StormExplosion, at, 1.0f);
    auto* health = c.gameObject().GetComponent<IEnemyHealth>();
    if (!health) return;
    SpellHitData hit(kOverloadShare * damage, c.gameObject(), overloadId, self->transform(), true, true);
    health->TakeDamage(hit);
  });
}

void SetBonusSummon::GeneralUpdate(float damage, float spawnRate) {
  if (!general) return;
  generalTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (generalTimer > 0.0f) return;
  // A rate of 4 gives a charge every 0.25 seconds; a rate of 0 or less falls back to one a second,
  // which avoids dividing by zero.
  generalTimer = spawnRate > 0.0f ? 1.0f / spawnRate : 1.0f;
  const int dir = engine::Random::Range(0, 2) == 1 ? 1 : -1;
  const float y = engine::Random::Range(-17.0f, 17.0f);
  // Relative to the player: a charge from the world's origin would miss a player who has moved.
  const engine::Vector3 p = PlayerStaticData::Middle();
  const engine::Vector3 at{p.x + 15.0f * static_cast<float>(dir), p.y + y, 0.0f};
  if (spawnRider) {
    spawnRider(damage * 10.0f, PlayerSize(), dir, at);
    return;
  }
  const engine::Prefab* prefab = engine::Prefabs::Find(Cavalry::kPrefab);
  if (!prefab) return;
  engine::GameObject& go = engine::Instantiate(*prefab, at, 0.0f, PlayerStaticData::Pools());
  auto* rider = go.GetComponent<Cavalry>();
  if (!rider) return;
  float size = 1.0f, moveSpeed = 1.0f, attackSpeed = 1.0f;
  engine::Color color = engine::Color::white();
  SummonTalent::OnSpawn(*rider, size, moveSpeed, attackSpeed, color);
  if (rider->sr) rider->sr->SetColor(color);
  // The size left by OnSpawn multiplies the player's: 1.5 and 1.2 give 1.8. The damage is ten
  // times the value passed in.
  rider->Init(damage * 10.0f, PlayerSize() * size, dir);
}
