/*
 * Checks two radial spells, boulders falling on a target and a blast around the hero, mostly by
 * calling Spawn directly and reading the result. Enemies are placed and settled first, so that the
 * spawn finds them. A boulder's hit is delivered by calling its trigger method, while a blast has
 * already dealt its damage when Spawn returns. Where a blast's own timer would add another one,
 * the test holds it back with kHold.
 */
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/enemies/statuses/WeakspotStatus.h"
#include "game/run/mods/Mod.h"
#include "game/spells/radial/BlastWave.h"
#include "game/spells/radial/BlastWaveBase.h"
#include "game/spells/radial/RadialTemplates.h"
#include "game/spells/radial/Trebuchet.h"
#include "game/spells/radial/TrebuchetBase.h"
#include "RadialFixture.h"

namespace {

class Spells_Trebuchet : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    caster = Start<TrebuchetBase>("Trebuchet");
    ASSERT_TRUE(caster);
  }
  TrebuchetBase* caster = nullptr;
};

TEST_F(Spells_Trebuchet, TheBoulderStartsTwentyUnitsAboveTheHeroWithinFifteenOfItsTargetAndFliesThroughIt) {
  const engine::Vector3 at{4, -5, 0};
  Standing(at);
  Settle();
  // A fixed seed makes the 60 start points the same on each run, which the exact limits below
  // depend on.
  engine::Random::InitState(3);
  for (int i = 0; i < 60; ++i) caster->Spawn(false);
  float least = 100.0f, most = -100.0f;
  for (Trebuchet* b : Live<Trebuchet>()) {
    const engine::Vector3 s = b->transform().position();
    EXPECT_FLOAT_EQ(s.y, player->transform().position().y + 20.0f);
    least = std::min(least, s.x - at.x);
    most = std::max(most, s.x - at.x);
    // Its course passes through the target.
    const engine::Vector3 to = at - s;
    // With dir of length 1 this cross product is the distance from the target to the boulder's
    // line of flight, so 0 means that the line runs through it.
    EXPECT_NEAR(b->dir.x * to.y - b->dir.y * to.x, 0.0f, 1e-3f);
    EXPECT_NEAR(b->dir.magnitude(), 1.0f, 1e-5f);
  }
  EXPECT_EQ(least, -15.0f);
  // The offsets are whole units from -15 up to 14, as from a whole-number draw that leaves out its
  // upper end of 15.
  EXPECT_EQ(most, 14.0f);
}

TEST_F(Spells_Trebuchet, ABoulderStunsWhatItLeavesAliveAndTheSpellDestroyerWaitsOutItsFirstSecond) {
  caster->stunDuration = 0.8f;
  EnemyStats& e = Standing({0, 3, 0});
  Status(e).stunS->Reset();
  Settle();
  caster->Spawn(false);
  Trebuchet& boulder = *Live<Trebuchet>().front();
  // The Ref turns false once the boulder is gone, so its life can be tested without touching a
  // destroyed object.
  engine::Ref<Trebuchet> alive(&boulder);
  boulder.OnTriggerEnter2D(Body(e));
  EXPECT_GT(Lost(e), 0.0f);
  EXPECT_TRUE(Status(e).IsStunned());

  boulder.Destroy();
  // Each Destroy() is followed by a frame, so that a removal would have taken effect before the
  // Ref is read.
  Step(1);
  EXPECT_TRUE(alive) << "within its first second";
  StepSeconds(1.0);
  boulder.Destroy();
  Step(1);
  EXPECT_FALSE(alive);
}

TEST_F(Spells_Trebuchet, TheFinalThrowsSixSmallBouldersAtAFractionOfTheDamageSpeedAndStun) {
  caster->OnFinal();
  Standing({0, 3, 0});
  Settle();
  caster->Spawn(false);
  const std::vector<Trebuchet*> all = Live<Trebuchet>();
  // One main boulder and six small ones. The main one is spawned first and so stands at the front
  // of the list.
  ASSERT_EQ(all.size(), 7u);
  const Trebuchet& main = *all.front();
  for (size_t i = 1; i < all.size(); ++i) {
    const Trebuchet& small = *all[i];
    EXPECT_FLOAT_EQ(small.damage, main.damage * 0.15f);
    // Speed is the one value that varies from boulder to boulder, between 0.85 and 0.95 of the
    // main one's. The 1e-4 allows for rounding at both ends.
    EXPECT_GE(small.speed, main.speed * 0.85f - 1e-4f);
    EXPECT_LE(small.speed, main.speed * 0.95f + 1e-4f);
    EXPECT_FLOAT_EQ(small.stunDuration, main.stunDuration * 0.5f);
    EXPECT_FLOAT_EQ(small.col->radius(), Trebuchet::kSmallRadius);
    EXPECT_EQ(small.transform().position(), main.transform().position());
  }
}

TEST_F(Spells_Trebuchet, StepTwoShortensTheIntervalOnTopOfStepOne) {
  // A copy of the caster's data, so that the step values set here do not change the original.
  SpellStatsData stats = *caster->spellStatsData;
  stats.upgradeData[1].attackSpeedMod = 0.25f;
  stats.upgradeData[2].attackSpeedMod = 0.1f;
  caster->spellStatsData = &stats;
  const float interval = caster->GetAttackSpeed();
  caster->OnUpgrade(1);
  EXPECT_FLOAT_EQ(caster->GetAttackSpeed(), interval / 1.25f);
  caster->OnUpgrade(2);
  // Step one divides the interval and step two multiplies what is left: 1 / 1.25 * 0.9 = 0.72 of
  // the first interval.
  EXPECT_FLOAT_EQ(caster->GetAttackSpeed(), interval / 1.25f * 0.9f);
  // The copy lives on this function's stack, so the caster must let go of it before the test
  // returns.
  caster->spellStatsData = nullptr;
}

class Spells_BlastWave : public radial_testing::RadialTest {
 protected:
  BlastWaveBase& Add(bool debuff, bool scorch, float size) {
    auto& b = player->AddComponent<BlastWaveBase>();
    // The caster is added and initialised by hand here, so that each test can choose the debuff,
    // the scorch and the size factor for itself.
    b.Init(engine::Prefabs::Get(RadialTemplates::kBlastWave), debuff, scorch, size,
           engine::Resources::Load<SkillData>("Skills/Data/Blast Wave"));
    return b;
  }
};

TEST_F(Spells_BlastWave, TheFirstBlastComesOnTheFirstFrameThenEveryFourSecondsOverTheFactors) {
  BlastWaveBase& blast = Add(false, false, 1.0f);
  Step(1);
  EXPECT_EQ(Live<BlastWave>().size(), 1u);
  auto fast = Mod::Make(2.0f, "Test", Mod::ModType::InGame);
  mods->SetMod(fast, ModManager::ModType::AttackSpeed);
  // The interval is 4 s over the attack speed factor: 4 / 2 = 2 s.
  EXPECT_FLOAT_EQ(blast.GetAttackSpeed(), 2.0f);
  EXPECT_THROW(blast.OnUpgrade(0), std::logic_error);
}

TEST_F(Spells_BlastWave, ItsRadiusIsFourAndAHalfTimesTheHerosFactorAndTheOthers) {
  auto bigger = Mod::Make(1.2f, "Test", Mod::ModType::InGame);
  mods->SetMod(bigger, ModManager::ModType::Size);
  // The edge lies at 4.5 * 1.3 * 1.2 = 7.02 units, the size passed to Init times the player's Size
  // modifier. This enemy stands on the edge and the next one half a unit beyond it.
  EnemyStats& inside = Standing({4.5f * 1.3f * 1.2f, 0, 0});
  EnemyStats& outside = Standing({4.5f * 1.3f * 1.2f + 0.5f, 0, 0});
  Settle();
  BlastWaveBase& blast = Add(false, false, 1.3f);
  // Holds back the blast that would otherwise come on the first frame, so that the damage read
  // below is from this one Spawn.
  blast.timer = kHold;
  blast.Spawn(false);
  EXPECT_GT(Lost(inside), 0.0f);
  EXPECT_EQ(Lost(outside), 0.0f);
}

TEST_F(Spells_BlastWave, SurvivorsTakeAScorchTickThenThreeBurnsAndKillsBurnNothing) {
  int applied = 0;
  FireStatus::OnApply += [&](FireStatus&, bool) { ++applied; };
  BlastWaveBase& blast = Add(true, true, 1.0f);
  // Set before Settle runs any frames, or a first blast would hit the enemies before the values to
  // compare with are read.
  blast.timer = kHold;
  EnemyStats& burning = Standing({1, 0, 0});
  EnemyStats& fresh = Standing({-1, 0, 0});
  EnemyStats& frail = Standing({0, 1, 0}, 1.0f);
  Status(burning).ApplyBurn(5);
  Settle();
  const int before = Status(burning).fireS->fireStacks;
  // Burning may already have cost health by now, so only the loss from here on is counted. With 5
  // stacks before the blast it is 5 + 0.35 * 5 = 6.75, once the enemy's own damage factor is
  // divided out.
  const float lostBefore = Lost(burning);
  // The burn given by hand above raised the event too, so the count starts again just before the
  // blast.
  applied = 0;
  blast.Spawn(false);
  EXPECT_EQ(applied, 2) << "the two that live on";
  EXPECT_EQ(Status(fresh).fireS->fireStacks, 3);
  EXPECT_EQ(Status(burning).fireS->fireStacks, before + 3);
  // The blast's 5 and a burn tick of the stacks it had before the three came on.
  EXPECT_NEAR((Lost(burning) - lostBefore) / burning.GetDamageTaken(), 5.0f + 0.35f * before, 1e-3f);
  EXPECT_FALSE(frail.gameObject().activeSelf());
  EXPECT_TRUE(Status(fresh).weakspotS->hasWeakspot) << "the debuff marks a weak spot";
}

}  // namespace
