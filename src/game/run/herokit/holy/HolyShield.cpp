/*
 * Cycles a shield between up and recharging. While it is up, Update builds modAmount, which drives
 * the move speed and damage modifiers. CanBlock breaks it through the shared inst; Disable turns
 * the built-up amount into the attack-speed burst and the optional heal and blast, then Recharge
 * resets the modifiers in stages and raises the shield again. Init must run once to start the
 * cycle.
 */
#include "game/run/herokit/holy/HolyShield.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/HolyTalent.h"

EMBER_REGISTER_COMPONENT(HolyShield, "HolyShield")
// An earlier run's shield never blocks for another hero.
EMBER_RUN_RESET([] { HolyShield::inst.reset(); })

HolyShield::HolyShield()
    : damage(Mod::Make(1.0f, "Holy Shield", Mod::ModType::InGame)),
      moveSpeed(Mod::Make(1.0f, "Holy Shield", Mod::ModType::InGame)),
      attackSpeed(Mod::Make(1.0f, "Holy Shield", Mod::ModType::InGame)) {}

void HolyShield::Awake() {
  inst = this;
  sr = GetComponent<engine::SpriteRenderer>();
  audioSource = GetComponent<engine::AudioSource>();
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void HolyShield::OnDestroy() {
  // A shield that has been replaced must not clear the reference to its successor.
  if (inst.get() == this) inst.reset();
}

void HolyShield::Init(bool withHeal, bool withDamage, bool withAttackSpeed) {
  active = true;
  heal = withHeal;
  PlayerModManager* mods = PlayerStaticData::ModManager();
  // Without a modifier manager the shield still blocks, heals and blasts; only the player's
  // modifiers are missing.
  if (!mods) return;
  if (withDamage) {
    mods->SetMod(damage, ModManager::ModType::Damage);
    mods->SetMod(moveSpeed, ModManager::ModType::MoveSpeed);
  }
  if (withAttackSpeed) mods->SetMod(attackSpeed, ModManager::ModType::AttackSpeed);
}

void HolyShield::Update() {
  if (!active) return;
  modAmount += TimeManager::IN_GAME_DELTA_TIME() / kRampSeconds;
  // Set even when unregistered: the amounts are the shield's state, the options only expose them.
  moveSpeed->SetAmount(1.0f / (2.0f * modAmount + 1.0f));
  // After 60 seconds up, modAmount is 0.5: move speed is 1 / 2 = 0.5 and damage 1.5. Damage stops
  // at 3 after 240 seconds, while move speed keeps falling.
  damage->SetAmount(std::clamp(1.0f + modAmount, 1.0f, kMaxDamage));
}

// Asking has an effect: a true answer has already broken the shield, so call it once per hit.
bool HolyShield::CanBlock() {
  if (!inst || !inst->active) return false;
  inst->Disable();
  return true;
}

void HolyShield::Disable() {
  Play(onBreak);
  active = false;
  StartCoroutine(Recharge());
  if (sr) sr->SetEnabled(false);
  float healed = 0.0f;
  // The blast deals what the break healed: without the heal option, or while healing is
  // blocked, there is nothing to deal, and no hits of 0 are made.
  if (heal) healed = PlayerManager::HealPercent(HolyTalent::HealingMod() * kHealShare);
  if (healed > 0.0f) Blast(healed);
  moveSpeed->SetAmount(1.0f);
  // Must come before modAmount is cleared: 0.5 gives 1 + 3 * 0.5 = 2.5. The damage modifier is
  // left as it is, for Recharge to reset later.
  attackSpeed->SetAmount(1.0f + 3.0f * modAmount);
  modAmount = 0.0f;
}

void HolyShield::Blast(float amount) {
  const engine::Vector3 at = transform().position();
  const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& c) {
    engine::GameObject& go = c.gameObject();
    auto* health = go.GetComponent<IEnemyHealth>();
    if (!health) return;
    SpellHitData hit(amount, go, skillData, transform(), true, true);
    health->TakeDamage(hit);
  });
}

void HolyShield::Enable() {
  Play(onSpawn);
  if (sr) sr->SetEnabled(true);
  active = true;
}

// The waits are parts of one cooldown: 1, then 4, then 5 seconds make the default 10. A changed
// cooldown has to stay above kBurstTime for the last wait to be positive.
engine::Routine HolyShield::Recharge() {
  co_await TimeManager::WaitForInGameSeconds(kDamageHold);
  damage->SetAmount(1.0f);
  co_await TimeManager::WaitForInGameSeconds(kBurstTime - kDamageHold);
  attackSpeed->SetAmount(1.0f);
  co_await TimeManager::WaitForInGameSeconds(cooldown - kBurstTime);
  Enable();
}

void HolyShield::Play(const char* clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip);
}
