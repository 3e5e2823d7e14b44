/*
 * Turns picked talents and hero switches into handlers and modifiers. SetData makes the modifiers
 * and publishes the instance; OnPick and the two static switches then hook handlers into the
 * shared event lists or register modifiers with the player. From then on hits, critical hits and
 * health changes drive the class, mostly by changing the amount of a modifier that was registered
 * once. Suppressive fire also owns a pool, from which critical hits draw arrows and to which each
 * arrow returns itself by callback.
 */
#include "game/spells/physical/PhysicalTalent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/Cavalry.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/orbital/Hammer.h"
#include "game/spells/radial/Trebuchet.h"
#include "game/spells/rebound/Boomerang.h"
#include "game/spells/summon/Knight.h"

EMBER_REGISTER_COMPONENT(PhysicalTalent, "PhysicalTalent")

namespace {

using Kind = ModManager::ModType;

// Without a mod manager the modifier is simply not registered. The callers register a modifier
// once and later change it through SetAmount on the same object.
void Register(const std::shared_ptr<Mod>& mod, Kind kind) {
  if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->SetMod(mod, kind);
}

std::shared_ptr<Mod> Armament(const char* kind) {
  return Mod::Make(PhysicalTalent::kImprovedArmament, std::string("Physical Talent: Improved Armament - ") + kind,
                   Mod::ModType::InGame);
}

// A missing or broken asset is logged and gives null, so SetData carries on and the other talents
// still work.
const SkillData* ArrowSkill() {
  try {
    if (const auto* data = engine::Resources::Load<SkillData>(SuppresiveFire::kSkillData)) return data;
    engine::Debug::LogError("physical talent: no skill data '" + std::string(SuppresiveFire::kSkillData) + "'");
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("physical talent: ") + e.what());
  }
  return nullptr;
}

}  // namespace

void PhysicalTalent::SetData() {
  type = SpellType::Physical;
  inst = this;
  mithrilPlating = Mod::Make(1.0f, "Physical Talent: Mithril Plating", Mod::ModType::InGame);
  bobBerserkerDamage = Mod::Make(1.0f, "Bob: Berserker", Mod::ModType::HeroTalent);
  // Starts raised while the damage half starts at 1, the same state UpdateHealthMissing sets above
  // half health.
  bobBerserkerAttackSpeed = Mod::Make(kBerserker, "Bob: Berserker", Mod::ModType::HeroTalent);
  bruteForceMod = Mod::Make(1.0f, "Bob Brute Force", Mod::ModType::HeroTalent);
  IAArrow = Armament("Arrow");
  IAHammer = Armament("Hammer");
  IABoomerang = Armament("Boomerange");
  IATrebuchet = Armament("Trebuchet");
  IAKnight = Armament("Knight");
  IACavalry = Armament("Cavalry");
  suppresiveFirePrefab = engine::Prefabs::Find(SuppresiveFire::kPrefab);
  suppersiveFireData = ArrowSkill();
  // The switches capture nothing and go through `inst`, so they do nothing when no talent is
  // alive.
  HeroTalentCalls::PhysicalTalent.SetBruteForce.Set([] { SetBruteForce(); });
  HeroTalentCalls::PhysicalTalent.SetBerserker.Set([] { SetBerserker(); });
}

void PhysicalTalent::OnDestroy() {
  // Only the current instance may clear the hooks. An older one destroyed after its successor's
  // SetData would otherwise take away the successor's.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::PhysicalTalent.SetBruteForce.Clear();
  HeroTalentCalls::PhysicalTalent.SetBerserker.Clear();
}

void PhysicalTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // The cast to unsigned char matters: tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // The handlers below sit in lists outside this object and may be called after it is destroyed.
  // They hold this reference instead of a bare `this` and test it on each call.
  engine::Ref<PhysicalTalent> self(this);
  if (name == "sharpen") {
    NeutralManager::OnGetCritChance.emplace_back(SharpenCrit);
  } else if (name == "living on the edge") {
    if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->AddOnChangeHealthListener(UpdateHealthMissing);
    NeutralManager::OnGetCritDamage.emplace_back([self](const SpellHitData*) {
      // Bonus of 0.02 per missing percent of health: at 70 percent health hpMissing is 30 and the
      // bonus 0.6.
      return self ? kLivingOnTheEdgeStep * static_cast<float>(self->hpMissing) : 0.0f;
    });
  } else if (name == "mithril plating") {
    Register(mithrilPlating, Kind::Armour);
  } else if (name == "suppresive fire") {
    ActivateSupressiveFire();
  } else if (name == "improved armaments") {
    SpellEventHandler::AddOnHitAfterData(SpellType::Physical, [self](SpellHitData& hit) {
      if (self) self->ImprovedArmaments(hit);
    });
  }
}

void PhysicalTalent::UpdateHealthMissing(float percent, bool) {
  if (!inst) return;
  PhysicalTalent& t = *inst;
  // Rounds the health left up, so a started percent does not count as missing: 0.655 gives 66 left
  // and 34 missing, and the plating below becomes 1 + 0.008 * 34 = 1.272. The clamp keeps health
  // above the maximum from giving a negative count.
  t.hpMissing = std::clamp(100 - static_cast<int>(std::ceil(100.0f * percent)), 0, 100);
  t.mithrilPlating->SetAmount(1.0f + MITHRIL_PLATING_REDUCTION * static_cast<float>(t.hpMissing));
  if (!t.berserker) return;
  // Exactly half health counts as low. The two modifiers swap, so one is at 1.25 while the other
  // is at 1.
  const bool high = percent > 0.5f;
  t.bobBerserkerAttackSpeed->SetAmount(high ? kBerserker : 1.0f);
  t.bobBerserkerDamage->SetAmount(high ? 1.0f : kBerserker);
}

// A null hit, or one without skill data, gets the smaller bonus for other elements.
float PhysicalTalent::SharpenCrit(const SpellHitData* hit) {
  return hit && hit->skillData && hit->skillData->ContainsType(SpellType::Physical) ? kSharpenPhysical
                                                                                     : kSharpenOther;
}

// Marks the enemy as taking more critical damage, with a modifier chosen by the class of the spell
// that hit. A spell of none of these classes leaves `mod` empty and the enemy unmarked.
void PhysicalTalent::ImprovedArmaments(SpellHitData& hit) {
  Spell* spell = hit.spell.get();
  EnemyStats* stats = hit.stats.get();
  if (!spell || !stats || !stats->modManager) return;
  std::shared_ptr<Mod> mod;
  if (dynamic_cast<Arrow*>(spell)) {
    mod = IAArrow;
  } else if (dynamic_cast<Hammer*>(spell)) {
    mod = IAHammer;
  } else if (dynamic_cast<Trebuchet*>(spell)) {
    mod = IATrebuchet;
  } else if (dynamic_cast<Knight*>(spell)) {
    mod = IAKnight;
  } else if (dynamic_cast<Boomerang*>(spell)) {
    mod = IABoomerang;
  } else if (dynamic_cast<Cavalry*>(spell)) {
    mod = IACavalry;
  }
  // One shared modifier per kind: the enemy holds each once, so a kind counts once.
  if (mod) stats->modManager->SetMod(mod, Kind::CritDamageTaken);
}

void PhysicalTalent::ActivateSupressiveFire() {
  // A second activation would add another handler and so give each critical hit a second roll for
  // an arrow.
  if (suppresiveFirePool) return;  // one pool, one handler
  engine::Ref<PhysicalTalent> self(this);
  NeutralManager::OnCrit.emplace_back([self](SpellHitData& hit) {
    if (self) self->SpawnSuppresiveFire(hit);
  });
  engine::Transform* pools = PlayerStaticData::Pools();
  // The arrows hang under the run's common pools if there are any, otherwise under the talent
  // itself.
  engine::GameObject& holder = engine::GameObject::Create("SuppresiveFire", pools ? pools : &transform());
  suppresiveFirePool = std::make_unique<TemplatePool<SuppresiveFire>>(
      "suppresive fire", kSuppresiveFireCapacity, kSuppresiveFireMax,
      [](SuppresiveFire& a) { a.gameObject().SetActive(true); },
      [](SuppresiveFire& a) { a.gameObject().SetActive(false); });
  suppresiveFirePool->prefab = suppresiveFirePrefab;
  suppresiveFirePool->holder = &holder.transform();
}

void PhysicalTalent::SpawnSuppresiveFire(SpellHitData& hit) {
  if (!ExtentionMethods::PercentCheck(kSuppresiveFireChance)) return;
  // Arrows never call arrows.
  if (hit.skillData == suppersiveFireData) return;
  engine::Ref<engine::GameObject> enemy;
  // No enemy in range means no arrow; the roll is spent all the same.
  if (!GlobalEntitiesManager::GetRandomEnemyInRange(enemy) || !enemy || !suppresiveFirePool) return;
  SuppresiveFire* arrow = suppresiveFirePool->Take();
  if (!arrow) return;
  // Set before Init, because the hit dealt at the end of the flight carries it.
  arrow->skillData = suppersiveFireData;
  engine::Ref<PhysicalTalent> self(this);
  // A calling hit of damage 10 with a modifier of 1.5 gives 3 * 10 * 1.5 = 45. When the talent is
  // gone by the time the arrow is done, there is no pool to return to and the arrow destroys
  // itself.
  arrow->Init(*enemy, kSuppresiveFireDamage * hit.damage * hit.damageMod, [self](SuppresiveFire& a) {
    if (self) {
      self->RemoveSuppresiveFire(a);
    } else {
      engine::Destroy(a.gameObject());
    }
  });
}

void PhysicalTalent::RemoveSuppresiveFire(SuppresiveFire& arrow) {
  if (suppresiveFirePool) suppresiveFirePool->Return(arrow);
}

void PhysicalTalent::SetBruteForce() {
  if (!inst) return;
  engine::Ref<PhysicalTalent> self(inst.get());
  NeutralManager::OnCrit.emplace_back([self](SpellHitData& hit) {
    if (self) self->BruteForceOnCrit(hit);
  });
  // Registered at 1, so it changes nothing until a critical hit raises it.
  Register(inst->bruteForceMod, Kind::Damage);
}

void PhysicalTalent::BruteForceOnCrit(SpellHitData&) {
  // A new critical hit restarts the second instead of stacking: hits at 0 and 0.6 keep the bonus
  // until 1.6. Left running, the first routine would reset it at 1.0.
  if (bruteForceCounter) StopCoroutine(bruteForceCounter);
  bruteForceCounter = StartCoroutine(BruteForce());
}

engine::Routine PhysicalTalent::BruteForce() {
  bruteForceMod->SetAmount(kBruteForce);
  co_await TimeManager::WaitForInGameSeconds(1.0f);
  bruteForceMod->SetAmount(1.0f);
}

void PhysicalTalent::SetBerserker() {
  if (!inst) return;
  // Lets UpdateHealthMissing move the two modifiers. Until the next health change they keep the
  // amounts from SetData.
  inst->berserker = true;
  Register(inst->bobBerserkerAttackSpeed, Kind::AttackSpeed);
  Register(inst->bobBerserkerDamage, Kind::Damage);
}
