/*
 * Runs Lysander's valor and the talents tied to it. Init turns three talent levels into event
 * listeners, modifiers and repeating routines; each level includes the ones below it. Blessed-soul
 * events raise valor and Update drains it, both through ChangeValor, which also redraws the bar
 * and, from valor level 4, switches the angel form on at full and off at empty. Hits, souls and a
 * timer can each fire a wave of light, all by way of WaveAtEnemy.
 */
#include "game/run/herokit/lysander/LysanderInGame.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/talents/HolyTalent.h"
#include "game/spells/missile/StraightMissile.h"
#include "game/spells/missile/WaveOfLightBase.h"

EMBER_REGISTER_COMPONENT(LysanderInGame, "LysanderInGame")

namespace {

using Kind = ModManager::ModType;
constexpr Kind kAngelKinds[] = {Kind::MoveSpeed, Kind::AttackSpeed, Kind::Damage};

// A missing or throwing skill is logged and swallowed, so the rest of Init still takes effect.
void Pick(const SpellSkill* skill, const char* what) {
  if (!skill) {
    engine::Debug::LogError(std::string("Lysander has no ") + what + " to take");
    return;
  }
  try {
    skill->PickSkill(false);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Lysander's ") + what + ": " + e.what());
  }
}

}  // namespace

LysanderInGame::LysanderInGame()
    : angelMod(Mod::Make(1.0f, "Lysander Angel", Mod::ModType::HeroTalent)),
      reveredEnduranceMod(Mod::Make(1.0f, "Lysander Revered Endurance", Mod::ModType::HeroTalent)) {}

void LysanderInGame::Awake() {
  if (!bar) return;
  // The full height has to be saved before the bar is collapsed; SetBar scales from it.
  barHeight = bar->sizeDelta().y;
  bar->SetSizeDelta({bar->sizeDelta().x, 0.0f});
}

void LysanderInGame::Init(int physicalLevel, int valor, int holyLevel) {
  // The listeners go into static lists that can outlive this controller. Those that use it capture
  // this Ref and test it first, so they do nothing once it is gone.
  engine::Ref<LysanderInGame> self(this);
  valorLevel = valor;
  HolyTalent::OnBlessedSoulHeal += [self](int stacks) {
    if (!self) return;
    self->ChangeValor(self->valorLevel >= 3 ? 2 : 1);
    self->UpdateBlessStatus(stacks);
  };
  NeutralManager::OnGetCritDamage.emplace_back([self](const SpellHitData*) {
    // Each point of valor adds 0.01 and each ontoMe stack 0.001: 50 valor and 10 stacks give 0.5 +
    // 0.01 = 0.51.
    return self ? static_cast<float>(self->currentValor) * 0.01f + self->ontoMeStacks * 0.001f : 0.0f;
  });
  BlessedSoul::OnTriggerSoul += [self](engine::Vector3) {
    if (self && self->soulOverBar) self->soulOverBar->SetActive(true);
  };

  if (physicalLevel >= 1) {
    SpellEventHandler::AddOnHitData(SpellType::Physical, [](SpellHitData& hit) { ExtentionMethods::ApplyBlessing(hit.stats.get()); });
  }
  if (physicalLevel >= 2) {
    SpellEventHandler::AddOnHitData(SpellType::Physical, [self](SpellHitData& hit) {
      if (self) self->DivineArsenal(hit);
    });
    StartCoroutine(DivineArsenalRoutine());
  }
  if (physicalLevel >= 3) {
    // Registered at a neutral 1; UpdateBlessStatus later changes the amount on this same object,
    // so armour follows the blessing without registering again.
    if (PlayerModManager* mods = PlayerStaticData::ModManager()) mods->SetMod(reveredEnduranceMod, Kind::Armour);
    if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->SetHealthCapMod(kHealthCap);
  }
  if (physicalLevel >= 4) Pick(arrowSkill, "arrow");

  if (valorLevel >= 1) {
    NeutralManager::OnGetCritChance.emplace_back([self](const SpellHitData*) {
      // The threshold is inclusive and read at each query, so the bonus comes and goes with the
      // current valor.
      return self && self->currentValor >= kCritChanceFrom ? kCritChance : 0.0f;
    });
  }
  if (valorLevel >= 2) {
    BlessedSoul::OnTriggerSoul += [self](engine::Vector3) {
      if (self) self->ChangeValor(1);
    };
    StartCoroutine(SoulRoutine());
  }

  if (holyLevel >= 1) HolyTalent::BlessedSoulCanCrit = true;
  if (holyLevel >= 2) {
    HolyTalent::OnBlessedSoulHeal += [self](int) {
      if (self) self->DeliverThem();
    };
    BlessedSoul::OnTriggerSoul += [self](engine::Vector3) {
      if (self) self->DeliverThem();
    };
  }
  if (holyLevel >= 3) {
    HolyTalent::OnBlessedSoulHeal += [self](int) {
      if (self) self->ontoMeStacks += 1.0f;
    };
  }
  if (holyLevel >= 4) StartCoroutine(FinalFormRoutine());

  // Either talent line can need the caster, so one call serves both. If it finds no player yet,
  // DivineArsenal and DeliverThem try again when they are triggered.
  if (holyLevel >= 2 || physicalLevel >= 2) InitializeWaveOfLight();
}

void LysanderInGame::InitializeWaveOfLight() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player || !waveOfLightSkill) return;
  engine::GameObject& go = player->gameObject();
  // An acquired Wave of Light is used as it is, and keeps casting on its own timer.
  if (auto* owned = dynamic_cast<WaveOfLightBase*>(go.GetComponent(waveOfLightSkill->script))) {
    waveOfLightBase = owned;
    return;
  }
  auto* caster = dynamic_cast<WaveOfLightBase*>(&go.AddComponent(waveOfLightSkill->script));
  if (!caster) {
    engine::Debug::LogError("Lysander's wave of light: '" + waveOfLightSkill->script + "' is no wave of light");
    return;
  }
  caster->Initialize(*waveOfLightSkill);
  // Set only on the caster added here, after Initialize; one the player already owned is left
  // untouched.
  caster->noUpdate = true;
  waveOfLightBase = caster;
}

void LysanderInGame::WaveAtEnemy() {
  engine::Ref<engine::GameObject> enemy;
  engine::Transform* player = PlayerStaticData::Player();
  // Without a caster, a player or an enemy in range the shot is simply dropped, not saved for
  // later.
  if (!waveOfLightBase || !player || !GlobalEntitiesManager::GetRandomEnemyInRange(enemy) || !enemy) return;
  waveOfLightBase->Spawn(MissileAim::At(player->position(), enemy->transform().position()), 0);
}

// Runs for each physical hit. The caster is secured before the roll, so a successful roll has
// something to fire with.
void LysanderInGame::DivineArsenal(SpellHitData&) {
  if (!waveOfLightBase) InitializeWaveOfLight();
  if (ExtentionMethods::PercentCheck(kArsenalChance)) WaveAtEnemy();
}

void LysanderInGame::DeliverThem() {
  if (!waveOfLightBase) InitializeWaveOfLight();
  WaveAtEnemy();
}

engine::Routine LysanderInGame::DivineArsenalRoutine() {
  for (;;) {
    co_await TimeManager::WaitForInGameSeconds(kArsenalGap);
    WaveAtEnemy();
  }
}

engine::Routine LysanderInGame::SoulRoutine() {
  for (;;) {
    co_await TimeManager::WaitForInGameSeconds(kSoulGap);
    engine::Transform* player = PlayerStaticData::Player();
    // The wait stands at the top of the loop, so skipping a turn without a player still suspends
    // and cannot spin.
    if (!player) continue;
    const engine::Vector2 d = NewMath::RandomDirectionNormalized(1.0f) * kSoulDistance;
    HolyTalent::SpawnBlessedSoul(player->position() + engine::Vector3{d.x, d.y, 0.0f});
  }
}

// Polls once a frame until the player carries the component named by the final upgrade's script,
// lets one more frame pass, then picks the upgrade. Without a final upgrade it ends at once.
engine::Routine LysanderInGame::FinalFormRoutine() {
  const FinalUpgradeSkill* final = waveOfLightSkill ? waveOfLightSkill->finalUpgrade.get() : nullptr;
  if (!final) co_return;
  for (;;) {
    engine::Transform* player = PlayerStaticData::Player();
    if (player && player->gameObject().GetComponent(final->script)) break;
    co_await engine::WaitForEndOfFrame();
  }
  co_await engine::WaitForEndOfFrame();
  try {
    final->PickSkill(false);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Lysander's final wave of light: ") + e.what());
  }
}

// Zero stacks end the blessing: the soul over the bar is hidden and armour returns to 1. The
// blessed flag also pauses the valor drain in Update.
void LysanderInGame::UpdateBlessStatus(int stacks) {
  blessed = stacks > 0;
  if (soulOverBar) soulOverBar->SetActive(blessed);
  reveredEnduranceMod->SetAmount(blessed ? kReveredArmour : 1.0f);
}

void LysanderInGame::ChangeValor(int amount) {
  // The unclamped sum decides the form, the clamped one is stored: 1 valor minus 2 gives -1, so 0
  // is kept and the angel form ends. Between the two limits the form stays as it is.
  const int s = currentValor + amount;
  currentValor = std::clamp(s, 0, kMaxValor);
  if (valorLevel >= 4) {
    if (isAngel && s <= 0) {
      ChangeAngelStatus(false);
    } else if (!isAngel && s >= kMaxValor) {
      ChangeAngelStatus(true);
    }
  }
  SetBar();
}

void LysanderInGame::SetBar() {
  if (!bar) return;
  // The cast makes the whole product a float; dividing the two integers first would leave the bar
  // empty until valor is full.
  bar->SetSizeDelta({bar->sizeDelta().x, barHeight * static_cast<float>(currentValor) / kMaxValor});
}

void LysanderInGame::Update() {
  // A blessing holds valor in place, but not in angel form, which has to burn down to end.
  if (blessed && !isAngel) return;
  removeValorTimer += TimeManager::IN_GAME_DELTA_TIME() * angelModAmount;
  if (removeValorTimer < kDecayTick) return;
  // Subtracting keeps the remainder for the next tick, so uneven frames don't slow the drain. With
  // angelModAmount at 2 the ticks come twice as fast.
  removeValorTimer -= kDecayTick;
  ChangeValor(angelModAmount >= kAngelMax ? -2 : -1);
}

void LysanderInGame::ChangeAngelStatus(bool angel) {
  isAngel = angel;
  if (PlayerAnimator* animator = PlayerStaticData::Animator()) {
    animator->SetAnimationController(angel ? flyingController : normalController, false);
  }
  if (barAnimator) barAnimator->Play(angel ? "Active" : "NotActive");
  // Reset on both changes: the next angel form starts from 1, and the ordinary drain returns to
  // its normal pace.
  angelModAmount = 1.0f;
  PlayerModManager* mods = PlayerStaticData::ModManager();
  if (angel) {
    angelMod->SetAmount(1.0f);
    if (mods) {
      // One modifier object is registered under all three kinds, so a single SetAmount in
      // AngelRoutine moves them together. Removal goes through the same array so that none is left
      // behind.
      for (Kind k : kAngelKinds) mods->SetMod(angelMod, k);
    }
    StartCoroutine(AngelRoutine());
  } else if (mods) {
    for (Kind k : kAngelKinds) mods->RemoveMod(angelMod, k);
  }
}

engine::Routine LysanderInGame::AngelRoutine() {
  StartCoroutine(AngelFlash());
  engine::Ref<LysanderInGame> self(this);
  while (self && self->isAngel) {
    self->angelModAmount += kAngelStep;
    // Only the bonus is capped. angelModAmount itself keeps growing, so valor drains ever faster
    // until ChangeValor ends the form and with it this loop.
    self->angelMod->SetAmount(std::clamp(self->angelModAmount, 1.0f, kAngelMax));
    co_await engine::WaitForSeconds(kAngelTick);
  }
}

engine::Routine LysanderInGame::AngelFlash() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) co_return;
  const engine::Vector3 at = player->position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::HolyExplosion, at, kFlashSize);
  // The particle needs no template, so it still shows when there is no flash to instantiate.
  if (!onAngelBlixt) co_return;
  engine::Ref<engine::GameObject> flash(&engine::Instantiate(*onAngelBlixt, at, 0.0f, PlayerStaticData::Pools()));
  co_await engine::WaitForSeconds(kFlashHold);
  // t grows by 2 per second, so the fade takes half a second: after 0.25 seconds alpha is 0.5. The
  // loop also ends if something else destroys the flash first.
  for (float t = 0.0f; flash; t += 2.0f * engine::Time::deltaTime()) {
    if (t >= 1.0f) {
      engine::Destroy(*flash);
      co_return;
    }
    if (auto* sr = flash->GetComponent<engine::SpriteRenderer>()) {
      engine::Color c = sr->color();
      c.a = 1.0f - t;
      sr->SetColor(c);
    }
    co_await engine::WaitForEndOfFrame();
  }
}
