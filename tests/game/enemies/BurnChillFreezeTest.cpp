/*
 * Drives the burn, chill and freeze statuses on enemies in simulated time and compares stacks,
 * damage, state and mass with tables or worked values. StatusTest supplies the enemies and the
 * clock, and S(e) and State(e) reach the parts of an enemy under test. Talents and set bonuses act
 * through static state, so the tables that vary them start each case with a fresh talent and
 * switch its enemy off at the end. Time moves in steps of kStep, which lets a test look one step
 * before an event and again right at it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

#include "StatusFixture.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"

namespace {

using status_testing::StatusTest;
using Kind = ModManager::ModType;

// The three fixtures add nothing to StatusTest; they only group the test names, so that a filter
// such as Enemies_Chill.* runs one group.
class Enemies_Burn : public StatusTest {};
class Enemies_Chill : public StatusTest {};
class Enemies_Freeze : public StatusTest {};

// Every change of health while the burn runs: when, and the damage before the enemy's intake
// (0.35 a stack, times the talent's factor).
struct Tick {
  double at;
  float damage;
};

// A tick hits for the stacks it finds and lowers them afterwards: 10 stacks give 10 * 0.35 = 3.5,
// the 8 that remain give 2.8. Flashfire leaves the first tick at one second and halves the later
// gaps. Pyromancer keeps all ten stacks, so its case is cut off at four seconds with the enemy
// still burning.
TEST_F(Enemies_Burn, StacksDecayAsTheTalentSaysAndEachTickHitsForItsStacks) {
  struct Case {
    const char* name;
    int amount;
    bool flashfire;
    float factor;
    bool pyromancer;
    int extraBurn;
    double limit;
    std::vector<Tick> ticks;
    bool burningAtEnd;
  };
  const Case cases[] = {
      // stacks 10, 8, 7, 6, 5, 4, 3, 2, 1
      {"ten stacks", 10, false, 1, false, 0, 12,
       {{1, 3.5f}, {2, 2.8f}, {3, 2.45f}, {4, 2.1f}, {5, 1.75f}, {6, 1.4f}, {7, 1.05f}, {8, 0.7f}, {9, 0.35f}}, false},
      {"flashfire", 10, true, 1, false, 0, 12,
       {{1, 3.5f}, {1.5, 2.8f}, {2, 2.45f}, {2.5, 2.1f}, {3, 1.75f}, {3.5, 1.4f}, {4, 1.05f}, {4.5, 0.7f}, {5, 0.35f}},
       false},
      {"damage factor", 3, false, 2, false, 0, 12, {{1, 2.1f}, {2, 1.4f}, {3, 0.7f}}, false},
      {"extra burn", 1, false, 1, false, 2, 12, {{1, 1.05f}, {2, 0.7f}, {3, 0.35f}}, false},
      {"pyromancer", 10, false, 1, true, 0, 4, {{1, 3.5f}, {2, 3.5f}, {3, 3.5f}, {4, 3.5f}}, true},
  };
  for (const Case& c : cases) {
    FireTalent& fire = FreshFireTalent();
    if (c.flashfire) fire.OnPick("Flashfire");
    // The call adds to a factor that already stands at 1, so the 1 is taken off: a factor of 2
    // adds 1, and a factor of 1 adds nothing.
    HeroTalentCalls::FireTalent.AddBurnDamage(c.factor - 1.0f);
    // Extra stacks join the applied ones: 1 + 2 = 3 stacks, so the first tick is 3 * 0.35 = 1.05.
    HeroTalentCalls::FireTalent.AddExtraBurn(c.extraBurn);
    // Clears the bonus of the case before, and must come ahead of the pick, which it would
    // otherwise undo.
    SetBonusFire::ResetStatics();
    if (c.pyromancer) SB_Pyromancer().OnPick();
    EnemyStats& e = Enemy({3, 0, 0}, 1e4f);
    // Dividing the health lost by the intake lets the table hold plain damage, whatever share this
    // enemy takes.
    const float intake = e.GetDamageTaken();
    S(e).ApplyBurn(c.amount);
    std::vector<Tick> seen;
    float h = e.health;
    // Adding up kStep can end slightly above the limit, so the small allowance keeps the last step
    // in.
    for (double t = kStep; t <= c.limit + 1e-9; t += kStep) {
      Run(kStep);
      if (e.health != h) seen.push_back({t, (h - e.health) / intake});
      h = e.health;
    }
    // Ticks are compared by index below, so a missing or surplus one has to stop the test first.
    ASSERT_EQ(seen.size(), c.ticks.size()) << c.name;
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_DOUBLE_EQ(seen[i].at, c.ticks[i].at) << c.name << " tick " << i;
      EXPECT_NEAR(seen[i].damage, c.ticks[i].damage, 1e-3f) << c.name << " tick " << i;
    }
    EXPECT_EQ(S(e).IsBurning(), c.burningAtEnd) << c.name;
    if (!c.burningAtEnd) {
      EXPECT_EQ(S(e).fireS->fireStacks, 0) << c.name;
    }
    e.gameObject().SetActive(false);
  }
}

TEST_F(Enemies_Burn, ABurningEnemyIsTintedAndWeakenedByCauterizeUntilTheBurnEnds) {
  std::vector<std::string> calls;
  FireStatus::OnApply += [&](FireStatus& s, bool was) {
    calls.push_back(std::string("apply ") + (was ? "again " : "new ") + std::to_string(s.fireStacks));
  };
  FireStatus::OnRemove += [&](FireStatus&) { calls.push_back("remove"); };
  FireTalent::inst->OnPick("Cauterize");  // x0.7 damage, one more stack per burn
  EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
  const float damage = e.GetDamage();
  // The handler runs before the new stacks are added. Cauterize adds one to each burn of 0, so the
  // first call reports 0, the second reports 1, and the enemy ends up with 2.
  S(e).ApplyBurn(0);
  S(e).ApplyBurn(0);
  // The weakening counts once however often the burn is applied: 0.7 and not 0.7 * 0.7 = 0.49. The
  // tint is likewise listed once.
  EXPECT_NEAR(e.GetDamage(), damage * 0.7f, 1e-4f);
  EXPECT_EQ(e.components->color->colors, std::vector{EnemyColor::StatusEffects::Burn});
  Run(2);  // 2 -> 1 -> 0
  EXPECT_FALSE(S(e).IsBurning());
  EXPECT_NEAR(e.GetDamage(), damage, 1e-4f);
  EXPECT_TRUE(e.components->color->colors.empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"apply new 0", "apply again 1", "remove"}));
}

TEST_F(Enemies_Burn, ApplicationsToAnEnemyOffTheFieldAndWorldBurnWithoutHealthAreRefused) {
  EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
  e.gameObject().SetActive(false);
  S(e).ApplyBurn(5);
  S(e).ApplyChill(50);
  S(e).BecomeFrozen(false);
  EXPECT_FALSE(S(e).IsBurning());
  EXPECT_EQ(S(e).GetChillStacks(), 0);
  EXPECT_FALSE(S(e).IsFrozen());
  EXPECT_TRUE(S(e).statusTypes.empty());

  e.gameObject().SetActive(true);
  const SkillData fire = SkillData::Make({SpellType::Fire});
  const float before = e.health;
  S(e).WatchTheWorldBurn(&fire);
  // The skill deals 25 before the enemy's intake is applied.
  EXPECT_NEAR(before - e.health, 25.0f * e.GetDamageTaken(), 1e-3f);
  // Without its stats the enemy has no health to hit, which must raise an error. The link is
  // restored afterwards because the enemy outlives this check.
  e.components->stats = nullptr;
  EXPECT_THROW(S(e).WatchTheWorldBurn(&fire), std::runtime_error);
  e.components->stats = &e;
}

// The threshold is 45 stacks, or 35 with Cold-Blooded. Armageddon triples what is applied, so 15
// becomes 45 and freezes, while 14 becomes 42 and does not. Freezing uses up all the stacks.
TEST_F(Enemies_Chill, StacksFreezeTheEnemyAtTheThreshold) {
  struct Case {
    const char* name;
    std::vector<int> chills;
    bool coldBlooded;
    int armageddon;
    bool frozen;
    int stacksLeft;
  };
  const Case cases[] = {
      {"45 at once", {45}, false, 1, true, 0},
      {"44", {44}, false, 1, false, 44},
      {"44 then 1", {44, 1}, false, 1, true, 0},
      {"cold-blooded freezes at 35", {35}, true, 1, true, 0},
      {"cold-blooded short of it", {34}, true, 1, false, 34},
      {"armageddon triples", {15}, false, 3, true, 0},
      {"armageddon short of it", {14}, false, 3, false, 42},
  };
  for (const Case& c : cases) {
    FrostTalent& frost = FreshFrostTalent();
    if (c.coldBlooded) frost.OnPick("Cold-Blooded");
    SetBonusFire::ResetStatics();
    if (c.armageddon == 3) SB_Armageddon().OnPick();
    EnemyStats& e = Enemy({3, 0, 0});
    for (int n : c.chills) S(e).ApplyChill(n);
    EXPECT_EQ(S(e).IsFrozen(), c.frozen) << c.name;
    EXPECT_EQ(S(e).GetChillStacks(), c.stacksLeft) << c.name;
    // Chilled and frozen exclude each other, so a freeze must also end the chill.
    EXPECT_EQ(S(e).chillS->isChilled, !c.frozen) << c.name;
    e.gameObject().SetActive(false);
  }
}

// The loss grows with the stacks: 44 loses 5, 39 loses 4, 27 loses 3 and 9 loses 1. Deep freeze
// stops the decay at 10. Permafrost adds a stack instead, so 43 becomes 44 and then reaches 45,
// which freezes the enemy and leaves 0.
TEST_F(Enemies_Chill, TicksDecayTheStacksAfterTwoSecondsThenEverySecond) {
  struct Case {
    const char* name;
    int chill;
    bool deepFreeze;
    bool permafrost;
    std::vector<int> afterTicks;
    bool chilledAtEnd;
    bool frozenAtEnd;
  };
  const Case cases[] = {
      {"nine", 9, false, false, {8, 7, 6, 5, 4, 3, 2, 1, 0}, false, false},
      {"forty-four", 44, false, false, {39, 35, 31, 27, 24, 21}, true, false},
      {"deep freeze floor", 12, true, false, {10, 10, 10}, true, false},
      {"permafrost grows to a freeze", 43, false, true, {44, 0}, false, true},
  };
  for (const Case& c : cases) {
    FrostTalent& frost = FreshFrostTalent();
    HeroTalentCalls::FrostTalent.BerthaSetup(false, false, false, c.deepFreeze);
    if (c.permafrost) frost.OnPick("permafrost");
    EnemyStats& e = Enemy({3, 0, 0});
    S(e).RemoveChill();  // deep freeze chills every enemy that enters
    S(e).ApplyChill(c.chill);
    Run(2 - kStep);
    EXPECT_EQ(S(e).GetChillStacks(), c.chill) << c.name << ": no tick before 2 s";
    Run(kStep);
    // The first tick is already recorded here, so the loop starts at the second.
    std::vector<int> seen{S(e).GetChillStacks()};
    for (size_t i = 1; i < c.afterTicks.size(); ++i) {
      Run(1);
      seen.push_back(S(e).GetChillStacks());
    }
    EXPECT_EQ(seen, c.afterTicks) << c.name;
    EXPECT_EQ(S(e).chillS->isChilled, c.chilledAtEnd) << c.name;
    EXPECT_EQ(S(e).IsFrozen(), c.frozenAtEnd) << c.name;
    e.gameObject().SetActive(false);
  }
}

TEST_F(Enemies_Chill, FrostbiteHurtsByStacksAndFourthDegreeKillsWithTheStacksShare) {
  HeroTalentCalls::FrostTalent.BerthaSetup(false, true, false, false);  // frostbite alone
  EnemyStats& e = Enemy({3, 0, 0}, 1e4f);
  S(e).ApplyChill(40);
  const float before = e.health;
  // The first tick comes at two seconds and still counts all 40 stacks: 40 * 0.002 is 8 % of
  // maximum health.
  Run(2);
  EXPECT_NEAR(before - e.health, e.GetMaxHealth() * 40 * 0.002f, 1e-2f);  // 0.2 % of maximum health a stack
  // Drops the handlers of the static update event, so that the trials measure FourthDegree alone.
  ChillStatus::OnUpdate.Clear();
  S(e).RemoveChill();

  // A fixed seed repeats the same draws on each run, so the result does not vary by chance.
  engine::Random::InitState(11);
  constexpr int kTrials = 3000;
  int snapped = 0;
  for (int i = 0; i < kTrials; ++i) {
    S(e).ApplyChill(40);
    S(e).chillS->FourthDegree();
    // A survivor loses its chill so that the next trial starts from 40 again; a second 40 on top
    // would pass the freezing threshold.
    if (e.gameObject().activeSelf()) {
      S(e).RemoveChill();
      continue;
    }
    ++snapped;
    // The killed enemy is used again: it is switched on and handed a callback that switches it
    // off, which the check above reads as a death.
    e.gameObject().SetActive(true);
    e.OnSetActive([](const EnemyStatsData&, EnemyStats& x, bool) { x.gameObject().SetActive(false); });
  }
  // A chance of 0.08 gives about 240 deaths in 3000 trials. The tolerance is roughly three
  // standard deviations, each about 0.005.
  EXPECT_NEAR(snapped / double(kTrials), 40 * 0.002, 0.015);
}

TEST_F(Enemies_Chill, TheChilledListFollowsChillsAndLosesAnEnemyDestroyedWhileChilled) {
  // Counts the entries whose enemy still exists. A Ref to a destroyed object reads as false, so
  // the list can be longer than this count.
  auto live = [] {
    return std::count_if(FrostTalent::inst->allChilledEnemies.begin(), FrostTalent::inst->allChilledEnemies.end(),
                         [](const engine::Ref<ChillStatus>& c) { return static_cast<bool>(c); });
  };
  EnemyStats& a = Enemy({3, 0, 0});
  EnemyStats& b = Enemy({-3, 0, 0});
  S(a).ApplyChill(5);
  S(a).ApplyChill(5);
  S(b).ApplyChill(5);
  EXPECT_EQ(FrostTalent::inst->allChilledEnemies.size(), 2u) << "once per chilled enemy";
  S(a).RemoveChill();
  ASSERT_EQ(live(), 1);
  // The entry of the first enemy is gone from the list, not just emptied, so the second one has
  // moved to the front.
  EXPECT_EQ(FrostTalent::inst->allChilledEnemies[0].get(), S(b).chillS.get());

  // An enemy of a scene that unloads goes without ending its chill (as at the end of a run).
  const EnemyStatsData* grunt = this->grunt;
  engine::SceneManager::RegisterScene("Doomed", [grunt](engine::Scene&) {
    engine::Instantiate(grunt->Template(), engine::Vector3{0, 3, 0});
  });
  engine::SceneManager::LoadSceneAsync("Doomed", engine::LoadSceneMode::Additive);
  // Loading and unloading are asynchronous, so frames must pass before the scene can be looked up
  // or its objects are gone.
  Step(2);
  engine::Scene* doomed = engine::SceneManager::GetSceneByName("Doomed");
  ASSERT_NE(doomed, nullptr);
  ASSERT_EQ(doomed->GetRootGameObjects().size(), 1u);
  EnemyStats* c = doomed->GetRootGameObjects()[0]->GetComponent<EnemyStats>();
  ASSERT_NE(c, nullptr);
  S(*c).ApplyChill(5);
  ASSERT_EQ(live(), 2);
  engine::SceneManager::UnloadSceneAsync("Doomed");
  Step(2);
  EXPECT_EQ(live(), 1) << "the destroyed enemy's chill reads as gone";
  S(a).ApplyChill(5);
  // Before this chill the list held one live and one dead entry. Adding a third while dropping the
  // dead one leaves 2.
  EXPECT_EQ(FrostTalent::inst->allChilledEnemies.size(), 2u) << "the next change drops it";
}

TEST_F(Enemies_Freeze, HoldsTheEnemyHeavyForTwoSecondsThenGivesBackItsStateAndMass) {
  std::vector<int> frozenCounts;
  int removed = 0;
  FrostTalent::OnFrozen += [&](EnemyStats&, int times) { frozenCounts.push_back(times); };
  FrostTalent::OnRemoveFrozen += [&](EnemyStats&) { ++removed; };
  EnemyStats& e = Enemy({3, 0, 0});
  const float mass = e.rb->mass();
  // Gives the freeze a known state to come back to.
  State(e).EnterState(EnemyState::State::Attacking, "Attack");
  // The second round shows that the first freeze left nothing behind, and that the count passed to
  // OnFrozen goes up from 1 to 2 for the same enemy.
  for (int freeze = 1; freeze <= 2; ++freeze) {
    S(e).BecomeFrozen(false);
    EXPECT_EQ(State(e).currentState, EnemyState::State::Frozen);
    EXPECT_FALSE(CanMove(e));
    EXPECT_FALSE(State(e).CanAttack());
    EXPECT_TRUE(S(e).IsStunned()) << "frozen without a stun";
    EXPECT_FLOAT_EQ(e.rb->mass(), 100.0f);
    S(e).ApplyChill(10);
    EXPECT_EQ(S(e).GetChillStacks(), 0) << "no chill while frozen";
    // Stopping one step short of two seconds and then taking that step pins the end of the freeze
    // to a single step.
    Run(2 - kStep);
    EXPECT_TRUE(S(e).IsFrozen());
    Run(kStep);
    EXPECT_FALSE(S(e).IsFrozen());
    EXPECT_EQ(State(e).currentState, EnemyState::State::Attacking);
    EXPECT_FLOAT_EQ(e.rb->mass(), mass);
  }
  EXPECT_EQ(frozenCounts, (std::vector<int>{1, 2}));
  EXPECT_EQ(removed, 2);
}

// A freeze sets the mass to 100 and a snare doubles the enemy's own. When the freeze ends first,
// the mass must fall back to the doubled value and not to 100, and the end of the snare must then
// undo the doubling, whichever of the two began first.
TEST_F(Enemies_Freeze, ASnareAndAFreezeTogetherLeaveTheMassAsItWas) {
  ArcaneStackStatus::OnApplyStacks += [](ArcaneStackStatus& s) { s.AimLower(); };
  struct Case {
    const char* name;
    bool snareFirst;
    float massWhenFreezeEnds;  // times the enemy's own
  };
  const Case cases[] = {{"snare, then freeze", true, 2}, {"freeze, then snare", false, 2}};
  for (const Case& c : cases) {
    EnemyStats& e = Enemy({3, 0, 0});
    const float mass = e.rb->mass();
    auto snare = [&] {
      // Four arcane stacks, with AimLower called on each application, leave the enemy snared.
      for (int i = 0; i < 4; ++i) S(e).ApplyArcaneStack();
    };
    if (c.snareFirst) snare();
    S(e).BecomeFrozen(false);
    if (!c.snareFirst) snare();
    EXPECT_TRUE(S(e).arcaneStackS->isSnared) << c.name;
    EXPECT_FLOAT_EQ(e.rb->mass(), 100.0f) << c.name;
    Run(2);
    EXPECT_FALSE(S(e).IsFrozen()) << c.name;
    EXPECT_EQ(State(e).currentState, EnemyState::State::Snared) << c.name;
    EXPECT_FLOAT_EQ(e.rb->mass(), mass * c.massWhenFreezeEnds) << c.name;
    // The snare outlasts the freeze and is over by the third second.
    Run(1);
    EXPECT_FALSE(S(e).arcaneStackS->isSnared) << c.name;
    EXPECT_FLOAT_EQ(e.rb->mass(), mass) << c.name;
    e.gameObject().SetActive(false);
  }
}

}  // namespace
