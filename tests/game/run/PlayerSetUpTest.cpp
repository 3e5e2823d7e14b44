/*
 * Checks how a player gets its starting numbers, and the player-wide operations that go with them:
 * experience gain, knockback, scale and collision. Initialize takes a hero, prestige points and
 * camp multipliers and spreads them over the player's components, and the first test traces each
 * product or sum. The remaining tests use the fixture's own player and call PlayerManager or
 * PlayerStaticData, then read the result from components or from small helper objects placed in
 * the scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/run/mods/Mod.h"
#include "game/skills/NeutralManager.h"
#include "RunFixture.h"

namespace {

using Kind = ModManager::ModType;

class Run_PlayerSetUp : public run_testing::PlayerTest {};

// Prestige, the hero's stats and the base camp's multipliers reach the player's numbers.
TEST_F(Run_PlayerSetUp, InitializeCombinesPrestigeHeroStatsAndBaseMods) {
  auto hero = Character::Instantiate("Bob");
  hero->SetCharacterSaveData(std::make_shared<CharacterSaveData>("Bob"), true);
  hero->stats.health = 1.2f;
  hero->stats.damage = 1.1f;
  hero->stats.attackSpeed = 1.05f;
  hero->stats.xpRate = 1.1f;
  hero->stats.crit = 1.05f;
  hero->stats.critDamage = 1.5f;
  auto prestige = std::make_shared<PrestiegeData>();
  prestige->healthPoints = 10;       // +10 %
  prestige->damagePoints = 20;       // +20 %
  prestige->attackSpeedPoints = 50;  // +10 %
  prestige->xpRatePoints = 100;      // +20 %
  prestige->critPoints = 25;         // +5 %
  // As the checks below show, 1.5 goes into health, 2.0 into damage and 1.25 into experience.
  WTG_HeroData h(hero, 1.5f, 2.0f, 1.0f, 1.25f, {}, std::make_shared<MageTowerInGameData>(), prestige);

  // A fresh player on the same field.
  engine::DestroyImmediate(player);
  auto& fresh = engine::Instantiate(engine::Prefabs::Get(PlayerTemplate::kPrefab), engine::Vector3{});
  PlayerManager::Initialize(h, 19.0f);
  auto* hp = fresh.GetComponent<PlayerHealth>();
  auto* m = fresh.GetComponent<PlayerModManager>();

  EXPECT_FLOAT_EQ(fresh.GetComponent<PlayerExperience>()->LIN, 19.0f);
  EXPECT_FLOAT_EQ(hp->startHealthMod, 1.5f * 1.1f);
  // 100 x the hero's 1.2 x 1.5 x the prestige's 1.1 = 198.
  EXPECT_FLOAT_EQ(hp->MaxHealth(), 100.0f * 1.2f * 1.65f);
  EXPECT_FLOAT_EQ(hp->health, hp->MaxHealth());
  EXPECT_NEAR(m->GetMod(Kind::AttackSpeed), 1.1f * 1.05f, 1e-5f);
  // Experience sources add where attack speed multiplies: 1 + 0.2 + 0.1 + 0.25 = 1.55, while a
  // product would give 1.65.
  EXPECT_NEAR(m->GetMod(Kind::XpRate), 1.2f + 0.1f + 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(m->GetMod(Kind::Size), 1.0f);
  EXPECT_NEAR(PlayerStaticData::DamageMod(), 2.0f * 1.2f * 1.1f, 1e-5f);
  EXPECT_FLOAT_EQ(PlayerStaticData::BaseXPMod(), 1.25f);
  EXPECT_NEAR(NeutralManager::CritChance(), 0.1f + 0.05f + 0.05f, 1e-5f);
  EXPECT_NEAR(NeutralManager::CritDamageMod(), 2.5f, 1e-5f);
  EXPECT_EQ(m->Mods(Kind::Armour).size(), 2u) << "a Prestige and a Character Stat modifier";

  // The damage multiplier follows every later recount of Damage.
  auto power = Mod::Make(1.5f, "power", Mod::ModType::InGame);
  m->SetMod(power, Kind::Damage);
  // A single InGame modifier of 1.5 multiplies the 2.64 from before, giving 3.96. No second
  // Initialize is needed, as the recount passes the new total on.
  EXPECT_NEAR(PlayerStaticData::DamageMod(), 2.0f * 1.2f * 1.1f * 1.5f, 1e-5f);
}

TEST_F(Run_PlayerSetUp, XpRateCountsMoreAsTheRunGoesOn) {
  auto rate = Mod::Make(2.0f, "rate", Mod::ModType::AlwaysMultiply);
  mods->SetMod(rate, Kind::XpRate);
  struct Case {
    float time;
    float gain;  // of 10 granted at an XpRate total of 2
  };
  // Each full two minutes adds 6.6 to the 10 granted: 10, 16.6, 23.2, 29.8. The fourth step would
  // reach 36.4 but is held at 30. The pair 119 and 120 shows that the gain rises in steps and not
  // smoothly.
  for (const Case c : {Case{0, 10}, Case{119, 10}, Case{120, 16.6f}, Case{240, 23.2f}, Case{360, 29.8f},
                       Case{480, 30}, Case{600, 30}}) {
    clock->gameTime = c.time;
    // Total experience carries over from case to case, so only the difference is compared.
    const float before = experience->totalXp;
    PlayerManager::GetExperience(10.0f);
    EXPECT_NEAR(experience->totalXp - before, c.gain, 1e-4f) << c.time;
  }
}

// Records how often it was pushed and the arguments of the last push, so a test can tell who was
// reached and with what strength.
class Pushable final : public engine::Component, public IKnockback {
 public:
  int pushes = 0;
  engine::Vector3 from;
  float strength = 0, time = 0;
  bool forced = false;
  void Knockback(engine::Vector3 p, float s, float t, bool f) override {
    ++pushes;
    from = p;
    strength = s;
    time = t;
    forced = f;
  }
};

TEST_F(Run_PlayerSetUp, KnockbackPushesTaggedEnemiesWithinFourUnits) {
  auto enemy = [](const char* name, engine::Vector3 at, bool tagged, int layer) -> Pushable& {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.SetLayer(layer);
    if (tagged) go.SetTag("Enemy");
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    return go.AddComponent<Pushable>();
  };
  // Only this one meets all three conditions: tag, layer and distance. The enemy at 5 stays
  // outside the 4 units even with its radius of 0.3, and the other two are close enough that only
  // the missing tag or the wrong layer can spare them.
  Pushable& near = enemy("near", {3, 0, 0}, true, RunLayers::Enemy);
  Pushable& far = enemy("far", {5, 0, 0}, true, RunLayers::Enemy);
  Pushable& untagged = enemy("untagged", {1, 0, 0}, false, RunLayers::Enemy);
  Pushable& otherLayer = enemy("orb", {1, 1, 0}, true, RunLayers::Experience);
  Step(2);
  PlayerManager::Knockback();
  EXPECT_EQ(near.pushes, 1);
  EXPECT_EQ(near.strength, 15.0f);
  EXPECT_EQ(near.time, 0.75f);
  EXPECT_TRUE(near.forced);
  EXPECT_EQ(far.pushes, 0);
  EXPECT_EQ(untagged.pushes, 0);
  EXPECT_EQ(otherLayer.pushes, 0);
}

TEST_F(Run_PlayerSetUp, ScaleAndCollisionToggles) {
  auto* statics = player->GetComponent<PlayerStaticData>();
  PlayerStaticData::UpdateScale(1.5f);
  EXPECT_FLOAT_EQ(player->transform().localScale().x, 1.5f);
  // lossyScale includes the scale of the parents, so the ring must shrink by as much as the player
  // grows.
  EXPECT_NEAR(statics->spawnPoints->lossyScale().x, 1.0f, 1e-5f) << "the spawn ring keeps its size";
  PlayerStaticData::ToggleCollision(false);
  EXPECT_EQ(statics->col->excludeLayers(), RunLayers::EnemyLayerMask);
  PlayerStaticData::ToggleCollision(true);
  EXPECT_EQ(statics->col->excludeLayers(), 0);
}

// What the spells leave in the world lies under the pool root: an axe on the ground must stay
// where it landed for the player to walk over it, whatever the player does meanwhile.
TEST_F(Run_PlayerSetUp, ThePoolRootStaysPutAndKeepsItsSizeAsThePlayerWalksAndGrows) {
  engine::Transform* pools = PlayerStaticData::Pools();
  ASSERT_TRUE(pools);
  // Placed under the pool root at a world position; if the root followed the player, the move and
  // the growth below would shift and enlarge the axe.
  auto& lying = engine::GameObject::Create("Lying axe", pools);
  lying.transform().SetPosition({2, 3, 0});
  player->transform().SetPosition({-4, 1, 0});
  PlayerStaticData::UpdateScale(1.5f);
  EXPECT_EQ(lying.transform().position(), (engine::Vector3{2, 3, 0}));
  EXPECT_NEAR(lying.transform().lossyScale().x, 1.0f, 1e-6f);
}

}  // namespace
