/*
 * Keeps the player's health and shield and runs what follows a change to them. A hit passes the
 * protection checks, then the shield, then ChangeHealth, which clamps, tells the listeners and
 * redraws the bars; TakeDamage then starts the flash, the short protection and, at zero health,
 * the death sequence. Timed parts are coroutines that talk to the rest through invis, respawnInvis
 * and health. Init must run before play, since health starts at 0.
 */
#include "game/run/player/PlayerHealth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/camera/InGameCameraManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/run/herokit/holy/HolyShield.h"
#include "game/skills/talents/HolyTalent.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "platform/Services.h"

void PlayerHealth::Awake() {
  if (!respawnMovement_) respawnMovement_ = Mod::Make(2.0f, "Respawn Movement", Mod::ModType::AlwaysMultiply);
}

float PlayerHealth::GetMaxHealthMod(bool includeStartHealthMod) const {
  float product = 1.0f;
  // With no named multipliers the product stays 1, so the maximum is the base times the start
  // multiplier.
  for (const auto& [id, value] : maxHealthMods) product *= value;
  return includeStartHealthMod ? product * startHealthMod : product;
}

float PlayerHealth::MaxHealth() const { return BASE_MAX_HEALTH * GetMaxHealthMod(true); }

float PlayerHealth::HealthPercentage() const {
  const float max = MaxHealth();
  // Measured against the uncapped maximum: with a cap of 0.5 the fraction stops at 0.5 even when
  // health is as high as it may go.
  return max > 0.0f ? health / max : 0.0f;
}

void PlayerHealth::ClampHealth() { health = engine::Mathf::Clamp(health, 0.0f, MaxHealth() * healthCapMod); }

void PlayerHealth::Init(float startMod) {
  startHealthMod = startMod;
  health = MaxHealth() * healthCapMod;
  UpdateHealthBar();
}

void PlayerHealth::SetMaxHealthMod(const std::string& id, float amount) {
  // Taken before the map changes, as the heal below is based on the old maximum. At 60 of 100
  // health, a new multiplier of 1.5 adds 50, giving 110 of 150. A new multiplier of 0.8 adds
  // nothing, and the clamp limits health to 80.
  const float before = MaxHealth();
  maxHealthMods[id] = amount;
  if (amount > 1.0f) health += (amount - 1.0f) * before;
  ClampHealth();
  UpdateHealthBar();
}

void PlayerHealth::SetHealthCapMod(float mod) {
  healthCapMod = mod;
  ClampHealth();
  // The healed flag is false here, even when the cap rises.
  OnHealthChange.Invoke(HealthPercentage(), false);
  if (healthBarParent && health < MaxHealth()) healthBarParent->SetActive(true);
  UpdateHealthBar();
}

bool PlayerHealth::TakeDamage(float amount) {
  // The checks stop at the first that holds, so the holy shield is not asked while either
  // protection flag is set.
  if (invis || respawnInvis || HolyShield::CanBlock() || EndscreenManager::IsGameOver()) return false;
  float a = NeutralManager::CriticalBlock() * amount;
  if (PlayerModManager* mods = PlayerStaticData::ModManager()) a *= mods->GetMod(ModManager::ModType::DamageTaken);
  if (InGameSettings::vibrations) {
    if (auto& haptics = platform::Services::Get().haptics) haptics->Pulse(platform::HapticStrength::Heavy);
  }
  ShieldDamage(a);
  // A fully absorbed hit skips ChangeHealth, so the bars are redrawn here to show the smaller
  // shield. The sound, flash, shake and protection below still follow.
  if (a != 0.0f) {
    ChangeHealth(-a, false);
  } else {
    UpdateHealthBar();
  }
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::OnPlayerHit);
  // An earlier flash still waiting would restore the health colour in the middle of the new one.
  // The new flash starts after the bars are redrawn, because that redraw also sets the vignette
  // colour.
  StopCoroutine(flash_);
  flash_ = StartCoroutine(VignetteFlash());
  InGameCameraManager::Shake(0.3f);
  StartCoroutine(Invulnerability());
  if (health <= 0.0f) {
    StartCoroutine(Death());
    return true;
  }
  return false;
}

void PlayerHealth::ShieldDamage(float& amount) {
  if (!(shield > 0.0f)) return;
  // The old shield is needed for the rest, since `shield` is overwritten first. Shield 30 against
  // a hit of 50 leaves shield 0 and amount 20; against a hit of 20 it leaves shield 10 and amount
  // 0.
  const float old = shield;
  shield = std::max(shield - amount, 0.0f);
  amount = std::max(amount - old, 0.0f);
}

void PlayerHealth::ChangeHealth(float amount, bool crit) {
  if (amount == 0.0f) return;
  // One bad number would leave health unreadable for the rest of the run.
  if (!std::isfinite(amount)) {
    engine::Debug::LogError("player health change ignored: not a number");
    return;
  }
  health = engine::Mathf::Clamp(health + amount, 0.0f, MaxHealth() * healthCapMod);
  OnHealthChange.Invoke(HealthPercentage(), amount > 0.0f);
  UpdateHealthBar();
  const engine::Color color = amount > 0.0f ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
  DamageTextSpawner::ShowDamageText(std::fabs(amount), transform().position(), color, crit ? 2.5f : 1.5f);
}

float PlayerHealth::Heal(float amount, bool percent, bool respawn, bool crit) {
  // Called ahead of the set-bonus check, so it also runs for a heal that is then blocked.
  HolyTalent::BlessedDamage();
  // A fraction of the uncapped maximum: 0.4 at a maximum of 150 asks for 60, and ChangeHealth then
  // applies the cap.
  if (percent) amount = MaxHealth() * amount;
  if (!respawn && SetBonusHoly::MasochistSetBonus()) return 0.0f;
  ChangeHealth(amount, crit);
  return amount;
}

void PlayerHealth::GainShield(float amount) {
  shield += amount;
  UpdateHealthBar();
}

float PlayerHealth::ConsumeShield() {
  const float held = shield;
  shield = 0.0f;
  UpdateHealthBar();
  return held;
}

void PlayerHealth::AddOnChangeHealthListener(std::function<void(float, bool)> listener) {
  OnHealthChange.Subscribe(std::move(listener));
  OnHealthChange.Invoke(HealthPercentage(), true);
}

engine::Color PlayerHealth::HealthColor() const {
  // 0 at full health and 1 at none. With the default colours, half health gives red 0.3 and alpha
  // 0.525.
  const float t = engine::Mathf::Clamp01(1.0f - HealthPercentage());
  const engine::Color& full = vignetteColors[0];
  const engine::Color& none = vignetteColors[2];
  // The engine's vignette reads its alpha as the strength at the screen edge, so the
  // strength blends with the colour instead of standing at full.
  return {full.r + t * (none.r - full.r), full.g + t * (none.g - full.g), full.b + t * (none.b - full.b),
          full.a + t * (none.a - full.a)};
}

void PlayerHealth::UpdateHealthBar() {
  const float max = MaxHealth();
  // Shown when health is below the uncapped maximum, so a cap under 1 keeps the bars visible even
  // at the cap.
  if (healthBarParent) healthBarParent->SetActive(health < max || shield > 0.0f);
  if (vignette) vignette->SetColor(HealthColor());
  if (healthBar) healthBar->SetSize({HealthPercentage() * kBarWidth, kBarHeight});
  // The shield is drawn on the scale of maximum health: 50 at a maximum of 100 fills half the
  // width. It is not clamped, so a shield above the maximum draws wider than the health bar.
  if (shieldBar) shieldBar->SetSize({max > 0.0f ? shield / max * kBarWidth : 0.0f, kBarHeight});
}

void PlayerHealth::StartRespawn() { StartCoroutine(RespawnSequence()); }

engine::Routine PlayerHealth::VignetteFlash() {
  if (vignette) vignette->SetColor(vignetteColors[1]);
  co_await engine::WaitForSeconds(kFlashSeconds);
  // The colour is worked out after the wait, so health changes during the flash are reflected.
  if (vignette) vignette->SetColor(HealthColor());
}

engine::Routine PlayerHealth::Invulnerability() {
  // While set, it also keeps TakeDamage from starting a second run of this coroutine.
  invis = true;
  co_await TimeManager::WaitForInGameSeconds(INVIS_DURATION);
  invis = false;
}

engine::Routine PlayerHealth::Death() {
  if (ArcaneTalent::FeignDeath()) {
    if (respawnAudio) respawnAudio->Play();
    // Goes straight to ChangeHealth, so the set bonus that blocks Heal does not apply. Returning
    // below skips the pause and the respawn screen.
    ChangeHealth(MaxHealth() * 0.5f, false);
    DamageTextSpawner::ShowStringText("FEIGN DEATH", transform().position(), engine::Color(1, 0, 1, 1), 1.0f);
    PlayerManager::Knockback();
    co_return;
  }
  if (deathAudio) deathAudio->Play();
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
  if (deathExplosion) deathExplosion->SetActive(true);
  TimeScaleManager::SetTimeScale(0.0f, "Dead");
  // Has to be a real-time wait: the time scale was just set to 0, and a scaled wait would not
  // finish.
  co_await engine::WaitForSecondsRealtime(kDeathDelay);
  RespawnScreen::Show();
}

engine::Routine PlayerHealth::RespawnSequence() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
  respawnInvis = true;
  if (deathExplosion) deathExplosion->SetActive(false);
  // Lifts the pause set by Death under the same "Dead" name. It must come before the scaled wait
  // below, which needs time to run.
  TimeScaleManager::SetTimeScale(1.0f, "Dead");
  PlayerModManager* mods = PlayerStaticData::ModManager();
  if (mods) mods->SetMod(respawnMovement_, ModManager::ModType::MoveSpeed);
  if (auto* col = PlayerStaticData::inst ? PlayerStaticData::inst->col.get() : nullptr) col->SetExcludeLayers(respawnLayer);
  SetSpriteTint(engine::Color(1, 1, 1, 0.5f));
  co_await engine::WaitForSeconds(kRespawnSeconds);
  respawnInvis = false;
  // The manager and the collider are looked up again because either may have gone during the wait.
  // The modifier is the same object that was set above, made once in Awake.
  if ((mods = PlayerStaticData::ModManager())) mods->RemoveMod(respawnMovement_, ModManager::ModType::MoveSpeed);
  if (auto* col = PlayerStaticData::inst ? PlayerStaticData::inst->col.get() : nullptr) col->SetExcludeLayers(0);
  SetSpriteTint(engine::Color::white());
}

void PlayerHealth::SetSpriteTint(engine::Color color) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor(color);
}
