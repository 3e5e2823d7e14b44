/*
 * Spawns enemies in a run, hits or removes them, and checks health, the damage meter, death
 * events, shown texts and the destroyer's counts. Hits travel as SpellHitData into TakeDamage,
 * while percentage damage, instant death and HardDelete are called on the enemy directly. Expected
 * losses are scaled by PlayerStaticData::DamageMod, which the intake applies on top of the enemy's
 * own factors. Meter and counter checks compare against a value read beforehand, since the totals
 * keep running. Cases in a loop share one run, so each clears its enemy away before the next
 * begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/interfaces/IKnockback.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/mods/Mod.h"
#include "game/run/meter/DPSManager.h"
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
  }
  // The numbers and texts shown since the last frame.
  static std::vector<DamageText*> FreshTexts() {
    // A text counts as fresh while its fadeTimer still has the starting value of exactly 1. Once a
    // frame has lowered the timer the text drops out, so callers must look before they step again.
    // Inactive children are searched too, and without a spawner the list is empty.
    std::vector<DamageText*> out;
    if (!DamageTextSpawner::inst) return out;
    for (DamageText* t : DamageTextSpawner::inst->GetComponentsInChildren<DamageText>(true)) {
      if (t->fadeTimer == 1.0f) out.push_back(t);
    }
    return out;
  }
  // Sets the amount as a factor of the given kind on this one enemy: 1.5 for DamageTaken means
  // half as much damage again, and 1 changes nothing.
  static void AddMod(EnemyStats& e, Stat kind, float amount) {
    e.modManager->SetMod(Mod::Make(amount, "test", Mod::ModType::InGame), kind);
  }
  // Hits are given the address of this skill, so it is a member and outlives every hit made in a
  // test body.
  SkillData skill = SkillData::Make({SpellType::Physical});
};

TEST_F(Enemies_Damage, HitsPassTheFactorsAndCritsShowTheirSize) {
  // The field lost is the loss before the player's own damage factor, which the check multiplies
  // in later.
  struct Case {
    const char* name;
    CritType crit;
    float critChance;
    float damageTaken, armour, critDamageTaken;
    float lost;       // health lost of a hit of 4
    float textSize;
  };
  // Damage taken and crit damage taken multiply, armour divides. For the second row 4 * 1.5 / 2 =
  // 3, and for the super crit 4 * 2 * 1.5 = 12. The factor of 3 for crits in the first two rows
  // must have no effect, as those hits are no crits. For normal crits the text size depends on the
  // crit chance: 1.4 up to and including 0.5, 1.2 above it.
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
    // A frame passes before the readings, so that texts from before the hit are no longer fresh
    // and the count of one below belongs to this hit.
    Step(1);
    const float before = e.health;
    const float metered = DPSManager::TotalDamage();
    SpellHitData hit(4.0f, e.gameObject(), &skill, false, true);
    // Set by hand after construction, so the outcome does not hang on a roll. The base crit chance
    // set above then matters for the text size alone.
    hit.critType = c.crit;
    EXPECT_FALSE(e.TakeDamage(hit));
    EXPECT_NEAR(before - e.health, c.lost * PlayerStaticData::DamageMod(), 1e-4f);
    const auto texts = FreshTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0]->transform().localScale().x, c.textSize);
    // The meter must grow by the health really lost, after all factors, and not by the 4 the hit
    // carried.
    EXPECT_FLOAT_EQ(DPSManager::TotalDamage() - metered, before - e.health);
    // Instant death shows a text as well. The frame after it ages that text, or the next case
    // would find two fresh ones.
    e.InstantDeath(&skill, "gone", engine::Color::white());
    Step(1);
  }
}

TEST_F(Enemies_Damage, TheLastHitKillsOnceAndTheDeadTakeNoMore) {
  EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
  int deaths = 0;
  e.OnDeadTrigger.Subscribe([&] { ++deaths; });
  // Divided by the player's factor because TakeDamage multiplies it back in. With 10 health and a
  // factor of 2 this gives 5, and two hits of 2.5 take 5 health each.
  const float all = e.health / PlayerStaticData::DamageMod();
  SpellHitData half(all * 0.5f, e.gameObject(), &skill, false, false);
  // The return value tells whether this hit killed: false while health is left, true for the hit
  // that uses it up, and false again for hits on the dead.
  EXPECT_FALSE(e.TakeDamage(half));
  SpellHitData rest(all * 0.5f, e.gameObject(), &skill, false, false);
  EXPECT_TRUE(e.TakeDamage(rest));
  EXPECT_TRUE(e.dead);
  EXPECT_EQ(deaths, 1);
  SpellHitData more(1.0f, e.gameObject(), &skill, false, false);
  EXPECT_FALSE(e.TakeDamage(more));
  EXPECT_FALSE(e.TakePercentageDamage(0.5f, &skill));
  // Calling Die directly on a dead enemy must not raise the death event a second time either.
  e.Die();
  EXPECT_EQ(deaths, 1);
}

TEST_F(Enemies_Damage, AHitWithoutSkillDataIsRefusedBeforeHealthChanges) {
  EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
  const float before = e.health;
  // The null skill has to be noticed before any health is taken, so that a caller who catches the
  // exception finds the enemy unchanged.
  SpellHitData hit(2.0f, e.gameObject(), nullptr, false, false);
  EXPECT_THROW(e.TakeDamage(hit), std::invalid_argument);
  EXPECT_FLOAT_EQ(e.health, before);
}

TEST_F(Enemies_Damage, InstantDeathCountsWhatWasLeftButABossOnlyLosesAShare) {
  EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
  e.TakePercentageDamage(0.25f, &skill);
  const float left = e.health;
  // Read after the percentage damage, so the difference below holds just what the instant death
  // adds: the remaining three quarters and not the full health.
  const float metered = DPSManager::TotalDamage();
  Step(1);
  EXPECT_TRUE(e.InstantDeath(&skill, "SNAP", engine::Color(0.38f, 0.83f, 1.0f, 1.0f)));
  EXPECT_FLOAT_EQ(DPSManager::TotalDamage() - metered, left);
  const auto texts = FreshTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0]->transform().localScale().x, 1.5f);

  auto data = std::make_unique<BossStatsData>();
  data->maxHealth = 1000.0f;
  data->enemyTemplate.sprite = Kind("Brute").enemyTemplate.sprite;
  // Spawn hands back the common enemy type. The cast proves that boss data yields a BossStats
  // object, whose InstantDeath behaves differently.
  auto* boss = dynamic_cast<BossStats*>(&spawner().Spawn(*data, {PlayerAt().x + 4.0f, PlayerAt().y, 0.0f}));
  ASSERT_NE(boss, nullptr);
  // Taken from the boss instead of assuming the 1000 in its data, because run factors can change
  // the health an enemy starts with.
  const float full = boss->health;
  EXPECT_FALSE(boss->InstantDeath(&skill, "SNAP", engine::Color::white()));
  // A boss loses 2.5 percent and lives: from 1000 it would go down to 975. The call returns false
  // because nothing died.
  EXPECT_NEAR(boss->health, full * (1.0f - 0.025f), 1e-3f);
  // Immunity stops both ways of losing health, the share taken by instant death and an ordinary
  // hit, so health must stay at the value checked above.
  boss->immune = true;
  EXPECT_FALSE(boss->InstantDeath(&skill, "SNAP", engine::Color::white()));
  SpellHitData hit(50.0f, boss->gameObject(), &skill, false, false);
  EXPECT_FALSE(boss->TakeDamage(hit));
  EXPECT_NEAR(boss->health, full * (1.0f - 0.025f), 1e-3f);
  // The boss is destroyed before the local data it was spawned from goes out of scope.
  engine::DestroyImmediate(&boss->gameObject());
}

TEST_F(Enemies_Damage, RemovalsSpareOnlyTheKindsTheirDeletionTypeKeeps) {
  struct Case {
    DeletionType type;
    bool outOfBounds, bossFire;
  };
  // The two flags say whether HardDelete removes the enemy when called with false (out of bounds)
  // and with true (boss fire). The two flame types are exact opposites of each other.
  const Case cases[] = {{DeletionType::Everything, true, true},
                        {DeletionType::EverythingButFlame, true, false},
                        {DeletionType::NothingButFlame, false, true},
                        {DeletionType::Nothing, false, false}};
  // Enemies point at these copies, so the list outlives the loop. Holding them by unique_ptr keeps
  // their addresses fixed while the vector grows.
  std::vector<std::unique_ptr<EnemyStatsData>> kinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    for (bool bossFire : {false, true}) {
      kinds.push_back(std::make_unique<EnemyStatsData>(Kind("Grunt")));
      kinds.back()->deletionType = c.type;
      EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
      // The enemy is spawned as an ordinary Grunt and given the altered copy afterwards, so the
      // shared Grunt kind stays as it was. HardDelete must therefore read the deletion type from
      // data when it is called.
      e.data = kinds.back().get();
      int deaths = 0;
      e.OnDeadTrigger.Subscribe([&] { ++deaths; });
      const int kills = destroyer().kills, removals = destroyer().removals;
      e.HardDelete(bossFire);
      EXPECT_EQ(!e.gameObject().activeSelf(), bossFire ? c.bossFire : c.outOfBounds);
      EXPECT_EQ(destroyer().removals - removals, (bossFire ? c.bossFire : c.outOfBounds) ? 1 : 0);
      // A removal is counted apart from kills and raises no death event, so whatever listens for
      // deaths does not see it.
      EXPECT_EQ(destroyer().kills, kills);
      EXPECT_EQ(deaths, 0);
      // Spared enemies are still standing, and are killed here so they do not linger into the next
      // case.
      if (e.gameObject().activeSelf()) e.InstantDeath(&skill, "", engine::Color::white());
    }
  }
}

TEST_F(Enemies_Damage, HardModeAddsHalfTheHealthAtCreationAndEveryRunDoublesItAfterSixMinutes) {
  struct Case {
    const char* name;
    bool hardMode;
    float gameTime;  // when the enemy is taken from its pool
    bool affected;
    float factor;
  };
  // The two factors do not multiply: hard mode after 360 s gives 2, not 1.5 * 2 = 3. The limit
  // itself still counts as early, so 360.0 leaves the health alone and 360.1 doubles it. A spared
  // kind keeps factor 1 in hard mode at both times.
  const Case cases[] = {
      {"normal", false, 0, true, 1},
      {"hard", true, 0, true, 1.5f},
      {"hard, a kind it spares", true, 0, false, 1},
      {"normal at 360.0 s", false, 360.0f, true, 1},
      {"normal after 360 s", false, 360.1f, true, 2},
      {"hard after 360 s", true, 360.1f, true, 2},
      {"hard after 360 s, spared", true, 360.1f, false, 1},
  };
  // Measured before the loop touches the mode or the clock, as the yardstick for all rows.
  const float base = SpawnNear("Grunt", {3, 0}).GetMaxHealth();
  std::vector<std::unique_ptr<EnemyStatsData>> kinds;
  for (const Case& c : cases) {
    // A kind of its own: a pool of its own, so a new enemy object is made under the case's mode.
    kinds.push_back(std::make_unique<EnemyStatsData>(Kind("Grunt")));
    kinds.back()->affectedByHardMode = c.affected;
    // Mode and clock have to be in place before Spawn, because the health is settled there and
    // checked right after.
    InGameLevelData::inst->hardMode = c.hardMode;
    TimeManager::instance->gameTime = c.gameTime;
    EnemyStats& e = spawner().Spawn(*kinds.back(), {3, 0, 0});
    EXPECT_FLOAT_EQ(e.GetMaxHealth(), base * c.factor) << c.name;
    EXPECT_FLOAT_EQ(e.health, e.GetMaxHealth()) << c.name;
  }
}

TEST_F(Enemies_Damage, AnEnemyOutsideTheBoundsForSixInGameSecondsIsRemoved) {
  InGameSettings::speed100 = true;  // in-game seconds are engine seconds
  struct Case {
    DeletionType type;
    bool removed;
  };
  const Case cases[] = {{DeletionType::Everything, true},
                        {DeletionType::EverythingButFlame, true},
                        {DeletionType::NothingButFlame, false},  // asked every frame, it stays
                        {DeletionType::Nothing, false}};          // never outside at all
  std::vector<std::unique_ptr<EnemyStatsData>> kinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    kinds.push_back(std::make_unique<EnemyStatsData>(Kind("Grunt")));
    kinds.back()->deletionType = c.type;
    EnemyStats& e = SpawnNear("Grunt", {3.0f, 0.0f});
    e.data = kinds.back().get();
    e.health = 1e6f;  // the run's arrows do not kill it meanwhile
    Step(3);  // the registry has met it
    const int kills = destroyer().kills, removals = destroyer().removals;
    // Starts as true so that the false expected below can only have been written by SetOutisde,
    // which takes it by reference.
    bool boss = true;
    e.SetOutisde(true, boss);
    EXPECT_FALSE(boss);
    EXPECT_EQ(e.outside, c.type != DeletionType::Nothing);
    StepSeconds(3.0);
    e.SetOutisde(false, boss);  // back inside for a moment: the count starts again
    e.SetOutisde(true, boss);
    // Together with the 3 s before, the enemy has now been outside for 8.9 s. It is still there
    // only because coming back inside cleared the count.
    StepSeconds(5.9);
    EXPECT_TRUE(e.gameObject().activeSelf()) << "5.9 s since it last left";
    // Brings the time since it last left to 6.1 s, just past the limit of six.
    StepSeconds(0.2);
    EXPECT_EQ(!e.gameObject().activeSelf(), c.removed);
    EXPECT_EQ(destroyer().removals - removals, c.removed ? 1 : 0);
    EXPECT_EQ(destroyer().kills, kills) << "a removal is no kill";
    if (e.gameObject().activeSelf()) e.InstantDeath(&skill, "", engine::Color::white());
  }
}

// Records the pushes an enemy's hits ask for.
class PushRecorder final : public engine::Component, public IKnockback {
 public:
  // Fields follow the order of the Knockback parameters, so a call can be stored by plain brace
  // initialisation.
  struct Push {
    engine::Vector3 from;
    float strength, time;
    bool forced;
  };
  std::vector<Push> pushes;
  void Knockback(engine::Vector3 from, float strength, float time, bool forced) override {
    pushes.push_back({from, strength, time, forced});
  }
};

TEST_F(Enemies_Damage, AHitThatAsksForItPushesTheEnemyAwayFromTheSpell) {
  NeutralManager::inst->baseCritChance = -1.0f;
  auto& spell = engine::GameObject::Create("Spell");
  spell.transform().SetPosition({1, 2, 0});
  struct Case {
    const char* name;
    bool knockback;
    float damage;
    bool pushed;
  };
  // The third row asks for a push as well, but its damage exceeds the Grunt's health, and an enemy
  // killed by the hit is not pushed.
  const Case cases[] = {
      {"asked", true, 1, true},
      {"not asked", false, 1, false},
      {"a killing hit", true, 1e6f, false},
  };
  for (const Case& c : cases) {
    EnemyStats& e = SpawnNear("Grunt", {4.0f, 0.0f});
    auto& recorder = e.gameObject().AddComponent<PushRecorder>();
    // The same object is passed twice, once as the interface to call and once as the component
    // behind it. It replaces the enemy's own receiver, so pushes are recorded and not carried out.
    e.knockback = engine::Ref<IKnockback>(&recorder, recorder);
    SpellHitData hit(c.damage, e.gameObject(), &skill, spell.transform(), c.knockback, false);
    e.TakeDamage(hit);
    // An assertion and not an expectation, since the lines below read the first push and would run
    // past the end of an empty list.
    ASSERT_EQ(recorder.pushes.size(), c.pushed ? 1u : 0u) << c.name;
    if (c.pushed) {
      // The push starts at the position of the spell's transform, not at the player or the enemy.
      // Strength 7 and time 0.1 come from the intake, as the hit names neither.
      EXPECT_EQ(recorder.pushes[0].from, (engine::Vector3{1, 2, 0})) << c.name;
      EXPECT_FLOAT_EQ(recorder.pushes[0].strength, 7.0f) << c.name;
      EXPECT_FLOAT_EQ(recorder.pushes[0].time, 0.1f) << c.name;
      EXPECT_FALSE(recorder.pushes[0].forced) << c.name;
    }
    if (e.gameObject().activeSelf()) e.InstantDeath(&skill, "", engine::Color::white());
  }
  // Without a receiver nothing is pushed, and nothing fails.
  EnemyStats& e = SpawnNear("Grunt", {4.0f, 0.0f});
  e.knockback = nullptr;
  SpellHitData hit(1, e.gameObject(), &skill, spell.transform(), true, false);
  EXPECT_FALSE(e.TakeDamage(hit));
}

}  // namespace
