/*
 * Keeps the fire element's numbers and picked effects for a run and answers burns through static
 * queries. SetData makes the object current, loads its hit data and hooks the burn events; OnPick
 * then changes a number or subscribes a further handler. The burn events maintain enemiesOnFire,
 * and whether that list is empty decides the blaze modifier's amount. Watch the world burn reads
 * the same list after a delay, while living bomb starts from the dying enemy's position. Without a
 * current instance the queries fall back to neutral values.
 */
#include "game/skills/talents/FireTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FireStatus.h"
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
#include "game/skills/setbonus/SetBonusElements.h"

EMBER_REGISTER_COMPONENT(FireTalent, "FireTalent")

namespace {

const SkillData* LoadData(const char* path) { return TalentHitData::Load(path, "fire"); }

}  // namespace

void FireTalent::SetData() {
  type = SpellType::Fire;
  inst = this;
  modManager_ = PlayerStaticData::ModManager();
  blazeMod = Mod::Make(1.0f, "Fire Talent: Blaze", Mod::ModType::InGame);
  cauterizeMod = Mod::Make(1.0f, "Fire Talent: Cauterize", Mod::ModType::InGame);
  burnData = LoadData(kBurnData);
  wtwbData = LoadData(kWorldBurnData);

  // The burn hooks are this talent's alone: whatever an earlier run left goes.
  engine::Ref<FireTalent> self(this);
  // Clearing has to come before the subscriptions below, and SetData before any OnPick, whose
  // handlers would be lost here too.
  FireStatus::OnDeathAction.Clear();
  FireStatus::OnRemove.Clear();
  FireStatus::OnApply.Clear();
  // The events are static and can outlive this object, so handlers hold a Ref and do nothing once
  // it is gone.
  FireStatus::OnApply += [self](FireStatus& s, bool) {
    if (self) self->AddToFireList(s);
  };
  FireStatus::OnRemove += [self](FireStatus& s) {
    if (self) self->RemoveFromFireList(s);
  };

  HeroTalentCalls::FireTalent.AddExtraBurn.Set([self](int amount) {
    if (self) self->AddExtraBurn(amount);
  });
  HeroTalentCalls::FireTalent.AddBurnDamage.Set([self](float amount) {
    if (self) self->AddBurnDamage(amount);
  });
  HeroTalentCalls::FireTalent.SetAllBurn.Set([self] {
    if (self) self->SetAllBurn();
  });
}

void FireTalent::OnDestroy() {
  // If a newer talent has already taken inst, destroying the older one must leave inst and the
  // hero hooks alone.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::FireTalent = {};
}

void FireTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  engine::Ref<FireTalent> self(this);
  if (name == "blaze") {
    burnDamageMod += kBlazeBurnDamage;
    // UpdateBlaze keeps the amount current even before the pick, so picking blaze while something
    // burns registers 1.25 straight away.
    if (modManager_) modManager_->SetMod(blazeMod, ModManager::ModType::MoveSpeed);
  } else if (name == "cauterize") {
    // Changes the shared modifier in place, so whoever already holds it from GetCauterizeMod has
    // the new amount as well.
    cauterizeMod->SetAmount(kCauterizeDamage);
    AddExtraBurn(1);
  } else if (name == "flashfire") {
    flashfire = true;
  } else if (name == "watch the world burn") {
    FireStatus::OnApply += [self](FireStatus& s, bool isBurning) {
      if (self) self->WatchTheWorldBurn(s, isBurning);
    };
    // The arena's enemies are new: none of the level's burns carries over.
    TimeManager::OnEnterColosseum += [self] {
      if (!self) return;
      self->enemiesOnFire.clear();
      self->UpdateBlaze();
    };
  } else if (name == "living bomb") {
    FireStatus::OnDeathAction += [self](FireStatus& s) {
      if (self) self->LivingBomb(s);
    };
  }
}

float FireTalent::Flashfire() { return inst && inst->flashfire ? 2.0f : 1.0f; }
float FireTalent::GetBurnDamage() { return inst ? inst->burnDamageMod : 1.0f; }
bool FireTalent::GetAllBurn() { return inst && inst->allBurn; }

// Extra stacks are added before the factor and so are multiplied too: amount 3 with 1 extra and
// factor 2 gives 8.
int FireTalent::GetBurnAmount(int amount) {
  return (amount + (inst ? inst->extraBurn : 0)) * SetBonusFire::Armageddon();
}

// Integer division makes the loss grow in steps: 9 stacks lose 1, 10 lose 2, 35 lose 4. The added
// 1 lets small burns run out.
int FireTalent::GetBurnSpeed(int stacks) { return SetBonusFire::Pyromancer() ? 0 : stacks / 10 + 1; }

std::shared_ptr<Mod> FireTalent::GetCauterizeMod() {
  if (inst && inst->cauterizeMod) return inst->cauterizeMod;
  // Outside a run a burn weakens nobody: a fresh neutral modifier each time.
  return Mod::Make(1.0f, "Fire Talent: Cauterize", Mod::ModType::InGame);
}

const SkillData* FireTalent::BurnData() { return inst ? inst->burnData : LoadData(kBurnData); }
const SkillData* FireTalent::WtbwbData() { return inst ? inst->wtwbData : LoadData(kWorldBurnData); }

// A burn already listed is not added twice. The Ref is tied to the enemy object, so it reads as
// null once that enemy is destroyed, and such entries are dropped here first.
void FireTalent::AddToFireList(FireStatus& status) {
  std::erase_if(enemiesOnFire, [](const engine::Ref<FireStatus>& s) { return !s; });
  const bool listed = std::any_of(enemiesOnFire.begin(), enemiesOnFire.end(),
                                  [&](const engine::Ref<FireStatus>& s) { return s.get() == &status; });
  const engine::GameObject* enemy = status.Manager().enemy.get();
  if (!listed && enemy) enemiesOnFire.emplace_back(&status, *enemy);
  UpdateBlaze();
}

void FireTalent::RemoveFromFireList(FireStatus& status) {
  std::erase_if(enemiesOnFire, [&](const engine::Ref<FireStatus>& s) { return !s || s.get() == &status; });
  UpdateBlaze();
}

void FireTalent::UpdateBlaze() { blazeMod->SetAmount(enemiesOnFire.empty() ? 1.0f : kBlazeSpeed); }

void FireTalent::WatchTheWorldBurn(FireStatus&, bool isBurning) {
  // Only an application with the flag unset starts a countdown. Each one starts its own, so
  // several can be waiting at once.
  if (isBurning) return;
  StartCoroutine(WorldBurn());
}

engine::Routine FireTalent::WorldBurn() {
  engine::Ref<FireTalent> self(this);
  co_await TimeManager::WaitForInGameSeconds(kWorldBurnDelay);
  if (!self) co_return;
  // A copy: a world-burn hit may kill, and the dying burn leaves the list.
  const std::vector<engine::Ref<FireStatus>> burning = self->enemiesOnFire;
  for (const engine::Ref<FireStatus>& s : burning) {
    if (!self) co_return;
    // An earlier hit in this loop may have ended or destroyed a later burn, so each is checked
    // again just before its own 10% draw.
    if (!s || !s->IsBurning()) continue;
    if (engine::Random::value() < kWorldBurnChance) s->WatchTheWorldBurn(self->wtwbData);
  }
}

void FireTalent::LivingBomb(FireStatus& status) {
  const engine::GameObject* dying = status.Manager().enemy.get();
  if (!dying) return;
  const engine::Vector3 p = dying->transform().position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::FireExplosion, p, kLivingBombRadius);
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll({p.x, p.y}, kLivingBombRadius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [dying](engine::Collider2D& c) {
    engine::GameObject& go = c.gameObject();
    // The dying enemy's own collider can be in range, and it must not be set alight by its own
    // bomb.
    if (&go == dying || go.tag() != "Enemy") return;
    EnemyStats* stats = go.GetComponent<EnemyStats>();
    if (stats && stats->components && stats->components->status) stats->components->status->ApplyBurn(kLivingBombStacks);
  });
}
