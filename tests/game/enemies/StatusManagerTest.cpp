/*
 * Checks how an enemy's statuses begin, tick and end together: on spawning, on death, on a direct
 * reset and across lives in a pool. Tests drive the status manager through its apply calls, let
 * time pass in quarter-second steps and read the results from the enemy's health, speed, mass,
 * tint and state. Talent effects arrive through static hooks, which a test subscribes before the
 * enemy meets the status, so that they take part from the start.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game/run/pickups/PickupTemplates.h"
#include "game/run/spawner/Pools.h"
#include "StatusFixture.h"

namespace {

using status_testing::StatusTest;
using Kind = ModManager::ModType;

// The snare needs a subscriber to the arcane stack hook that calls AimLower, so a test that wants
// one adds that hook before ApplyEverything.
class Enemies_StatusManager : public StatusTest {
 protected:
  // Every status of the enemy at once, with a snare through the arcane talent's handler.
  void ApplyEverything(EnemyStats& e) {
    S(e).ApplyBurn(5);
    S(e).ApplyChill(20);
    S(e).ApplySlow(1.5f);
    S(e).ApplyStun(1, 0);
    S(e).ApplyVoltage();
    S(e).ApplyBlessing();
    S(e).ApplyWeakspot();
    for (int i = 0; i < 4; ++i) S(e).ApplyArcaneStack();
  }
  // The state must be Moving as well: a stun or freeze that cleared its own flag but left its
  // state entered would still fail here.
  void ExpectNothingLeft(EnemyStats& e, const char* when) {
    EXPECT_TRUE(S(e).statusTypes.empty()) << when;
    EXPECT_TRUE(S(e).onUpdate.Empty()) << when;
    EXPECT_TRUE(e.components->color->colors.empty()) << when;
    EXPECT_EQ(e.components->color->GetColor(), engine::Color::white()) << when;
    EXPECT_FALSE(S(e).IsBurning() || S(e).IsFrozen() || S(e).IsStunned() || S(e).arcaneStackS->isSnared) << when;
    EXPECT_EQ(State(e).currentState, EnemyState::State::Moving) << when;
  }
};

TEST_F(Enemies_StatusManager, WithDeepFreezeEveryEnemyEntersChilledWithTenStacks) {
  // The talent has to be set before the enemy is made, since the stacks are given on entering the
  // field.
  HeroTalentCalls::FrostTalent.BerthaSetup(false, false, false, true);
  EnemyStats& e = Enemy({3, 0, 0});
  EXPECT_EQ(S(e).GetChillStacks(), 10);
  EXPECT_EQ(e.components->color->colors, std::vector{EnemyColor::StatusEffects::Chill});
  e.gameObject().SetActive(false);
  e.gameObject().SetActive(true);
  EXPECT_EQ(S(e).GetChillStacks(), 10) << "again ten in the next life, not twenty";
}

TEST_F(Enemies_StatusManager, ADeathRaisesEachActiveStatusDeathHookOnceAndTheResetEndsThem) {
  std::vector<std::string> calls;
  FireStatus::OnDeathAction += [&](FireStatus&) { calls.push_back("burn death"); };
  FireStatus::OnRemove += [&](FireStatus&) { calls.push_back("burn removed"); };
  FrozenStatus::OnDeathAction += [&](FrozenStatus&) { calls.push_back("freeze death"); };
  FrostTalent::OnRemoveFrozen += [&](EnemyStats&) { calls.push_back("freeze removed"); };
  ArcaneStackStatus::OnRemoveStacks += [&](ArcaneStackStatus&) { calls.push_back("arcane removed"); };
  EnemyStats& e = Enemy({3, 0, 0});
  S(e).ApplyBurn(3);
  S(e).BecomeFrozen(false);
  S(e).ApplyArcaneStack();
  SpellHitData kill(1e9f, e.gameObject(), &fireMissile_, false, false);
  EXPECT_TRUE(e.TakeDamage(kill));
  EXPECT_EQ(kills, 1);
  // The arcane hook appears twice because it is raised in both passes: first with the death hooks,
  // then when the reset removes the statuses in the same order.
  EXPECT_EQ(calls, (std::vector<std::string>{"burn death", "freeze death", "arcane removed", "burn removed",
                                             "freeze removed", "arcane removed"}));
  ExpectNothingLeft(e, "after the enemy went back");
}

TEST_F(Enemies_StatusManager, AResetLeavesNoStatusNoTintAndNoStep) {
  ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  EnemyStats& e = Enemy({3, 0, 0});
  const float mass = e.rb->mass();
  ApplyEverything(e);
  S(e).BecomeFrozen(false);
  // Burn, slow, stun, voltage, blessing, weakspot, arcane stacks and freeze make eight; the freeze
  // fills the place the chill gave up.
  EXPECT_EQ(S(e).statusTypes.size(), 8u) << "all but the chill, which the freeze ended";
  S(e).Reset();
  ExpectNothingLeft(e, "after the reset");
  EXPECT_FLOAT_EQ(e.rb->mass(), mass);
  EXPECT_FLOAT_EQ(e.speed, 1.0f);
  EXPECT_FLOAT_EQ(Mod(e, Kind::DamageTaken), 1.0f);
}

TEST_F(Enemies_StatusManager, ATickThatKillsItsEnemyStopsThere) {
  struct Case {
    const char* name;
    bool burn;
  };
  const Case cases[] = {{"burn tick", true}, {"chill tick", false}};
  // Kills from inside the chill's own update. The burn case applies no chill, so there the burn
  // damage has to do the killing.
  ChillStatus::OnUpdate += [](ChillStatus& s) {
    s.Manager().Stats()->InstantDeath(FrostTalent::FourthDegreeData(), "SNAP", engine::Color::white());
  };
  for (const Case& c : cases) {
    kills = 0;
    // One health lets burn damage kill; a million leaves the chill case to the hook alone.
    EnemyStats& e = Enemy({3, 0, 0}, c.burn ? 1.0f : 1e6f);
    if (c.burn) {
      S(e).ApplyBurn(10);
    } else {
      S(e).ApplyChill(9);
    }
    // Eight steps, leaving time after the kill for a stray tick to count a second kill or move the
    // stacks off zero.
    Run(2);
    EXPECT_EQ(kills, 1) << c.name;
    EXPECT_FALSE(e.gameObject().activeSelf()) << c.name;
    EXPECT_EQ(S(e).fireS->fireStacks, 0) << c.name << ": no decay after the kill";
    EXPECT_EQ(S(e).chillS->chillStacks, 0.0f) << c.name << ": no decay after the kill";
    ExpectNothingLeft(e, c.name);
  }
}

// A pooled enemy taken again behaves as one taken for the first time, whatever its last life
// left running or counted.
TEST_F(Enemies_StatusManager, AReusedEnemyBehavesAsAFreshOne) {
  ArcaneStackStatus::OnCreate += [](ArcaneStackStatus& s) { s.RedCard(); };
  ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  SpawnManagerClasses::Pools pools(engine::Prefabs::Get(PickupTemplates::kExperience));
  auto take = [&]() -> EnemyStats& {
    EnemyStats& e = pools.Get(*grunt);
    e.transform().SetPosition({3, 0, 0});
    // Hands a dead enemy back to the pool; without it the later take could not return the same
    // object.
    e.OnSetActive([&pools](const EnemyStatsData& kind, EnemyStats& x, bool) { pools.Release(kind, x); });
    e.health = 1e6f;
    return e;
  };
  // What the statuses do over a few seconds, sampled every step.
  auto script = [&](EnemyStats& e) {
    std::vector<std::string> trace;
    auto sample = [&] {
      const engine::Color c = e.components->color->GetColor();
      char buf[256];
      // Three decimals are what the comparison sees; position is left out of it.
      std::snprintf(buf, sizeof buf, "h%.3f v%.3f t%.3f d%.3f m%.3f s%d c%.3f %.3f %.3f n%zu", e.health, e.speed,
                    Mod(e, Kind::DamageTaken), e.GetDamage(), e.rb->mass(), static_cast<int>(State(e).currentState),
                    c.r, c.g, c.b, S(e).statusTypes.size());
      trace.emplace_back(buf);
    };
    ApplyEverything(e);
    float weak = 0;
    S(e).HasWeakspot(weak);
    trace.push_back("weak " + std::to_string(weak));
    for (int i = 0; i < 16; ++i) {
      Run(kStep);
      sample();
    }
    S(e).ApplyChill(30);
    S(e).ApplyStun(2, 0);
    // Read at once, before any step, so a stun count carried over from an earlier life can show in
    // the length.
    trace.push_back("stun " + std::to_string(S(e).stunS->stunTimer));
    for (int i = 0; i < 16; ++i) {
      Run(kStep);
      sample();
    }
    return trace;
  };

  EnemyStats& first = take();
  // A life that leaves everything mid-way: nine stuns taken, a freeze counted, timers part
  // way through their periods, stacks and a snare running.
  for (int i = 0; i < 9; ++i) {
    S(first).ApplyStun(0.25f, 0);
    Run(kStep);
  }
  S(first).BecomeFrozen(false);
  ApplyEverything(first);
  S(first).ApplySlow(9);
  for (int i = 0; i < 4; ++i) S(first).ApplyVoltage();
  Run(0.5);
  const engine::GameObject* object = &first.gameObject();
  SpellHitData kill(1e9f, first.gameObject(), &fireMissile_, false, false);
  first.TakeDamage(kill);
  ASSERT_FALSE(first.gameObject().activeSelf());

  EnemyStats& reused = take();
  ASSERT_EQ(&reused.gameObject(), object) << "the pool hands back the same enemy object";
  const std::vector<std::string> again = script(reused);
  // Taken while the reused enemy is still out, so the pool has to supply another object.
  EnemyStats& fresh = take();
  ASSERT_NE(&fresh.gameObject(), object);
  EXPECT_EQ(again, script(fresh));
}

}  // namespace
