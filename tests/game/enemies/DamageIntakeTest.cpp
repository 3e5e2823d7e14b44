#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/mods/Mod.h"
#include "game/run/standins/DPSManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellHitData.h"
#include "../run/EnemyRunFixture.h"

namespace {

using Stat = ModManager::ModType;

class Enemies_Damage : public run_testing::EnemyRunTest {
 protected:
  void SetUp() override {
    EnemyRunTest::SetUp();
    DPSManager::Reset();
  }
  // The numbers and texts shown since the last frame.
  static std::vector<DamageText*> FreshTexts() {
    std::vector<DamageText*> out;
    if (!DamageTextSpawner::inst) return out;
    for (DamageText* t : DamageTextSpawner::inst->GetComponentsInChildren<DamageText>(true)) {
      if (t->fadeTimer == 1.0f) out.push_back(t);
    }
    return out;
  }
  static void AddMod(EnemyStats& e, Stat kind, float amount) {
    e.modManager->SetMod(Mod::Make(amount, "test", Mod::ModType::InGame), kind);
  }
  SkillData skill = SkillData::Make({SpellType::Physical});
};

TEST_F(Enemies_Damage, HitsPassTheFactorsAndCritsShowTheirSize) {
  struct Case {
    const char* name;
    CritType crit;
    float critChance;
    float damageTaken, armour, critDamageTaken;
    float lost;       // health lost of a hit of 4
    float textSize;
  };
  const Case cases[] = {
      {"plain", CritType::NoCrit, 0.1f, 1.0f, 1.0f, 3.0f, 4.0f, 1.0f},
      {"taken and armour", CritType::NoCrit, 0.1f, 1.5f, 2.0f, 3.0f, 3.0f, 1.0f},
      {"normal crit at chance 0.5", CritType::NormalCrit, 0.5f, 1.0f, 1.0f, 2.0f, 8.0f, 1.4f},
      {"normal crit above chance 0.5", CritType::NormalCrit, 0.51f, 1.0f, 1.0f, 1.0f, 4.0f, 1.2f},
      {"super crit", CritType::SuperCrit, 0.1f, 2.0f, 1.0f, 1.5f, 12.0f, 2.0f},
  };
  ASSERT_NE(NeutralManager::inst, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NeutralManager::inst->baseCritChance = c.critChance;
    EnemyStats& e = SpawnNear("Brute", {3.0f, 0.0f});
    AddMod(e, Stat::DamageTaken, c.damageTaken);
    AddMod(e, Stat::Armour, c.armour);
    AddMod(e, Stat::CritDamageTaken, c.critDamageTaken);
    Step(1);
    const float before = e.health;
    DPSManager::Reset();
    SpellHitData hit(4.0f, e.gameObject(), &skill, false, true);
    hit.critType = c.crit;
    EXPECT_FALSE(e.TakeDamage(hit));
    EXPECT_NEAR(before - e.health, c.lost * PlayerStaticData::DamageMod(), 1e-4f);
    const auto texts = FreshTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0]->transform().localScale().x, c.textSize);
    EXPECT_FLOAT_EQ(DPSManager::total, before - e.health);
    e.InstantDeath(&skill, "gone", engine::Color::white());
    Step(1);
  }
}

TEST_F(Enemies_Damage, TheLastHitKillsOnceAndTheDeadTakeNoMore) {
  EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
  int deaths = 0;
  e.OnDeadTrigger.Subscribe([&] { ++deaths; });
  const float all = e.health / PlayerStaticData::DamageMod();
  SpellHitData half(all * 0.5f, e.gameObject(), &skill, false, false);
  EXPECT_FALSE(e.TakeDamage(half));
  SpellHitData rest(all * 0.5f, e.gameObject(), &skill, false, false);
  EXPECT_TRUE(e.TakeDamage(rest));
  EXPECT_TRUE(e.dead);
  EXPECT_EQ(deaths, 1);
  SpellHitData more(1.0f, e.gameObject(), &skill, false, false);
  EXPECT_FALSE(e.TakeDamage(more));
  EXPECT_FALSE(e.TakePercentageDamage(0.5f, &skill));
  e.Die();
  EXPECT_EQ(deaths, 1);
}

TEST_F(Enemies_Damage, AHitWithoutSkillDataIsRefusedBeforeHealthChanges) {
  EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
  const float before = e.health;
  SpellHitData hit(2.0f, e.gameObject(), nullptr, false, false);
  EXPECT_THROW(e.TakeDamage(hit), std::invalid_argument);
  EXPECT_FLOAT_EQ(e.health, before);
}

TEST_F(Enemies_Damage, InstantDeathCountsWhatWasLeftButABossOnlyLosesAShare) {
  EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
  e.TakePercentageDamage(0.25f, &skill);
  const float left = e.health;
  DPSManager::Reset();
  Step(1);
  EXPECT_TRUE(e.InstantDeath(&skill, "SNAP", engine::Color(0.38f, 0.83f, 1.0f, 1.0f)));
  EXPECT_FLOAT_EQ(DPSManager::total, left);
  const auto texts = FreshTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0]->transform().localScale().x, 1.5f);

  auto data = std::make_unique<BossStatsData>();
  data->maxHealth = 1000.0f;
  data->enemyTemplate.sprite = Kind("Brute").enemyTemplate.sprite;
  auto* boss = dynamic_cast<BossStats*>(&spawner().Spawn(*data, {PlayerAt().x + 4.0f, PlayerAt().y, 0.0f}));
  ASSERT_NE(boss, nullptr);
  const float full = boss->health;
  EXPECT_FALSE(boss->InstantDeath(&skill, "SNAP", engine::Color::white()));
  EXPECT_NEAR(boss->health, full * (1.0f - 0.025f), 1e-3f);
  boss->immune = true;
  EXPECT_FALSE(boss->InstantDeath(&skill, "SNAP", engine::Color::white()));
  SpellHitData hit(50.0f, boss->gameObject(), &skill, false, false);
  EXPECT_FALSE(boss->TakeDamage(hit));
  EXPECT_NEAR(boss->health, full * (1.0f - 0.025f), 1e-3f);
  engine::DestroyImmediate(&boss->gameObject());
}

TEST_F(Enemies_Damage, RemovalsSpareOnlyTheKindsTheirDeletionTypeKeeps) {
  struct Case {
    DeletionType type;
    bool outOfBounds, bossFire;
  };
  const Case cases[] = {{DeletionType::Everything, true, true},
                        {DeletionType::EverythingButFlame, true, false},
                        {DeletionType::NothingButFlame, false, true},
                        {DeletionType::Nothing, false, false}};
  std::vector<std::unique_ptr<EnemyStatsData>> kinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    for (bool bossFire : {false, true}) {
      kinds.push_back(std::make_unique<EnemyStatsData>(Kind("Grunt")));
      kinds.back()->deletionType = c.type;
      EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
      e.data = kinds.back().get();
      int deaths = 0;
      e.OnDeadTrigger.Subscribe([&] { ++deaths; });
      const int kills = destroyer().kills, removals = destroyer().removals;
      e.HardDelete(bossFire);
      EXPECT_EQ(!e.gameObject().activeSelf(), bossFire ? c.bossFire : c.outOfBounds);
      EXPECT_EQ(destroyer().removals - removals, (bossFire ? c.bossFire : c.outOfBounds) ? 1 : 0);
      EXPECT_EQ(destroyer().kills, kills);
      EXPECT_EQ(deaths, 0);
      if (e.gameObject().activeSelf()) e.InstantDeath(&skill, "", engine::Color::white());
    }
  }
}

}  // namespace
