/*
 * Tests the Frost Mage summon: how its pulse weakens with distance, when the blow and its chill
 * land, the final mage's growing nova, and how the caster places mages. Mage builds a unit from
 * the template with a chosen pulse radius, so distances can be worked out exactly. Time is stepped
 * to just before and just after each expected moment. The caster tests take the spell instead and
 * follow the units it places.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/FrostMage.h"
#include "game/spells/summon/FrostMageBase.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_FrostMage : public summon_testing::SummonTest {
 protected:
  // A mage from the spell's template whose pulse area has `radius`, pulsing every `interval`.
  FrostMage& Mage(engine::Vector3 at, float dmg, float radius, float interval = 100.0f, int chill = 3,
                  bool final = false) {
    auto& m = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kFrostMage), at).GetComponent<FrostMage>();
    m.col->SetRadius(radius);
    m.Init(dmg, interval, 1000.0f, 1.0f, chill, nullptr, final, nullptr, engine::Color::white());
    return m;
  }
  // Damage an enemy took, before its own damage-taken factor.
  static float Took(EnemyStats& e, float from = 1000.0f) { return (from - e.health) / e.GetDamageTaken(); }
  // Reads the stacks through the enemy's status manager, so it also works inside a kill event
  // while the enemy is being removed.
  static int Chill(EnemyStats& e) { return e.components->status->GetChillStacks(); }
  static std::vector<FrostMageFinal*> Novas() { return Live<FrostMageFinal>(); }
};

TEST_F(Spells_FrostMage, ThePulseFallsOffFromOneAndAHalfTimesCloseByToHalfAtTheEdge) {
  struct Case {
    float radius;
    float distance;
    float expected;
  };
  // The last two are areas no wider than the near zone: all of them counts as near.
  const Case cases[] = {{4, 0, 15}, {4, 1, 15}, {4, 1.5f, 15}, {4, 2.75f, 10}, {4, 4, 5}, {4, 6, 5},
                        {1.5f, 1, 15}, {1.0f, 0.5f, 15}};
  // Up to 1.5 away the factor is 1.5, then it falls evenly to 0.5 at the radius. With radius 4 and
  // 10 damage, 2.75 is halfway, so the factor is 1.0 and the result 10. Beyond the edge, as at 6,
  // it stays at 0.5.
  for (const Case& c : cases) {
    FrostMage& m = Mage({20, 20, 0}, 10, c.radius);
    // (0.6, 0.8) has length 1, so the enemy stands exactly `distance` from the mage.
    EnemyStats& e = StillEnemy({20 + c.distance * 0.6f, 20 + c.distance * 0.8f, 0});
    const float dmg = m.GetDamage(&e.gameObject());
    // At radius 1.5 the falling zone has no width, and a plain division by that width would give
    // no finite number.
    EXPECT_TRUE(std::isfinite(dmg)) << c.radius;
    EXPECT_NEAR(dmg, c.expected, 1e-4f) << "radius " << c.radius << ", distance " << c.distance;
    // Without a target there is no distance to go by, so the damage comes back unscaled.
    EXPECT_FLOAT_EQ(m.GetDamage(nullptr), 10.0f);
    engine::DestroyImmediate(&m.gameObject());
    e.gameObject().SetActive(false);
  }
}

TEST_F(Spells_FrostMage, APulseHitsWhatStandsInItAfterItsDelayAndChillsOnlyTheSurvivors) {
  FrostMage& m = Mage({0, 0, 0}, 10, 4, 1.0f, 3);
  EnemyStats& near = StillEnemy({1, 0, 0});
  // At 3.5 of 4 the factor is 0.5 + (4 - 3.5) / (4 - 1.5) = 0.7, which makes 7 of the 10 damage.
  EnemyStats& edge = StillEnemy({0, -3.5f, 0});
  EnemyStats& doomed = StillEnemy({-1, 0, 0}, 5.0f);
  EnemyStats& outside = StillEnemy({6, 0, 0});
  int chilledKills = 0;
  // The event runs at the moment of the kill, so it would see any chill applied before the blow.
  // Chill must come after the damage and only to enemies still standing.
  SpellEventHandler::AddOnKillData(SpellType::Frost, [&](SpellHitData& h) {
    if (h.stats && Chill(*h.stats) > 0) ++chilledKills;
  });
  StepSeconds(0.3);
  EXPECT_EQ(near.health, 1000.0f) << "the blow waits 0.35 s after the cast";
  StepSeconds(0.1);
  EXPECT_NEAR(Took(near), 15.0f, 1e-3f);
  EXPECT_NEAR(Took(edge), 7.0f, 1e-3f) << "3.5 of 4: a fifth of the way back from half";
  EXPECT_EQ(outside.health, 1000.0f);
  EXPECT_FALSE(doomed.gameObject().activeSelf());
  EXPECT_EQ(chilledKills, 0) << "a kill gets no chill";
  EXPECT_EQ(Chill(near), 3);
  // This brings the clock to about 1.4 s: the second blow, due near 1.35 s, has landed and the
  // third is a second off.
  StepSeconds(1.0);
  EXPECT_NEAR(Took(near), 30.0f, 1e-3f) << "one more pulse a second later";
  EXPECT_EQ(Chill(near), 6) << "its chill once per pulse";
  (void)m;
}

TEST_F(Spells_FrostMage, TwoQuickPulsesShowBothPictures) {
  FrostMage& m = Mage({0, 0, 0}, 1, 4, 0.1f);
  // The blows are due near 0.35 s and 0.45 s, so the two looks at 0.37 s and 0.47 s each come just
  // after one of them.
  StepSeconds(0.37);
  EXPECT_TRUE(m.explosion->gameObject().activeSelf());
  EXPECT_FALSE(m.explosion2->gameObject().activeSelf());
  StepSeconds(0.1);
  EXPECT_TRUE(m.explosion->gameObject().activeSelf()) << "the first still plays";
  EXPECT_TRUE(m.explosion2->gameObject().activeSelf()) << "so the second shows the next pulse";
}

TEST_F(Spells_FrostMage, ANovaComesWithTheFirstPulseAndEveryFifthAndHitsForFiveTimesOutTo27) {
  FrostMage& m = Mage({0, 0, 0}, 10, 2, 1.0f, 2, true);
  // Both enemies are far outside the mage's own radius of 2, so whatever harms them is the nova.
  EnemyStats& far = StillEnemy({26.5f, 0, 0}, 10000.0f);
  EnemyStats& beyond = StillEnemy({0, 28.5f, 0}, 10000.0f);
  Step(1);
  std::vector<FrostMageFinal*> novas = Novas();
  ASSERT_EQ(novas.size(), 1u) << "with the first pulse";
  // The nova destroys itself during the test, and the Ref lets the test see that without touching
  // a dead object.
  engine::Ref<FrostMageFinal> nova(novas.front());
  m.attackTimer = 1e6f;  // no more pulses meanwhile
  StepSeconds(2.0);
  // Paused: the ring holds its size.
  engine::Time::SetTimeScale(0.0f);
  Step(1);
  const float held = nova->col->radius();
  StepSeconds(3.0);
  EXPECT_FLOAT_EQ(nova->col->radius(), held);
  EXPECT_EQ(far.health, 10000.0f);
  engine::Time::SetTimeScale(1.0f);
  // 2 s before the pause and 3.2 s after it make 5.2 s of growth, past the five it lives. The 3 s
  // spent paused do not count.
  StepSeconds(3.2);
  EXPECT_FALSE(nova) << "gone once it has grown five seconds";
  // Five times the mage's 10 damage.
  EXPECT_NEAR(Took(far, 10000.0f), 50.0f, 1e-2f);
  EXPECT_EQ(Chill(far), 2);
  EXPECT_EQ(beyond.health, 10000.0f) << "beyond 27";
  // The counter: four pulses without, the fifth with a nova.
  for (int pulse = 2; pulse <= 6; ++pulse) {
    m.attackTimer = 0.0f;
    Step(1);
    EXPECT_EQ(Novas().size(), pulse == 6 ? 1u : 0u) << pulse;
  }
}

TEST_F(Spells_FrostMage, TheCasterPlacesOneMageAPassAndUpgradesReachOnlyNewMages) {
  auto* caster = Take<FrostMageBase>("Frost Mage");
  ASSERT_TRUE(caster);
  Step(1);
  ASSERT_EQ(Units<FrostMage>(*caster).size(), 1u) << "one mage a pass";
  FrostMage& first = *Units<FrostMage>(*caster).front();
  // Copied before the upgrades, since the mage itself could not show afterwards what it had
  // before.
  const float firstRadius = first.col->radius();
  const float firstLife = first.duration;
  caster->OnUpgrade(0);
  caster->OnUpgrade(1);
  caster->OnUpgrade(2);
  caster->OnFinal();
  EXPECT_FLOAT_EQ(first.col->radius(), firstRadius) << "the living mage keeps its values";
  EXPECT_FALSE(first.final);
  StepSeconds(caster->GetCooldown() + 0.1);
  ASSERT_EQ(Units<FrostMage>(*caster).size(), 2u);
  FrostMage& second = *Units<FrostMage>(*caster).back();
  EXPECT_GT(second.col->radius(), firstRadius);
  EXPECT_GT(second.duration, firstLife);
  EXPECT_EQ(second.chillApplied, caster->chillAmount + caster->extraChillAmount);
  EXPECT_GT(caster->extraChillAmount, 0);
  EXPECT_TRUE(second.final);
  // Its lifetime over, a mage goes and the caster places the next.
  first.timer = first.duration;
  Step(1);
  EXPECT_EQ(Units<FrostMage>(*caster).size(), 1u);
}

TEST_F(Spells_FrostMage, FiveBlockedPointsPlaceNoMageButStillSoundAndWaitTheCooldown) {
  auto* caster = Take<FrostMageBase>("Frost Mage");
  ASSERT_TRUE(caster);
  // Must be in place before the first step, on which the caster makes its first attempt.
  engine::GameObject& rocks = Obstacle(8.0f);
  Step(1);
  EXPECT_TRUE(Units<FrostMage>(*caster).empty());
  ASSERT_GE(caster->audioSource.size(), 1u);
  EXPECT_TRUE(caster->audioSource[0]->isPlaying()) << "the summon sound plays all the same";
  EXPECT_FLOAT_EQ(caster->timer, caster->GetCooldown());
  engine::DestroyImmediate(&rocks);
  // The obstacle is gone, yet the wait is not cut short: nothing comes 0.2 s before the cooldown
  // ends, and one mage stands 0.1 s after it.
  StepSeconds(caster->GetCooldown() - 0.2);
  EXPECT_TRUE(Units<FrostMage>(*caster).empty());
  StepSeconds(0.3);
  EXPECT_EQ(Units<FrostMage>(*caster).size(), 1u);
}

}  // namespace
