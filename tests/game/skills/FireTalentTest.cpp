#include <gtest/gtest.h>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/FireTalent.h"

#include "../enemies/StatusFixture.h"

namespace {

using Kind = ModManager::ModType;

class Skills_FireTalent : public status_testing::StatusTest {
 protected:
  void Kill(EnemyStats& e) {
    SpellHitData hit(1e9f, e.gameObject(), &fireMissile_, false, false);
    e.TakeDamage(hit);
  }
};

TEST_F(Skills_FireTalent, CauterizeWithArmageddonTurnsTwoStacksIntoNineAndWeakensTheBurningEnemy) {
  FireTalent& fire = FreshFireTalent();
  fire.OnPick("Cauterize");
  SB_Armageddon().OnPick();
  EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
  const float damage = e.GetDamage();
  S(e).ApplyBurn(2);
  EXPECT_EQ(S(e).fireS->fireStacks, 9);
  EXPECT_NEAR(e.GetDamage(), damage * 0.7f, 1e-4f);
  // An unknown name changes nothing.
  fire.OnPick("cauterise");
  EXPECT_EQ(FireTalent::GetBurnAmount(2), 9);
}

TEST_F(Skills_FireTalent, BlazeSpeedsThePlayerWhileAnyEnemyBurnsAndAddsToEscanorsBurnFactor) {
  FireTalent& fire = FreshFireTalent();
  PlayerModManager& mods = *PlayerStaticData::ModManager();
  const float base = mods.GetMod(Kind::MoveSpeed);
  fire.OnPick("blaze");
  HeroTalentCalls::FireTalent.AddBurnDamage(0.25f);
  EXPECT_FLOAT_EQ(FireTalent::GetBurnDamage(), 1.5f);
  EXPECT_FLOAT_EQ(mods.GetMod(Kind::MoveSpeed), base);  // registered, at 1 while nothing burns

  EnemyStats& a = Enemy({3, 0, 0}, 1e6f);
  EnemyStats& b = Enemy({-3, 0, 0}, 1e6f);
  S(a).ApplyBurn(1);
  EXPECT_FLOAT_EQ(mods.GetMod(Kind::MoveSpeed), base * 1.25f);
  S(b).ApplyBurn(3);
  S(a).ApplyBurn(1);  // again: still one entry for it
  EXPECT_EQ(fire.enemiesOnFire.size(), 2u);
  Run(1);  // a: 2 -> 1 stack
  EXPECT_FLOAT_EQ(mods.GetMod(Kind::MoveSpeed), base * 1.25f);
  // The one left burning goes back to its pool: its burn ends with it.
  Run(1);
  ASSERT_FALSE(S(a).IsBurning());
  ASSERT_TRUE(S(b).IsBurning());
  b.gameObject().SetActive(false);
  EXPECT_TRUE(fire.enemiesOnFire.empty());
  EXPECT_FLOAT_EQ(mods.GetMod(Kind::MoveSpeed), base);
}

TEST_F(Skills_FireTalent, EachIgnitionStartsOneWorldBurnThatRollsForEveryBurningEnemyAfterItsDelay) {
  FireTalent& fire = FreshFireTalent();
  fire.OnPick("Watch The World Burn");
  engine::Random::InitState(7);
  constexpr int kRounds = 200;
  int hits = 0;
  for (int round = 0; round < kRounds; ++round) {
    EnemyStats* enemies[] = {&Enemy({3, 0, 0}, 1e6f), &Enemy({-3, 0, 0}, 1e6f), &Enemy({0, 3, 0}, 1e6f)};
    const float intake = enemies[0]->GetDamageTaken();
    for (EnemyStats* e : enemies) S(*e).ApplyBurn(5);
    S(*enemies[0]).ApplyBurn(5);  // already burning: no routine of its own
    Run(1.25);
    float before[3];
    for (int i = 0; i < 3; ++i) {
      // Only burn ticks so far: whole multiples of 0.35 below a world-burn hit.
      ASSERT_GT(enemies[i]->health, 1e6f - 25.0f * intake) << "round " << round;
      before[i] = enemies[i]->health;
    }
    Run(0.5);  // across the 1.5 s mark, between two burn ticks
    for (int i = 0; i < 3; ++i) hits += static_cast<int>(std::lround((before[i] - enemies[i]->health) / (25.0f * intake)));
    for (EnemyStats* e : enemies) e->gameObject().SetActive(false);
    ASSERT_TRUE(fire.enemiesOnFire.empty()) << "round " << round;
  }
  // Three routines a round, each rolling 0.1 for three burning enemies: 180 hits expected;
  // four routines would give 240, a routine per enemy of the last round alone 60.
  EXPECT_NEAR(hits, kRounds * 9 / 10, 35);
}

TEST_F(Skills_FireTalent, LivingBombSetsEnemiesWithinItsRadiusBurning) {
  FireTalent& fire = FreshFireTalent();
  fire.OnPick("living bomb");
  EnemyStats& bomb = Enemy({3, 0, 0}, 10.0f);
  EnemyStats& near = Enemy({4.2f, 0, 0}, 1e6f);
  EnemyStats& far = Enemy({5, 0, 0}, 1e6f);
  EnemyStats& cold = Enemy({3, 1, 0}, 1e6f);
  cold.gameObject().SetTag("Untagged");  // not an enemy to the explosion
  S(bomb).ApplyBurn(1);
  Kill(bomb);
  EXPECT_EQ(S(near).fireS->fireStacks, 4);
  EXPECT_FALSE(S(far).IsBurning());
  EXPECT_FALSE(S(cold).IsBurning());
  EXPECT_EQ(fire.enemiesOnFire.size(), 1u);  // the dead one left
}

TEST_F(Skills_FireTalent, TheRunsTalentAnswersEscanorsCallsAndStopsAnsweringWhenItGoes) {
  FireTalent& fire = FreshFireTalent();
  HeroTalentCalls::FireTalent.AddExtraBurn(1);
  HeroTalentCalls::FireTalent.SetAllBurn();
  EXPECT_EQ(FireTalent::GetBurnAmount(2), 3);
  EXPECT_TRUE(FireTalent::GetAllBurn());
  engine::DestroyImmediate(&fire);
  EXPECT_FALSE(HeroTalentCalls::FireTalent.AddExtraBurn.connected());
  EXPECT_EQ(FireTalent::GetBurnAmount(2), 2);
  EXPECT_FLOAT_EQ(FireTalent::GetCauterizeMod()->amount(), 1.0f);
}

}  // namespace
