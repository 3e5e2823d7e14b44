/*
 * Connects storm picks and hero grid cells to the spell events and runs the effects those events
 * set off. SetData comes first: it sets inst, finds the prefabs, makes the mods and publishes
 * MildMatildaSetup for the hero code. OnPick and MildMatildaSetup then change plain fields, set
 * mods or register handlers; enable handlers count activations or roll a chance, and hit handlers
 * act on the struck enemy or build up a bonus. Handlers that use the talent capture a Ref and test
 * it, as they may run after it is gone. CreateStrike stands apart and lends out purely visual
 * strikes from a pool.
 */
#include "game/skills/talents/StormTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SkillData.h"
#include "game/skills/talents/TalentHitData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/StormStrike.h"
#include "game/skills/talents/TalentTemplates.h"

EMBER_REGISTER_COMPONENT(StormTalent, "StormTalent")

namespace {

const SkillData* LoadData(const char* path) { return TalentHitData::Load(path, "storm"); }

// Contains is asked first, so a cell outside a smaller grid reads as not picked.
bool Cell(const engine::Grid2D<bool>& grid, int row, int col) { return grid.Contains(row, col) && grid.Get(row, col); }

const engine::Color kZapColor(185 / 255.0f, 223 / 255.0f, 1.0f, 1.0f);

}  // namespace

void StormTalent::SetData() {
  type = SpellType::Storm;
  inst = this;
  modManager_ = PlayerStaticData::ModManager();
  strikePrefab = engine::Prefabs::Find(TalentTemplates::kStormStrike);
  powerBankPrefab = engine::Prefabs::Find(TalentTemplates::kPowerBank);
  heartFailureData = LoadData("Skills/Data/Heart Failure Hit");
  lightningZoneData = LoadData("Skills/Data/Lightning Zone Hit");
  boltedShoesMod = Mod::Make(1.0f, "Bolted Shoes", Mod::ModType::InGame);
  lightningSpeed = Mod::Make(kLightningSpeed, "Lightning Speed", Mod::ModType::InGame);
  powerBankSpeed = Mod::Make(kPowerBankSpeed, "Power Bank", Mod::ModType::InGame);
  powerBankDamageReduction = Mod::Make(0.0f, "Power Bank", Mod::ModType::InGame);
  HeroTalentCalls::StormTalent.MildMatildaSetup.Set([](const engine::Grid2D<bool>& grid) { MildMatildaSetup(grid); });
}

void StormTalent::Start() { BuildStrikePool(); }

void StormTalent::OnDestroy() {
  // Only the current talent may clear the shared pointer and the published calls; an older one
  // destroyed late would otherwise take them from its successor.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::StormTalent = {};
}

void StormTalent::BuildStrikePool() {
  // Start and CreateStrike both call this, so a strike asked for before Start still finds a pool,
  // and a repeated call does nothing.
  if (strikePool) return;
  engine::GameObject& holder = engine::GameObject::Create("Storm Strikes", PlayerStaticData::Pools());
  strikeHolder = &holder.transform();
  engine::Ref<StormTalent> self(this);
  engine::ObjectPool<engine::Ref<StormStrike>>::Options o;
  o.create = [self]() -> engine::Ref<StormStrike> {
    // The result is an empty Ref when the talent, prefab or holder is gone, which is why the other
    // callbacks and CreateStrike test each strike.
    if (!self || !self->strikePrefab || !self->strikeHolder) return {};
    engine::GameObject& go =
        engine::Instantiate(*self->strikePrefab, self->transform().position(), 0.0f, self->strikeHolder.get());
    return go.GetComponent<StormStrike>();
  };
  o.onGet = [](engine::Ref<StormStrike>& s) {
    if (s) s->gameObject().SetActive(true);
  };
  o.onRelease = [](engine::Ref<StormStrike>& s) {
    if (s) s->gameObject().SetActive(false);
  };
  o.onDestroy = [](engine::Ref<StormStrike>& s) {
    if (s) engine::Destroy(s->gameObject());
  };
  o.collectionCheck = true;
  o.defaultCapacity = kStrikeCapacity;
  o.maxSize = kStrikeMaxKept;
  strikePool = std::make_unique<engine::ObjectPool<engine::Ref<StormStrike>>>(std::move(o));
}

void StormTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  engine::Ref<StormTalent> self(this);
  if (name == "moonsoon") {
    extraStrikes += kMoonsoonStrikes;
  } else if (name == "hurricane") {
    extraDamage += kHurricaneDamage;
    hurricaneMod = Mod::Make(kHurricaneXp, "Hurricane", Mod::ModType::InGame);
    if (modManager_) modManager_->SetMod(hurricaneMod, ModManager::ModType::XpRate);
  } else if (name == "voltage") {
    // Needs no Ref to the talent, since it works on the struck enemy alone. Each link is tested,
    // so a hit without a status manager is passed over.
    SpellEventHandler::AddOnHitAfterData(SpellType::Storm, [](SpellHitData& hit) {
      EnemyStats* stats = hit.stats.get();
      if (stats && stats->components && stats->components->status) stats->components->status->ApplyVoltage();
    });
  } else if (name == "supercharge") {
    attackSpeedMod = kSuperchargeSpeed;
  } else if (name == "heart failure") {
    SpellEventHandler::AddOnHitAfterData(SpellType::Storm, [self](SpellHitData& hit) {
      if (self) self->HeartFailure(hit);
    });
  }
}

int StormTalent::GetExtraStrikes(int& mod) {
  // Written even without a talent, so the caller then gets 1 and 0. The doubling is only reported
  // here, not applied to the returned count.
  mod = inst && inst->overload ? 2 : 1;
  return inst ? inst->extraStrikes : 0;
}

void StormTalent::CreateStrike(bool isBig, engine::Vector3 position, bool final) {
  if (!inst) return;
  inst->BuildStrikePool();
  if (!inst->strikePrefab) return;
  engine::Ref<StormStrike> strike = inst->strikePool->Get();
  if (!strike) return;
  engine::Ref<StormTalent> owner = inst;
  // Set before Play, so the strike knows its way back before its fade starts. It hangs under the
  // pool holder, not the talent, and may still be fading when the talent is gone.
  strike->onRemove = [owner](StormStrike& s) {
    if (owner && owner->strikePool) owner->strikePool->Release(&s);
  };
  strike->Play(isBig, position, final);
}

void StormTalent::MildMatildaSetup(const engine::Grid2D<bool>& grid) {
  if (!inst) return;
  StormTalent& t = *inst;
  engine::Ref<StormTalent> self(&t);
  if (Cell(grid, 0, 0)) {
    // Added, not assigned, so the cell combines with Moonsoon and Hurricane in either order.
    t.extraStrikes += 1;
    t.extraDamage += 2;
  }
  if (Cell(grid, 1, 0)) {
    // Activations raise ectStacks here, and ECT spends them on a later hit.
    SpellEventHandler::AddOnEnableData(SpellType::Storm, [self](const std::string&) {
      if (self) ++self->ectStacks;
    });
    SpellEventHandler::AddOnHitAfterData(SpellType::Storm, [self](SpellHitData& hit) {
      if (self) self->ECT(hit);
    });
  }
  if (Cell(grid, 2, 0)) {
    SpellEventHandler::AddOnHitData(SpellType::Storm, [self](SpellHitData&) {
      if (!self) return;
      ++self->boltedShoesAmount;
      // The cast keeps the division fractional. Half of MAX_BOLTED_SHOES_STACKS gives an amount of
      // 1.5; from the full count on, the clamp holds it at 2.0 while the counter goes on rising.
      const float share = static_cast<float>(self->boltedShoesAmount) / MAX_BOLTED_SHOES_STACKS;
      self->boltedShoesMod->SetAmount(1.0f + std::clamp(share, 0.0f, 1.0f));
    });
    if (t.modManager_) t.modManager_->SetMod(t.boltedShoesMod, ModManager::ModType::MoveSpeed);
  }
  // This row's middle cell, not its first.
  if (Cell(grid, 3, 1) && t.modManager_) t.modManager_->SetMod(t.lightningSpeed, ModManager::ModType::AttackSpeed);
  if (Cell(grid, 4, 0)) {
    SpellEventHandler::AddOnEnableData(SpellType::Storm, [self](const std::string& id) {
      if (self) self->LightningZone(id);
    });
  }
  if (Cell(grid, 5, 0)) t.overload = true;
  if (Cell(grid, 6, 0)) {
    SpellEventHandler::AddOnEnableData(SpellType::Storm, [self](const std::string& id) {
      if (self) self->PowerBank(id);
    });
  }
}

void StormTalent::ECT(SpellHitData& hit) {
  if (ectStacks < kEctStacks) return;
  // Subtracting keeps the surplus: two activations beyond kEctStacks count towards the next stun.
  ectStacks -= kEctStacks;
  ExtentionMethods::ApplyStun(hit.stats.get(), kEctStun, hit.Damage());
}

void StormTalent::HeartFailure(SpellHitData& hit) {
  EnemyStats* stats = hit.stats.get();
  // An enemy already dead is left out before the roll, so it gets no second death.
  if (!stats || stats->dead) return;
  if (ExtentionMethods::PercentCheck(HEART_FAILURE_CHANCE)) stats->InstantDeath(heartFailureData, "ZAP", kZapColor);
}

void StormTalent::LightningZone(const std::string&) {
  // Rolled once per activation, not per enemy. The zone then opens around the talent object,
  // wherever the spell itself appeared.
  if (!ExtentionMethods::PercentCheck(kLightningZoneChance)) return;
  const engine::Vector3 at = transform().position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::StormExplosion, at, kLightningZoneLook);
  const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, kLightningZoneRadius, PlayerStaticData::SpellLayerMask());
  const SkillData* data = lightningZoneData;
  ExtentionMethods::LoopThrough(near, [data](engine::Collider2D& c) {
    engine::GameObject& go = c.gameObject();
    auto* health = go.GetComponent<IEnemyHealth>();
    if (!health) return;
    SpellHitData hit(kLightningZoneDamage, go, data, false, true);
    health->TakeDamage(hit);
  });
}

void StormTalent::PowerBank(const std::string&) {
  if (inPowerBank) return;
  // The activation that reaches kPowerBankActivations starts the bank; those made while
  // inPowerBank is set are not counted.
  if (++powerBankStacks < kPowerBankActivations) return;
  StartCoroutine(PowerBankRoutine());
}

engine::Routine StormTalent::PowerBankRoutine() {
  engine::Ref<StormTalent> self(this);
  powerBankStacks = 0;
  if (modManager_) {
    modManager_->SetMod(powerBankSpeed, ModManager::ModType::MoveSpeed);
    modManager_->SetMod(powerBankDamageReduction, ModManager::ModType::DamageTaken);
  }
  // Before the bank's own enable, which is a storm activation too: it must not count.
  inPowerBank = true;
  if (powerBankPrefab) powerBank = &engine::Instantiate(*powerBankPrefab, PlayerStaticData::Player());
  PlayerStaticData::ToggleCollision(false);
  co_await TimeManager::WaitForInGameSeconds(kPowerBankSeconds);
  // The talent may have been destroyed during the wait, so self is tested before any member is
  // touched; the second wait needs its own test.
  if (!self) co_return;
  inPowerBank = false;
  // The speed bonus and the bank end here, while disabled collision and the damage-taken mod last
  // for another kPowerBankLingering in-game seconds.
  if (modManager_) modManager_->RemoveMod(powerBankSpeed, ModManager::ModType::MoveSpeed);
  // The Ref reads as null if the bank was destroyed earlier. Destroying it also gives the player
  // the former look back, through the bank's OnDestroy.
  if (engine::GameObject* bank = powerBank.get()) engine::Destroy(*bank);
  powerBank.reset();
  co_await TimeManager::WaitForInGameSeconds(kPowerBankLingering);
  if (!self) co_return;
  PlayerStaticData::ToggleCollision(true);
  if (modManager_) modManager_->RemoveMod(powerBankDamageReduction, ModManager::ModType::DamageTaken);
}
