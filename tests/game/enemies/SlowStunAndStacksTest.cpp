/*
 * Applies statuses through EnemyStatusManager and watches their effects on movement, attacks,
 * speed, damage taken, tint and particles as time runs. Each status reaches the enemy by several
 * routes, such as a claim on the state stack, a modifier and a tint, and all of them must be
 * undone when it ends. Talents hook in through static events on the status classes, so tests add
 * their handlers before applying anything. Cases use a new enemy and deactivate it at the end,
 * because counts of earlier stuns and snares last for its life.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyEffects.h"
#include "game/skills/talents/BlessedSoul.h"
#include "StatusFixture.h"

namespace {

using status_testing::StatusTest;
using Kind = ModManager::ModType;

class Enemies_Statuses : public StatusTest {};

TEST_F(Enemies_Statuses, TheStateStackGatesMovementAndAttacksPerStatus) {
  ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  struct Case {
    const char* name;
    std::function<void(EnemyStatusManager&)> apply;
    bool canMove, canAttack, stunned;
    float speed;
  };
  // A freeze counts as stunned too. A snare stops movement but not attacks, and a slow stops
  // neither and halves the speed.
  const Case cases[] = {
      {"stun", [](EnemyStatusManager& s) { s.ApplyStun(1, 0); }, false, false, true, 1},
      {"freeze", [](EnemyStatusManager& s) { s.BecomeFrozen(false); }, false, false, true, 1},
      {"freeze over a stun", [](EnemyStatusManager& s) { s.BecomeFrozen(false); s.ApplyStun(1, 0); }, false, false,
       true, 1},
      {"snare", [](EnemyStatusManager& s) { for (int i = 0; i < 4; ++i) s.ApplyArcaneStack(); }, false, true, false, 1},
      {"slow", [](EnemyStatusManager& s) { s.ApplySlow(1); }, true, true, false, 0.5f},
  };
  for (const Case& c : cases) {
    EnemyStats& e = Enemy({3, 0, 0});
    c.apply(S(e));
    EXPECT_EQ(CanMove(e), c.canMove) << c.name;
    EXPECT_EQ(State(e).CanAttack(), c.canAttack) << c.name;
    EXPECT_EQ(S(e).IsStunned(), c.stunned) << c.name;
    EXPECT_FLOAT_EQ(e.speed, c.speed) << c.name;
    // Long enough for the longest status here, the first snare, which lasts 3 s.
    Run(3);
    EXPECT_TRUE(CanMove(e)) << c.name << ": over after its time";
    EXPECT_TRUE(State(e).CanAttack()) << c.name;
    EXPECT_FLOAT_EQ(e.speed, 1.0f) << c.name;
    e.gameObject().SetActive(false);
  }
}

TEST_F(Enemies_Statuses, ASlowLastsItsLongestDurationFromWhenItWasApplied) {
  struct Slow {
    double at;
    float duration;
  };
  struct Case {
    const char* name;
    std::vector<Slow> slows;
    double endsAt;
  };
  // A new slow moves the end only if its own end is later. In the second row 2 + 5 = 7 beats 3,
  // while in the third 1 + 1 = 2 does not, so 3 stands. Durations are not added together.
  const Case cases[] = {
      {"3 s and 1 s together", {{0, 3}, {0, 1}}, 3},
      {"5 s after 2 s of a 3 s slow", {{0, 3}, {2, 5}}, 7},
      {"1 s after 1 s of a 3 s slow", {{0, 3}, {1, 1}}, 3},
  };
  for (const Case& c : cases) {
    EnemyStats& e = Enemy({3, 0, 0});
    // The value -1 means not ended yet, and just the first end is recorded. A slow that never
    // ended would fail the comparison with -1.
    double t = 0, endedAt = -1;
    size_t next = 0;
    while (t < 10) {
      while (next < c.slows.size() && c.slows[next].at <= t) S(e).ApplySlow(c.slows[next++].duration);
      Run(kStep);
      t += kStep;
      if (endedAt < 0 && !S(e).slowS->isSlowed) endedAt = t;
    }
    EXPECT_DOUBLE_EQ(endedAt, c.endsAt) << c.name;
    // The end of a slow has to clear its tint and its speed modifier as well as the flag.
    EXPECT_TRUE(e.components->color->colors.empty()) << c.name;
    EXPECT_FLOAT_EQ(Mod(e, Kind::MoveSpeed), 1.0f) << c.name;
    e.gameObject().SetActive(false);
  }
}

TEST_F(Enemies_Statuses, EachStunOfALifeIsShorterAndTheTenthIsRefused) {
  std::vector<float> damages;
  StunnedStatus::OnStunAction += [&](StunnedStatus&, float d) { damages.push_back(d); };
  EnemyStats& e = Enemy({3, 0, 0});
  // The duration is divided by 1 plus a quarter for each stun already taken: 2, then 2 / 1.25 =
  // 1.6, then 2 / 1.5, down to 2 / 3 for the ninth.
  const float expected[] = {2.0f, 1.6f, 2.0f / 1.5f, 2.0f / 1.75f, 1.0f, 2.0f / 2.25f, 0.8f, 2.0f / 2.75f, 2.0f / 3.0f};
  for (float d : expected) {
    S(e).ApplyStun(2, 7);
    ASSERT_TRUE(S(e).IsStunned());
    EXPECT_FLOAT_EQ(S(e).stunS->stunTimer, d);
    // Two seconds cover even the first and longest stun, so each one is over before the next is
    // applied.
    Run(2);
    EXPECT_FALSE(S(e).IsStunned());
  }
  S(e).ApplyStun(2, 7);
  EXPECT_FALSE(S(e).IsStunned()) << "the tenth stun";
  // The refused stun raises no event, so listeners hear of nine.
  EXPECT_EQ(damages.size(), 9u);
  EXPECT_EQ(State(e).currentState, EnemyState::State::Moving);
}

TEST_F(Enemies_Statuses, AStunReplacesARunningOneOnlyWhenItLastsLonger) {
  struct Case {
    float newDuration;  // after the shortening by one stun taken (x 1.25)
    bool replaces;
  };
  // 0.95 s of the running stun remain.
  const Case cases[] = {{1.0f, false}, {1.1f, true}};
  for (const Case& c : cases) {
    EnemyStats& e = Enemy({3, 0, 0});
    S(e).ApplyStun(1.0f, 0);
    // Sets the remaining time directly, which avoids depending on the length of a frame.
    S(e).stunS->stunTimer = 0.95f;
    // The enemy has taken one stun, so the new duration will be divided by 1.25. Multiplying first
    // makes the table's value the one that is compared.
    S(e).ApplyStun(c.newDuration * 1.25f, 0);
    // Being barely longer is not enough: 1.0 s against 0.95 s is refused, and 1.1 s replaces it. A
    // refused stun is not added to stunAmount either, so it does not shorten later ones.
    EXPECT_FLOAT_EQ(S(e).stunS->stunTimer, c.replaces ? c.newDuration : 0.95f) << c.newDuration;
    EXPECT_EQ(S(e).stunS->stunAmount, c.replaces ? 2 : 1) << c.newDuration;
    e.gameObject().SetActive(false);
  }
}

TEST_F(Enemies_Statuses, VoltageRaisesDamageTakenFivePercentAStackUpToFive) {
  // The sixth stack adds nothing: 1 + 5 * 0.05 = 1.25 is the ceiling.
  const std::pair<int, float> cases[] = {{1, 1.05f}, {3, 1.15f}, {5, 1.25f}, {6, 1.25f}};
  for (auto [n, factor] : cases) {
    EnemyStats& e = Enemy({3, 0, 0});
    for (int i = 0; i < n; ++i) S(e).ApplyVoltage();
    EXPECT_NEAR(Mod(e, Kind::DamageTaken), factor, 1e-5f) << n;
    const float before = e.health;
    SpellHitData hit(10, e.gameObject(), &fireMissile_, false, false);
    e.TakeDamage(hit);
    // The factor must reach real damage and not just the modifier: at five stacks a hit of 10
    // costs 12.5, times the player's factor.
    EXPECT_NEAR(before - e.health, 10 * factor * PlayerStaticData::DamageMod(), 1e-3f) << n;
    e.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Mod(e, Kind::DamageTaken), 1.0f) << n << ": gone with the enemy's life";
  }
}

TEST_F(Enemies_Statuses, AWeakSpotCountsOnceForTheHitThatAsks) {
  EnemyStats& e = Enemy({3, 0, 0});
  // Starts at 0 to show that HasWeakspot writes the neutral 1 even when it finds nothing, so
  // callers can multiply by it unconditionally.
  float mod = 0;
  EXPECT_FALSE(S(e).HasWeakspot(mod));
  EXPECT_FLOAT_EQ(mod, 1.0f);
  S(e).ApplyWeakspot();
  // A second application does not stack. The first query uses the weak spot up, and the next one
  // finds none.
  S(e).ApplyWeakspot();
  EXPECT_TRUE(S(e).HasWeakspot(mod));
  EXPECT_FLOAT_EQ(mod, 1.5f);
  EXPECT_FALSE(S(e).HasWeakspot(mod));
  EXPECT_FLOAT_EQ(mod, 1.0f);
  EXPECT_TRUE(S(e).statusTypes.empty());
}

TEST_F(Enemies_Statuses, BlessingStacksTintTowardGoldAndRaiseTheSoulChance) {
  struct Case {
    int stacks;
    float strength;
    float chance;  // times the holy talent's
  };
  // The tint grows by a sixth per stack and is full from six on. The chance factor is 2 -
  // 0.5^(stacks - 1): each stack adds half of what the last one added, 1, 1.5, 1.75, so it
  // approaches 2 without reaching it.
  const Case cases[] = {{1, 1 / 6.0f, 1}, {2, 2 / 6.0f, 1.5f}, {3, 0.5f, 1.75f}, {6, 1, 1.96875f}, {8, 1, 1.9921875f}};
  for (const Case& c : cases) {
    EnemyStats& e = Enemy({3, 0, 0});
    for (int i = 0; i < c.stacks; ++i) S(e).ApplyBlessing();
    EXPECT_EQ(S(e).BlessedStacks(), c.stacks);
    EXPECT_FLOAT_EQ(e.components->color->colorStrength[static_cast<size_t>(EnemyColor::StatusEffects::Blessed)],
                    c.strength)
        << c.stacks;
    EXPECT_NEAR(S(e).blessedS->GetPercentage(), HolyTalent::BlessChance() * c.chance, 1e-6f) << c.stacks;
    e.gameObject().SetActive(false);
  }
  // The blessing goes in front of other tints.
  EnemyStats& e = Enemy({3, 0, 0});
  S(e).ApplyBurn(1);
  S(e).ApplyBlessing();
  EXPECT_EQ(e.components->color->colors.front(), EnemyColor::StatusEffects::Blessed);
  e.gameObject().SetActive(false);
  // Atonement raises the chance of a stack to 0.125; six stacks drop a soul about a quarter
  // of the time, where the enemy was.
  HolyTalent::inst->OnPick("atonement");
  // A fixed seed makes the random drops the same on every run.
  engine::Random::InitState(6);
  constexpr int kDeaths = 800;
  for (int i = 0; i < kDeaths; ++i) {
    EnemyStats& dying = Enemy({3, 0, 0});
    for (int s = 0; s < 6; ++s) S(dying).ApplyBlessing();
    dying.Die();
  }
  int souls = 0;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    if (!go->GetComponent<BlessedSoul>()) continue;
    ++souls;
    EXPECT_NEAR((go->transform().position() - engine::Vector3{3, 0, 0}).magnitude(), 0.0f, 1.0f);
  }
  // About 0.246 of the deaths should leave a soul, roughly 197 of 800. The tolerance allows for
  // chance, as this is a sampled share.
  EXPECT_NEAR(static_cast<double>(souls) / kDeaths, 0.125 * 1.96875, 0.05);
}

TEST_F(Enemies_Statuses, TheFourthArcaneStackSnaresForShorterTimesAndCountsNothingMeanwhile) {
  // Has to be added before the first stack, since it runs when an enemy's stack status is created.
  ArcaneStackStatus::OnCreate += [](ArcaneStackStatus& s) { s.RedCard(); };
  ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  EnemyStats& e = Enemy({3, 0, 0});
  // The base of 3 s is divided by 1 plus a half for each snare already taken: 3, 3 / 1.5 = 2, 3 /
  // 2 = 1.5.
  for (double snareTime : {3.0, 2.0, 1.5}) {
    for (int i = 0; i < 3; ++i) S(e).ApplyArcaneStack();
    EXPECT_FALSE(S(e).arcaneStackS->isSnared);
    S(e).ApplyArcaneStack();
    ASSERT_TRUE(S(e).arcaneStackS->isSnared);
    EXPECT_NEAR(Mod(e, Kind::DamageTaken), 1.5f, 1e-5f) << "red card";
    // Five more would be enough for another snare if they counted, so a later snare needs four new
    // stacks after this one ends.
    for (int i = 0; i < 5; ++i) S(e).ApplyArcaneStack();
    EXPECT_EQ(S(e).arcaneStackS->stacks, 0) << "no stacks during a snare";
    // Stops one step short of the end and then takes the last step, which pins the duration to a
    // single step.
    Run(snareTime - kStep);
    EXPECT_TRUE(S(e).arcaneStackS->isSnared) << snareTime;
    Run(kStep);
    EXPECT_FALSE(S(e).arcaneStackS->isSnared) << snareTime;
    EXPECT_NEAR(Mod(e, Kind::DamageTaken), 1.0f, 1e-5f);
  }
}

TEST_F(Enemies_Statuses, StatusParticlesShowWhileTheStatusRunsAndOnlyTheSnareInPerformanceMode) {
  ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  struct Case {
    const char* name;
    std::function<void(EnemyStatusManager&)> apply;
    // A pointer to member, so a row can name its particle system before any enemy exists. It is
    // resolved against each new enemy's effects below.
    engine::Ref<engine::ParticleSystem> EnemyEffects::*ps;
    bool inPerformanceMode;
  };
  const Case cases[] = {
      {"burn", [](EnemyStatusManager& s) { s.ApplyBurn(1); }, &EnemyEffects::burn, false},
      {"chill", [](EnemyStatusManager& s) { s.ApplyChill(1); }, &EnemyEffects::chill, false},
      {"slow", [](EnemyStatusManager& s) { s.ApplySlow(1); }, &EnemyEffects::slow, false},
      {"stun", [](EnemyStatusManager& s) { s.ApplyStun(1, 0); }, &EnemyEffects::stun, false},
      {"blessing", [](EnemyStatusManager& s) { s.ApplyBlessing(); }, &EnemyEffects::blessing, false},
      {"snare", [](EnemyStatusManager& s) { for (int i = 0; i < 4; ++i) s.ApplyArcaneStack(); }, &EnemyEffects::snare,
       true},
  };
  for (bool performance : {false, true}) {
    InGameSettings::performanceMode = performance;
    for (const Case& c : cases) {
      EnemyStats& e = Enemy({3, 0, 0});
      engine::ParticleSystem* ps = ((*e.effects).*c.ps).get();
      ASSERT_TRUE(ps) << c.name;
      EXPECT_FALSE(ps->isEmitting()) << c.name;
      c.apply(S(e));
      // In performance mode the snare alone still emits. The other statuses are applied as before
      // but show no particles.
      EXPECT_EQ(ps->isEmitting(), !performance || c.inPerformanceMode) << c.name << " " << performance;
      // Resetting the manager must stop the particles at once, without waiting for the status to
      // run out.
      S(e).Reset();
      EXPECT_FALSE(ps->isEmitting()) << c.name;
      e.gameObject().SetActive(false);
    }
  }
}

}  // namespace
