/*
 * Checks how hits, shield, heals, maximum health and death change the player's health, and the
 * feedback they give on screen, in sound and in vibration. Hits go through the static
 * PlayerManager facade, as they would from enemies, and the results are read from the PlayerHealth
 * component. A hit starts a short protection that swallows further hits, so tests that need two
 * hits call PastProtection between them. The death test follows the longest path: pause, respawn
 * screen, continue panel, protected return, and a second death that ends the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/mods/Mod.h"
#include "platform/fakes/FakeDevice.h"
#include "RunFixture.h"

namespace {

using Kind = ModManager::ModType;
using SFX = InGameAudioManager::SFX;

class Run_PlayerHealth : public run_testing::PlayerTest {
 protected:
  // Sets the total of a kind that has no other modifiers, since an AlwaysMultiply amount
  // multiplies what is there. Calls for the same kind therefore stack.
  std::shared_ptr<Mod> SetTotal(Kind kind, float amount) {
    auto mod = Mod::Make(amount, "test", Mod::ModType::AlwaysMultiply);
    held_.push_back(mod);
    mods->SetMod(mod, kind);
    return mod;
  }
  // Steps past the 0.2 in-game seconds of protection after a hit.
  void PastProtection() { StepSeconds(0.25); }

 private:
  // Keeps the modifiers referenced for the whole test, as callers mostly drop the pointer they get
  // back.
  std::vector<std::shared_ptr<Mod>> held_;
};

TEST_F(Run_PlayerHealth, FacadeHitsScaleByDamageTakenTwiceAndArmourOnce) {
  ASSERT_FLOAT_EQ(health->health, 100.0f);
  SetTotal(Kind::DamageTaken, 1.5f);
  EXPECT_FALSE(PlayerManager::TakeDamageStatic(10.0f));
  // The DamageTaken total counts twice: 10 x 1.5 x 1.5 = 22.5, leaving 77.5.
  EXPECT_FLOAT_EQ(health->health, 100.0f - 22.5f);
  PastProtection();
  SetTotal(Kind::Armour, 2.0f);
  PlayerManager::TakeDamageStatic(10.0f);
  // Armour divides just once: 10 x 1.5 / 2 x 1.5 = 11.25, leaving 66.25.
  EXPECT_FLOAT_EQ(health->health, 77.5f - 10.0f * 1.5f / 2.0f * 1.5f);
  auto texts = FreshTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text->text, "11");  // 11.25 rounded
  EXPECT_EQ(texts[0]->color, engine::Color32(255, 0, 0, 255));
}

TEST_F(Run_PlayerHealth, AHitTheShieldTakesWholeStillFlashesShakesAndProtects) {
  PlayerManager::GainShield(30.0f);
  // Counted before the hit, so that the check below sees only what the hit itself adds.
  const int texts = DamageTextSpawner::ActiveCount();
  EXPECT_FALSE(PlayerManager::TakeDamageStatic(20.0f));
  EXPECT_FLOAT_EQ(health->health, 100.0f);
  EXPECT_FLOAT_EQ(health->shield, 10.0f);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), texts) << "no number for a hit the shield took";
  EXPECT_EQ(vignette->color(), health->vignetteColors[1]);
  EXPECT_TRUE(InGameCameraManager::inst->Punching());
  EXPECT_EQ(fakes.haptics->pulses, (std::vector<platform::HapticStrength>{platform::HapticStrength::Heavy}));
  EXPECT_TRUE(Sounding(SFX::OnPlayerHit));
  EXPECT_NEAR(health->shieldBar->size().x, 10.0f / 100.0f * PlayerHealth::kBarWidth, 1e-5f);
  EXPECT_TRUE(health->invis);

  // Hits during the protection are ignored; the flash fades back to the health colour.
  EXPECT_FALSE(PlayerManager::TakeDamageStatic(50.0f));
  EXPECT_FLOAT_EQ(health->shield, 10.0f);
  PastProtection();
  EXPECT_FALSE(health->invis);
  EXPECT_EQ(vignette->color(), health->HealthColor());

  // A hit through the shield costs the rest.
  PlayerManager::TakeDamageStatic(25.0f);
  EXPECT_FLOAT_EQ(health->shield, 0.0f);
  // The shield had 10 left, so 15 of the 25 go through: 100 - 15 = 85.
  EXPECT_FLOAT_EQ(health->health, 85.0f);
  EXPECT_FLOAT_EQ(PlayerManager::ConsumeShield(), 0.0f);
}

TEST_F(Run_PlayerHealth, NoVibrationWhenTheSettingIsOff) {
  InGameSettings::vibrations = false;
  PlayerManager::TakeDamageStatic(5.0f);
  EXPECT_TRUE(fakes.haptics->pulses.empty());
}

TEST_F(Run_PlayerHealth, HitsOnceTheRunIsOverChangeNothing) {
  // The run is ended first; the 500 that follows would otherwise kill the player outright.
  EndscreenManager::OnGameEnd(true);
  EXPECT_FALSE(PlayerManager::TakeDamageStatic(500.0f));
  EXPECT_FLOAT_EQ(health->health, 100.0f);
  EXPECT_FALSE(Sounding(SFX::OnPlayerHit));
  EXPECT_FALSE(InGameCameraManager::inst->Punching());
  EXPECT_FALSE(health->invis);
}

TEST_F(Run_PlayerHealth, NamedMaximumHealthMultipliers) {
  struct Case {
    const char* name;
    float startHealth;
    const char* id;
    float amount;
    float max;
    float health;
  };
  // The base maximum is 100. Glass Canon cuts it to 50 and health is cut down with it. Inspire
  // raises it to 125 and adds (1.25 - 1) x 100 = 25 health, so a player at 40 ends at 65.
  const Case cases[] = {
      {"glass canon at full health: max halves, no heal", 100, "Glass Canon", 0.5f, 50, 50},
      {"inspire adds (amount - 1) x the old maximum", 100, "Inspire", 1.25f, 125, 125},
      {"inspire on a hurt player", 40, "Inspire", 1.25f, 125, 65},
  };
  for (const Case& c : cases) {
    // Both names are taken out of the map, so each case starts from a maximum of 100 and not from
    // what the case before it left.
    health->maxHealthMods.erase("Glass Canon");
    health->maxHealthMods.erase("Inspire");
    health->health = c.startHealth;
    PlayerManager::SetMaxHealth(c.id, c.amount);
    EXPECT_FLOAT_EQ(health->MaxHealth(), c.max) << c.name;
    EXPECT_FLOAT_EQ(health->health, c.health) << c.name;
  }
  // Setting a multiplier that exists replaces it; the rise is counted from the old maximum.
  health->health = 125;
  PlayerManager::SetMaxHealth("Inspire", 1.5f);
  // The 1.5 takes the place of the 1.25 left by the last case: 100 x 1.5 = 150, where stacking
  // them would give 187.5.
  EXPECT_FLOAT_EQ(health->MaxHealth(), 150.0f);
  EXPECT_FLOAT_EQ(health->health, 150.0f);
  EXPECT_FLOAT_EQ(health->GetMaxHealthMod(false), 1.5f);
}

TEST_F(Run_PlayerHealth, HealsStayUnderTheCap) {
  // A cap of 0.5 cuts health from 100 to 50 at once, and later heals stop there.
  health->SetHealthCapMod(0.5f);
  EXPECT_FLOAT_EQ(health->health, 50.0f);
  EXPECT_TRUE(health->healthBarParent->activeSelf());
  // The return value is the amount asked for, even though health is already at the cap and does
  // not rise.
  EXPECT_FLOAT_EQ(PlayerManager::Heal(30.0f), 30.0f);
  EXPECT_FLOAT_EQ(health->health, 50.0f);
  health->health = 20.0f;
  // The percentage is taken of the maximum of 100, not of the capped 50, which would give 5.
  EXPECT_FLOAT_EQ(PlayerManager::HealPercent(0.1f), 10.0f);
  EXPECT_FLOAT_EQ(health->health, 30.0f);
  auto texts = FreshTexts();
  ASSERT_FALSE(texts.empty());
  for (const DamageText* t : texts) {
    EXPECT_EQ(t->color, engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(t->transform().localScale().x, 1.5f);
  }
}

TEST_F(Run_PlayerHealth, AddingAListenerTellsEveryListener) {
  std::vector<std::pair<int, float>> heard;
  health->AddOnChangeHealthListener([&](float f, bool healed) { heard.push_back({1, f}); });
  // Writing the field directly tells no listener. The new value is heard only when the second
  // listener is added, and then by both, the older one first.
  health->health = 50.0f;
  health->AddOnChangeHealthListener([&](float f, bool healed) { heard.push_back({2, f}); });
  const std::vector<std::pair<int, float>> expected{{1, 1.0f}, {1, 0.5f}, {2, 0.5f}};
  EXPECT_EQ(heard, expected);
}

TEST_F(Run_PlayerHealth, TheVignetteBlendsFromFullToNoHealth) {
  health->health = 50.0f;
  health->UpdateHealthBar();
  // Colour 0 is full health and colour 2 is no health, so at 50 of 100 each channel lies halfway
  // between them.
  const engine::Color a = health->vignetteColors[0], b = health->vignetteColors[2];
  const engine::Color expected{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
  EXPECT_NEAR(vignette->color().r, expected.r, 1e-5f);
  EXPECT_NEAR(vignette->color().a, expected.a, 1e-5f);
  EXPECT_NEAR(health->healthBar->size().x, 0.5f * PlayerHealth::kBarWidth, 1e-5f);
}

TEST_F(Run_PlayerHealth, DeathPausesThenTheOneRespawnBringsThePlayerBack) {
  // These pointers stay valid through death and respawn, because the player is hidden and not
  // destroyed.
  auto* sprite = player->GetComponent<engine::SpriteRenderer>();
  auto* collider = player->GetComponent<engine::Collider2D>();
  EXPECT_TRUE(PlayerManager::TakeDamageStatic(150.0f));
  EXPECT_FLOAT_EQ(health->health, 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "paused under \"Dead\"";
  EXPECT_FALSE(sprite->enabled());
  EXPECT_TRUE(health->deathExplosion->activeSelf());

  StepSeconds(0.75);
  EXPECT_FALSE(RespawnScreen::inst->adRespawn) << "the screen comes after 0.8 real seconds";
  // Brings the wait to 0.85 seconds, past the 0.8 at which the screen opens. The wait runs in real
  // time, as game time stands still here.
  StepSeconds(0.1);
  ASSERT_TRUE(RespawnScreen::inst->IsShowing());
  EXPECT_FALSE(RespawnScreen::inst->adRespawn) << "the respawn waits for the player";
  // Accepting the offer only opens the continue panel; the player returns, and time runs again,
  // with the separate Respawn call.
  RespawnScreen::inst->UseRespawn();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still paused on the continue panel";
  RespawnScreen::inst->Respawn();
  EXPECT_TRUE(RespawnScreen::inst->adRespawn);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(health->health, 50.0f);
  EXPECT_TRUE(health->respawnInvis);
  EXPECT_TRUE(sprite->enabled());
  EXPECT_FALSE(health->deathExplosion->activeSelf());
  // While protected, the player moves at double speed, is half transparent and passes through the
  // layers in RespawnLayer; all three must be undone when the protection ends.
  EXPECT_FLOAT_EQ(mods->GetMod(Kind::MoveSpeed), 2.0f);
  EXPECT_EQ(collider->excludeLayers(), RunLayers::RespawnLayer);
  EXPECT_EQ(sprite->color().a, 0.5f);
  EXPECT_FALSE(PlayerManager::TakeDamageStatic(10.0f)) << "protected after the respawn";

  StepSeconds(4.05);
  EXPECT_FALSE(health->respawnInvis);
  EXPECT_FLOAT_EQ(mods->GetMod(Kind::MoveSpeed), 1.0f);
  EXPECT_EQ(collider->excludeLayers(), 0);
  EXPECT_EQ(sprite->color(), engine::Color::white());

  // The second death ends the run as a loss.
  EXPECT_TRUE(PlayerManager::TakeDamageStatic(100.0f));
  StepSeconds(0.85);
  EXPECT_FALSE(RespawnScreen::inst->IsShowing()) << "no second offer";
  ASSERT_TRUE(EndscreenManager::IsGameOver());
  EXPECT_FALSE(EndscreenManager::inst->won);
}

TEST_F(Run_PlayerHealth, ABadNumberNeverReachesHealth) {
  // Comparisons with NaN are false, so a range check alone could let it through, and from then on
  // it would spoil every sum made with health.
  health->ChangeHealth(std::numeric_limits<float>::quiet_NaN(), false);
  EXPECT_FLOAT_EQ(health->health, 100.0f);
  EXPECT_TRUE(log().Contains("not a number", engine::LogType::Error));
}

}  // namespace
