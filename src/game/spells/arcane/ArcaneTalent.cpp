/*
 * Marks enemies hit by arcane spells with stacks and lets the picked talents and Brasse's switches
 * react through the static listener lists of ArcaneStackStatus. SetData has to run first: it makes
 * the mods, empties those lists and hooks the hit event, after which OnPick and SetBrasseTalents
 * add listeners and register mods. Siphon power keeps a list of marked enemies and overcharge
 * keeps a counter, both fed by OnApplyStacks. Overcharge and hybris run as coroutines timed in
 * in-game seconds. The effect factor and Brasse's two flags are static, so spells can read them
 * without holding the talent.
 */
#include "game/spells/arcane/ArcaneTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ArcaneStackStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"

EMBER_REGISTER_COMPONENT(ArcaneTalent, "ArcaneTalent")
EMBER_RUN_RESET(ArcaneTalent::ResetStatics)

namespace {

using Kind = ModManager::ModType;

// Does nothing when there is no mod manager. Unregister must be given the same mod and kind to
// undo it.
void Register(const std::shared_ptr<Mod>& mod, Kind kind) {
  if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->SetMod(mod, kind);
}

void Unregister(const std::shared_ptr<Mod>& mod, Kind kind) {
  if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->RemoveMod(mod, kind);
}

// The burst's look on the hero: a violet aura at its feet and runes rising around it.
void DressOvercharge(engine::GameObject& effect) {
  const engine::Color violet{0.69f, 0.44f, 1.0f, 1.0f};
  auto& aura = effect.AddComponent<engine::SpriteRenderer>();
  aura.SetSprite("Spells/OverchargeAura");
  aura.SetSortingLayerName("units");
  aura.SetSortingOrder(-1);
  auto& runes = engine::GameObject::Create("Runes", &effect.transform());
  auto& ps = runes.AddComponent<engine::ParticleSystem>();
  ps.main.startLifetime = {0.5f, 0.9f};
  ps.main.startSpeed = {0.5f, 1.1f};
  ps.main.startSize = {0.14f, 0.24f};
  ps.main.startColor = engine::Gradient(violet);
  // World space keeps the risen runes where they appeared when the hero walks on.
  ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
  // Never the limit at these settings: 24 runes a second living at most 0.9 s make about 22 alive
  // at once.
  ps.main.maxParticles = 48;
  ps.emission.rateOverTime = 24.0f;
  ps.shape.shape = engine::ParticleShape::Circle;
  ps.shape.radius = 0.7f;
  ps.looks.colorOverLifetime = engine::Gradient(engine::Color::white(), engine::Color::white().WithAlpha(0.0f));
  ps.looks.sprite = "Effects/Particles/Rune";
  ps.SetSortingLayerName("över units");
}

}  // namespace

// These statics outlive the talent object, so without the reset amplify or an unspent revival
// would carry over. `inst` is left to OnDestroy.
void ArcaneTalent::ResetStatics() {
  effectMod = 1.0f;
  dangerousGame = false;
  feignDeath = false;
}

void ArcaneTalent::SetData() {
  type = SpellType::Arcane;
  inst = this;
  temporalWarp = Mod::Make(1.3f, "Temporal Warp", Mod::ModType::InGame);
  siphonPower = Mod::Make(1.0f, "Arcane Talent: Siphon Power", Mod::ModType::InGame);
  glassCanonDamage = Mod::Make(1.5f, "Arcane Talent: Glass Canon", Mod::ModType::InGame);
  overchargeMod = Mod::Make(2.0f, "Arcane Talent: Overcharge", Mod::ModType::InGame);
  hybrisMod = Mod::Make(1.0f, "Arcane Hybris", Mod::ModType::HeroTalent);
  // The lists are static too. Emptying them drops listeners added for an earlier talent, and also
  // any added before this call, so picks and Brasse's switches must come later.
  ArcaneStackStatus::OnRemoveStacks.Clear();
  ArcaneStackStatus::OnApplyStacks.Clear();
  ArcaneStackStatus::OnCreate.Clear();
  // Every arcane hit that leaves its enemy alive marks it.
  SpellEventHandler::AddOnHitAfterData(SpellType::Arcane, [](SpellHitData& hit) {
    EnemyStats* stats = hit.stats.get();
    // Targets without stats, components or a status manager are skipped and get no stack.
    if (!stats || !stats->components || !stats->components->status) return;
    stats->components->status->ApplyArcaneStack();
  });
  HeroTalentCalls::ArcaneTalent.SetBrasseTalents.Set(
      [](bool aimLower, bool dangerous, bool arcaneWeakness, bool redCard, bool feign, bool withHybris) {
        SetBrasseTalents(aimLower, dangerous, arcaneWeakness, redCard, feign, withHybris);
      });
}

void ArcaneTalent::OnDestroy() {
  // If a newer talent has already taken over `inst`, this one must leave both the reference and
  // the Brasse hook alone.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::ArcaneTalent.SetBrasseTalents.Clear();
}

float ArcaneTalent::GetDamage() { return SetBonusArcane::AlchemistDamageMod(); }

void ArcaneTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char may hold. A name that matches no branch below has no effect.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  engine::Ref<ArcaneTalent> self(this);
  if (name == "amplify") {
    // Assigned rather than multiplied, so picking it again stays at 1.5.
    effectMod = kAmplify;
  } else if (name == "temporal warp") {
    // One mod object serves both kinds, so changing its amount would move attack speed and damage
    // taken together.
    Register(temporalWarp, Kind::AttackSpeed);
    Register(temporalWarp, Kind::DamageTaken);
  } else if (name == "siphon power") {
    // The listeners hold a Ref and test it, because the static lists can outlive this talent.
    // Enemies already marked before the pick are counted once they receive another stack.
    ArcaneStackStatus::OnApplyStacks += [self](ArcaneStackStatus& s) {
      if (self) self->AddToArcaneList(s);
    };
    ArcaneStackStatus::OnRemoveStacks += [self](ArcaneStackStatus& s) {
      if (self) self->RemoveFromArcaneList(s);
    };
    // Registered once at 1.0; UpdateArcaneMod then changes the amount on this same shared object.
    Register(siphonPower, Kind::Damage);
  } else if (name == "glass canon") {
    Register(glassCanonDamage, Kind::Damage);
    PlayerManager::SetMaxHealth("Glass Canon", 0.5f);
  } else if (name == "overcharge") {
    ArcaneStackStatus::OnApplyStacks += [self](ArcaneStackStatus& s) {
      if (self) self->UpdateOvercharge(s);
    };
  }
}

void ArcaneTalent::AddToArcaneList(const ArcaneStackStatus& enemy) {
  // OnApplyStacks can report the same enemy repeatedly, but siphon power counts enemies, not
  // stacks, so a duplicate is ignored.
  if (std::find(arcanedEnemies.begin(), arcanedEnemies.end(), &enemy) != arcanedEnemies.end()) return;
  arcanedEnemies.push_back(&enemy);
  UpdateArcaneMod();
}

void ArcaneTalent::RemoveFromArcaneList(const ArcaneStackStatus& enemy) {
  // Erasing an enemy that is not listed changes nothing, so the call is harmless for enemies
  // marked before the pick.
  std::erase(arcanedEnemies, &enemy);
  UpdateArcaneMod();
}

void ArcaneTalent::UpdateArcaneMod() {
  // One percent per marked enemy, capped at double: 30 enemies give 1.3, and 100 or more give 2.0.
  siphonPower->SetAmount(std::clamp(1.0f + 0.01f * static_cast<float>(arcanedEnemies.size()), 1.0f, 2.0f));
}

void ArcaneTalent::UpdateOvercharge(ArcaneStackStatus&) {
  // Stacks applied during a burst are not counted, so the next burst needs 250 fresh ones after
  // this one ends.
  if (inOvercharge) return;
  if (++overchargeStacks < kOverchargeStacks) return;
  overchargeStacks = 0;
  StartCoroutine(Overcharge());
}

engine::Routine ArcaneTalent::Overcharge() {
  inOvercharge = true;
  // The burst's mark rides on the player.
  engine::Transform* player = PlayerStaticData::Player();
  engine::GameObject& effect = engine::GameObject::Create("Overcharge", player);
  if (player) effect.transform().SetPosition(player->position());
  DressOvercharge(effect);
  overchargeEffect = &effect;
  // The x2 mod goes in under three kinds, and the loop after the wait must name the same three or
  // a bonus would stay on.
  for (Kind k : {Kind::Damage, Kind::AttackSpeed, Kind::MoveSpeed}) Register(overchargeMod, k);
  co_await TimeManager::WaitForInGameSeconds(kOverchargeTime);
  inOvercharge = false;
  // The effect hangs under the player and may already have been destroyed with it, hence the
  // check.
  if (overchargeEffect) engine::Destroy(overchargeEffect);
  overchargeEffect.reset();
  for (Kind k : {Kind::Damage, Kind::AttackSpeed, Kind::MoveSpeed}) Unregister(overchargeMod, k);
}

bool ArcaneTalent::FeignDeath() {
  // Asking spends the revival: the first call returns true and later ones false until it is
  // granted again. Call it only when the revival will be used.
  if (!feignDeath) return false;
  feignDeath = false;
  return true;
}

bool ArcaneTalent::GetDangerousGame(engine::Vector3 position, float& mod) {
  mod = 1.0f;
  if (!dangerousGame) return false;
  const engine::Vector3 from = inst ? inst->transform().position() : engine::Vector3{};
  const float d = (position - from).magnitude();
  // Full bonus up to distance 1, then 0.1 less per unit: distance 3 gives 1.5 - 0.2 = 1.3, and
  // from 6 on it is 1.0. The clamp also stops distance 0 from giving 1.6. Without a talent the
  // distance is measured from the world origin.
  mod = std::clamp(1.5f - 0.1f * (d - 1.0f), 1.0f, 1.5f);
  return true;
}

void ArcaneTalent::SetBrasseTalents(bool aimLower, bool dangerous, bool arcaneWeakness, bool redCard, bool feign,
                                    bool withHybris) {
  // The flags are overwritten but the listeners below are appended, so a second call without
  // SetData in between would make each effect run twice per event.
  dangerousGame = dangerous;
  if (aimLower) ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  if (arcaneWeakness) {
    ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.UpdateArcaneWeakness(); };
    ArcaneStackStatus::OnCreate += [](ArcaneStackStatus& s) { s.ArcaneWeakness(); };
  }
  if (redCard) ArcaneStackStatus::OnCreate += [](ArcaneStackStatus& s) { s.RedCard(); };
  feignDeath = feign;
  // Only hybris needs a live talent; the switches above work through statics alone.
  if (!withHybris || !inst) return;
  inst->hybris = true;
  // Which stat it lifts is ours to choose: damage, so the hero talent does something.
  Register(inst->hybrisMod, Kind::Damage);
  inst->StartCoroutine(inst->Hybris());
  if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) {
    engine::Ref<ArcaneTalent> self(inst.get());
    health->AddOnChangeHealthListener([self](float percent, bool heal) {
      if (self) self->OnChangeHealthHyris(percent, heal);
    });
  }
}

engine::Routine ArcaneTalent::Hybris() {
  for (;;) {
    while (hybris) co_await engine::NextFrame();
    // Reached once OnChangeHealthHyris clears the flag. Ten in-game seconds are then counted down
    // frame by frame before the bonus is set to 1.5 and the flag raised again.
    for (float left = HYBRIS_TIME; left > 0.0f; left -= TimeManager::IN_GAME_DELTA_TIME()) {
      co_await engine::NextFrame();
    }
    hybrisMod->SetAmount(kHybrisMod);
    hybris = true;
  }
}

void ArcaneTalent::OnChangeHealthHyris(float, bool heal) {
  // Healing keeps the bonus. Any other health change drops it to 1.0 at once, whatever the size,
  // and releases the wait in Hybris.
  if (heal) return;
  hybris = false;
  hybrisMod->SetAmount(1.0f);
}
