/*
 * Turns each blessed-soul touch into work that is paid out over in-game time. SetData has to run
 * before any pick: it takes over inst, clears the shared soul events and hooks the heal queue;
 * OnPick then adds listeners to the touch event and steps to OnUpdate. Heal ticks, Sins stacks and
 * the Indulgence countdown are filled by touches and drained by Update, while Inquisition strikes
 * at once. Listeners capture a Ref and test it, because the event is static and can outlive the
 * talent. The static queries read inst and fall back to neutral values when it is empty.
 */
#include "game/skills/talents/HolyTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/talents/TalentHitData.h"
#include "game/skills/talents/TalentTemplates.h"

EMBER_REGISTER_COMPONENT(HolyTalent, "HolyTalent")
// Lysander's companion sets these for its run alone.
EMBER_RUN_RESET([] {
  HolyTalent::BlessedSoulCanCrit = false;
  HolyTalent::OnBlessedSoulHeal.Clear();
})

namespace {

const SkillData* LoadData(const char* path) { return TalentHitData::Load(path, "holy"); }

// A hit straight to every body with enemy health within `radius` of `at`: talent hits fire
// no spell events of their own. Calls `after` with each body and whether the hit killed.
template <typename After>
void HitAround(engine::Vector3 at, float radius, float damage, const SkillData* data, After after) {
  // The search is two-dimensional, so z is dropped. Colliders without IEnemyHealth are passed over
  // below.
  const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& c) {
    engine::GameObject& go = c.gameObject();
    auto* health = go.GetComponent<IEnemyHealth>();
    if (!health) return;
    SpellHitData hit(damage, go, data, false, true);
    after(go, health->TakeDamage(hit));
  });
}

}  // namespace

void HolyTalent::SetData() {
  type = SpellType::Holy;
  inst = this;
  modManager_ = PlayerStaticData::ModManager();
  soul = engine::Prefabs::Find(TalentTemplates::kBlessedSoul);
  blessedMod = Mod::Make(1.0f, "Blessed", Mod::ModType::InGame);
  sinsOfTheFallenMod = Mod::Make(1.0f, "Holy Talent: Sins of the Fallen", Mod::ModType::InGame);
  inquisitionData = LoadData("Skills/Data/Inquisition Hit");
  indulgenceData = LoadData("Skills/Data/Indulgence Hit");
  // The soul-touch list starts with this run's heal queue alone.
  engine::Ref<HolyTalent> self(this);
  // Clear drops every listener, so it has to come before the heal queue is hooked, and whoever
  // else listens to touches must subscribe after SetData. The same goes for the tick event and the
  // crit flag below: anything set earlier is lost.
  BlessedSoul::OnTriggerSoul.Clear();
  BlessedSoul::OnTriggerSoul += [self](engine::Vector3) {
    if (self) self->blessedSoulStacks += kSoulTicks;
  };
  OnBlessedSoulHeal.Clear();
  BlessedSoulCanCrit = false;
}

void HolyTalent::OnDestroy() {
  // inst may already point to a newer talent whose SetData took it over; clearing it then would
  // put that one's queries back to neutral.
  if (inst.get() == this) inst.reset();
}

void HolyTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  engine::Ref<HolyTalent> self(this);
  if (name == "blessed") {
    healingMod = kBlessedHealing;
    if (modManager_) modManager_->SetMod(blessedMod, ModManager::ModType::Damage);
  } else if (name == "atonement") {
    extraBlessChance = kAtonementChance;
    soulTickTimeMod = kAtonementTickTime;
  } else if (name == "sins of the fallen") {
    if (modManager_) {
      // One Mod object fills both slots, so the single SetAmount in SinsOfTheFallen changes damage
      // and move speed together.
      modManager_->SetMod(sinsOfTheFallenMod, ModManager::ModType::Damage);
      modManager_->SetMod(sinsOfTheFallenMod, ModManager::ModType::MoveSpeed);
    }
    OnUpdate.emplace_back([self] {
      if (self) self->SinsOfTheFallen();
    });
    BlessedSoul::OnTriggerSoul += [self](engine::Vector3) {
      if (self) self->sinsOfTheFallenStacks.push_back(kSinsSeconds);
    };
  } else if (name == "inquisition") {
    BlessedSoul::OnTriggerSoul += [self](engine::Vector3 at) {
      if (self) self->Inquisition(at);
    };
  } else if (name == "indulgence") {
    BlessedSoul::OnTriggerSoul += [self](engine::Vector3 at) {
      if (self) self->Indulgence(at);
    };
    OnUpdate.emplace_back([self] {
      if (self) self->IndulgenceCountdown();
    });
  }
}

float HolyTalent::BlessChance() { return BASE_BLESS_CHANCE + (inst ? inst->extraBlessChance : 0.0f); }
float HolyTalent::HealingMod() { return inst ? inst->healingMod : 1.0f; }

float HolyTalent::HealAmount() {
  const PlayerHealth* health = PlayerStaticData::PlayerHealth();
  // With "blessed" picked and a maximum-health multiplier of 1.5, a tick heals 1.0 x 1.3 x 1.5 =
  // 1.95. Inquisition's damage and Indulgence's shield are multiples of this result, so a change
  // here moves them too.
  return BASE_HEAL_AMOUNT * HealingMod() * (health ? health->GetMaxHealthMod(true) : 1.0f);
}

void HolyTalent::SpawnBlessedSoul(engine::Vector3 position) {
  const engine::Prefab* prefab = inst ? inst->soul : engine::Prefabs::Find(TalentTemplates::kBlessedSoul);
  if (prefab) engine::Instantiate(*prefab, position);
}

void HolyTalent::BlessedDamage() {
  if (!inst || !inst->isActiveAndEnabled()) return;
  // Without the stop, an older timer would reach its end and set the bonus back to 1.0 before the
  // new five seconds are over. It ends every coroutine of this component, so another routine added
  // here would be cut off by each heal request.
  inst->StopAllCoroutines();
  inst->StartCoroutine(inst->BlessedTimer());
}

engine::Routine HolyTalent::BlessedTimer() {
  engine::Ref<HolyTalent> self(this);
  blessedMod->SetAmount(kBlessedDamage);
  co_await TimeManager::WaitForInGameSeconds(kBlessedSeconds);
  if (self) self->blessedMod->SetAmount(1.0f);
}

void HolyTalent::Update() {
  BlessedSoulUpdate();
  for (size_t i = 0; i < OnUpdate.size(); ++i) OnUpdate[i]();
}

void HolyTalent::BlessedSoulUpdate() {
  if (blessedSoulStacks <= 0) return;
  // The timer moves only while ticks are queued, and a frame pays one tick at most. The first
  // falls due at 0.65; Atonement raises that threshold to 0.65 x 1.5 = 0.975.
  blessedSoulHealTimer += TimeManager::IN_GAME_DELTA_TIME();
  if (blessedSoulHealTimer < BASE_HEAL_SPEED * soulTickTimeMod) return;
  float f = 1.0f;
  bool crit = false;
  if (BlessedSoulCanCrit && ExtentionMethods::PercentCheck(NeutralManager::CritChance())) {
    f = NeutralManager::CritDamageMod();
    crit = true;
  }
  if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->Heal(f * HealAmount(), false, false, crit);
  // Down by a whole second, not by the threshold: the next tick comes one second later.
  blessedSoulHealTimer -= 1.0f;
  --blessedSoulStacks;
  // Raised after the decrement, so the last tick reports 0.
  OnBlessedSoulHeal(blessedSoulStacks);
}

void HolyTalent::SinsOfTheFallen() {
  if (sinsOfTheFallenStacks.empty()) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  // Walking backwards keeps the indices still to visit valid after an erase. Three stacks give
  // 1.15; on the frame the last one runs out the amount becomes 1.0, so the early return above
  // leaves no old bonus behind.
  for (size_t i = sinsOfTheFallenStacks.size(); i-- > 0;) {
    sinsOfTheFallenStacks[i] -= dt;
    if (sinsOfTheFallenStacks[i] <= 0.0f) sinsOfTheFallenStacks.erase(sinsOfTheFallenStacks.begin() + static_cast<long>(i));
  }
  sinsOfTheFallenMod->SetAmount(1.0f + kSinsStep * static_cast<float>(sinsOfTheFallenStacks.size()));
}

void HolyTalent::Inquisition(engine::Vector3 position) {
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::HolyExplosion, position, kInquisitionLook);
  HitAround(transform().position(), kInquisitionRadius, HealAmount() * kInquisitionHeals, inquisitionData,
            [](engine::GameObject&, bool) {});
}

void HolyTalent::Indulgence(engine::Vector3) {
  PlayerManager::GainShield(HealAmount() * kIndulgenceShieldHeals);
  // A further touch before the blast restarts the two seconds, so touches in quick succession
  // share one explosion.
  inIndulgenceTimer = true;
  indulgenceTimer = kIndulgenceDelay;
}

void HolyTalent::IndulgenceCountdown() {
  if (!inIndulgenceTimer) return;
  indulgenceTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (indulgenceTimer <= 0.0f) IndulgenceExplode();
}

void HolyTalent::IndulgenceExplode() {
  inIndulgenceTimer = false;
  const float s = PlayerManager::ConsumeShield();
  const PlayerHealth* health = PlayerStaticData::PlayerHealth();
  const float maxMod = health ? health->GetMaxHealthMod(true) : 1.0f;
  // The radius starts at 3 and grows with the consumed shield, which is also the damage: s = 40
  // and maxMod = 2 give (40 x 0.05 / 2 + 1) x 3 = 6. HealAmount already contains the health
  // multiplier, so dividing by it keeps extra maximum health from widening the blast.
  const float r = (s * 0.05f / maxMod + 1.0f) * 3.0f;
  const engine::Vector3 at = PlayerStaticData::Player() ? PlayerStaticData::Player()->position() : transform().position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::HolyExplosion, at, r);
  HitAround(at, r, s, indulgenceData, [at](engine::GameObject& go, bool killed) {
    if (killed) return;
    if (auto* knock = go.GetComponent<IKnockback>()) knock->Knockback(at, kIndulgenceKnockback, kIndulgenceKnockbackTime, true);
  });
}
