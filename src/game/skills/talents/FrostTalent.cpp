/*
 * Keeps the frost element's numbers and picked effects for a run, and ties them to the freeze and
 * chill events. SetData makes the object current, loads hit data and clears the events; OnPick and
 * BerthaSetup then add their handlers, so both must come after it. AddToChilledList tracks running
 * chills, whose number sets the nightsWatch damage modifier. Freezes lead to frigid winds and
 * hypothermia, while the death of a frozen enemy leads to shatter, which can freeze others in
 * turn.
 */
#include "game/skills/talents/FrostTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FrozenStatus.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"
#include "game/skills/talents/TalentHitData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"

EMBER_REGISTER_COMPONENT(FrostTalent, "FrostTalent")
EMBER_RUN_RESET([] {
  // Handlers from talents are bound to one run's object, so none is kept for the next.
  FrostTalent::OnFrozen.Clear();
  FrostTalent::OnRemoveFrozen.Clear();
})

namespace {

const SkillData* LoadData(const char* path) { return TalentHitData::Load(path, "frost"); }

}  // namespace

void FrostTalent::SetData() {
  type = SpellType::Frost;
  inst = this;
  modManager_ = PlayerStaticData::ModManager();
  nightsWatch = Mod::Make(1.0f, "Bertha Nights Watch", Mod::ModType::HeroTalent);
  frostBiteData = LoadData("Skills/Data/Frostbite Hit");
  fourthDegreeData = LoadData("Skills/Data/Fourth Degree Hit");
  hypoThermiaData = LoadData("Skills/Data/Hypothermia Hit");
  frigidWindsData = LoadData("Skills/Data/Frigid Winds Hit");
  // The freeze and chill hooks are this talent's and the frost set bonus's: an earlier run's go.
  OnFrozen.Clear();
  OnRemoveFrozen.Clear();
  ChillStatus::OnUpdate.Clear();
  FrozenStatus::OnDeathAction.Clear();
  // BerthaSetup is static and checks inst itself, so this hook needs no Ref to the talent.
  HeroTalentCalls::FrostTalent.BerthaSetup.Set(
      [](bool frostPhobia, bool frostBite, bool fourthDegree, bool deep) { BerthaSetup(frostPhobia, frostBite, fourthDegree, deep); });
}

void FrostTalent::OnDestroy() {
  // Only the current talent may release inst and the hero hook; an older one destroyed late leaves
  // its successor's in place.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::FrostTalent = {};
}

void FrostTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  engine::Ref<FrostTalent> self(this);
  if (name == "frigid winds") {
    OnFrozen += [self](EnemyStats& e, int stacks) {
      if (self) self->FrigidWinds(e, stacks);
    };
  } else if (name == "cold-blooded") {
    // Assigned rather than added, so picking it again does not lower the freeze threshold further.
    minusChillStacks = kColdBloodedStacks;
    coldBlooded = Mod::Make(kColdBloodedDamage, "Cold-Blooded", Mod::ModType::InGame);
    if (modManager_) modManager_->SetMod(coldBlooded, ModManager::ModType::Damage);
  } else if (name == "hypothermia") {
    OnFrozen += [self](EnemyStats& e, int stacks) {
      if (self) self->Hypothermia(e, stacks);
    };
  } else if (name == "permafrost") {
    permafrost = true;
  } else if (name == "shatter") {
    FrozenStatus::OnDeathAction += [self](FrozenStatus& s) {
      if (self) self->Shatter(s);
    };
  }
}

int FrostTalent::ChillToFreeze() { return CHILL_TO_FREEZE - (inst ? inst->minusChillStacks : 0); }
int FrostTalent::GetChillAmountMod() { return SetBonusFire::Armageddon(); }
bool FrostTalent::Permafrost() { return inst && inst->permafrost; }
bool FrostTalent::GetDeepFreeze() { return inst && inst->deepFreeze; }
const SkillData* FrostTalent::FrostBiteData() { return inst ? inst->frostBiteData : LoadData("Skills/Data/Frostbite Hit"); }
const SkillData* FrostTalent::FourthDegreeData() {
  return inst ? inst->fourthDegreeData : LoadData("Skills/Data/Fourth Degree Hit");
}

void FrostTalent::AddToChilledList(ChillStatus& status, bool remove) {
  if (!inst) return;
  auto& list = inst->allChilledEnemies;
  // Erasing first serves both cases: a removal is then finished, and a chill reported again is
  // listed once, not twice. Chills of destroyed enemies go at the same time.
  std::erase_if(list, [&](const engine::Ref<ChillStatus>& c) { return !c || c.get() == &status; });
  // A chill lives inside its enemy: the enemy object's handle tells whether it still exists.
  const engine::GameObject* enemy = status.Manager().enemy.get();
  if (!remove && enemy) list.emplace_back(&status, *enemy);
  inst->UpdateDamageMod();
}

// The amount follows the list whether or not the modifier is registered, so it is already right
// when BerthaSetup adds it. No live chill gives the neutral 1.0; three give 1.0 plus three steps.
void FrostTalent::UpdateDamageMod() {
  const auto live = std::count_if(allChilledEnemies.begin(), allChilledEnemies.end(),
                                  [](const engine::Ref<ChillStatus>& c) { return static_cast<bool>(c); });
  nightsWatch->SetAmount(1.0f + kNightsWatchStep * static_cast<float>(live));
}

void FrostTalent::BerthaSetup(bool frostPhobia, bool frostBite, bool fourthDegree, bool deep) {
  if (!inst) return;
  inst->deepFreeze = deep;
  if (deep && inst->modManager_) inst->modManager_->SetMod(inst->nightsWatch, ModManager::ModType::Damage);
  // Fourth degree before frostbite on every tick.
  if (fourthDegree) ChillStatus::OnUpdate += [](ChillStatus& s) { s.FourthDegree(); };
  if (frostBite) ChillStatus::OnUpdate += [](ChillStatus& s) { s.Frostbite(); };
  inst->frostPhobia = frostPhobia ? kFrostPhobiaSize : 1.0f;
}

void FrostTalent::FrigidWinds(EnemyStats& enemy, int) {
  const engine::Vector3 p = enemy.transform().position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::FrostExplosion, p, kFrigidWindsLook);
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll({p.x, p.y}, kFrigidWindsRadius, PlayerStaticData::SpellLayerMask());
  // A local copy lets the lambda work without capturing this.
  const SkillData* data = frigidWindsData;
  // The frozen enemy is in range too, and takes its own gust.
  ExtentionMethods::LoopThrough(near, [data](engine::Collider2D& c) {
    engine::GameObject& go = c.gameObject();
    IEnemyHealth* health = go.GetComponent<IEnemyHealth>();
    if (!health) return;
    SpellHitData hit(kFrigidWindsDamage, go, data, false, true);
    health->TakeDamage(hit);
  });
}

void FrostTalent::Hypothermia(EnemyStats& enemy, int stacks) {
  // The share shrinks with each repeated freeze: a count of 1 deals all of it, a count of 4 a
  // quarter. The lower bound of 1 prevents a division by zero.
  enemy.TakePercentageDamage(kHypothermiaShare / static_cast<float>(std::max(stacks, 1)), hypoThermiaData);
}

// Freezing neighbours can kill one that is frozen, which calls back into this method. Such nested
// calls only queue their position and return, and the outermost call works through the queue, so a
// long chain does not deepen the call stack. Positions are stored instead of enemies because an
// enemy may be gone by its turn.
void FrostTalent::Shatter(FrozenStatus& status) {
  const engine::GameObject* dying = status.Manager().enemy.get();
  if (!dying) return;
  pendingShatters_.push_back(dying->transform().position());
  // Within a running chain this death waits its turn; the chain ends within this call.
  if (shattering_) return;
  shattering_ = true;
  // The queue can grow during the loop. An index stays valid when the vector reallocates, where an
  // iterator would not, and ShatterAt takes its point by value for the same reason.
  for (size_t i = 0; i < pendingShatters_.size(); ++i) ShatterAt(pendingShatters_[i]);
  pendingShatters_.clear();
  shattering_ = false;
}

void FrostTalent::ShatterAt(engine::Vector3 p) {
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::Shatter, p, kShatterRadius);
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll({p.x, p.y}, kShatterRadius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [](engine::Collider2D& c) {
    engine::GameObject& go = c.gameObject();
    if (go.tag() != "Enemy") return;
    EnemyStats* stats = go.GetComponent<EnemyStats>();
    // Enemies already marked dead are passed over, so a chain does not freeze them again.
    if (stats && !stats->dead && stats->components && stats->components->status) {
      stats->components->status->BecomeFrozen(false);
    }
  });
}
