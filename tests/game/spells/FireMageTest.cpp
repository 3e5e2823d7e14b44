/*
 * Tests the Fire Mage summon at three levels: a single fireball, a single mage and the caster that
 * places mages. Ball and Mage build units straight from the templates with chosen values, while
 * the last two tests take the spell and let its caster do the placing. Tests that want one cast
 * let it begin with a step and then push attackTimer far ahead. Time is moved by hand, so throws
 * and waits can be pinned between two moments.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/NeutralManager.h"
#include "game/spells/summon/FireMage.h"
#include "game/spells/summon/FireMageBase.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_FireMage : public summon_testing::SummonTest {
 protected:
  // A mage from the spell's template attacking every `interval` (2.6 s: its cast at pace 1).
  FireMage& Mage(engine::Vector3 at, float dmg, float interval, float ballSpeed, int shots, bool final = false) {
    // The callback passed to Init stands in for the attack sound. It runs once per throw, so
    // `sounds` counts throws even when the fireballs are already spent.
    auto& m = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kFireMage), at).GetComponent<FireMage>();
    m.Init(dmg, interval, 2.0f, 1000.0f, ballSpeed, shots, 3, nullptr, final, [this] { ++sounds; },
           engine::Color::white());
    m.moveSpeed = 0.0f;  // where it stands is where the test put it
    return m;
  }
  FireBall& Ball(engine::Vector3 at, float rotation, float dmg, int burn) {
    auto& b = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kFireBall), at, rotation).GetComponent<FireBall>();
    b.Init(dmg, burn, 2.0f, 10.0f, nullptr, false);
    return b;
  }
  static std::vector<FireBall*> Balls() { return Live<FireBall>(); }
  static int Burn(EnemyStats& e) { return e.components->status->fireS->fireStacks; }
  // Dividing by the enemy's own damage-taken factor gives back the damage as it was dealt, to
  // compare with the number given to Init. `from` must be the health the enemy started with.
  static float Took(EnemyStats& e, float from = 1000.0f) { return (from - e.health) / e.GetDamageTaken(); }

  int sounds = 0;
};

TEST_F(Spells_FireMage, TheBlastBurnsOnlyTheStruckEnemyUnlessItWasBurningAlready) {
  struct Case {
    bool struckBurning;
    int struckBurn;     // stacks after the burst
    int neighbourBurn;
  };
  // A cold target takes 3 stacks and spreads none. One already burning goes from 1 to 4 and its
  // neighbour gets 3; were the target burned by both the hit and the blast it would show 7.
  const Case cases[] = {{false, 3, 0}, {true, 1 + 3, 3}};
  for (const Case& c : cases) {
    EnemyStats& struck = StillEnemy({0, 3, 0});
    // This neighbour and the doomed enemy stand about 1.34 from the struck one, inside the blast's
    // reach of 2, while the last one stands 6 away.
    EnemyStats& neighbour = StillEnemy({1.2f, 3.6f, 0});
    EnemyStats& doomed = StillEnemy({-1.2f, 3.6f, 0}, 5.0f);
    EnemyStats& outside = StillEnemy({0, 9, 0});
    if (c.struckBurning) ExtentionMethods::ApplyBurn(&struck, 1);
    Ball({0, 0, 0}, 0.0f, 10.0f, 3);
    StepSeconds(0.35);
    ASSERT_TRUE(Balls().empty()) << "spent on the first enemy";
    EXPECT_NEAR(Took(struck), 10.0f, 0.5f);
    EXPECT_NEAR(Took(neighbour), 10.0f, 0.5f) << "the blast reaches 2 round the burst";
    EXPECT_EQ(outside.health, 1000.0f);
    EXPECT_FALSE(doomed.gameObject().activeSelf());
    // A burning target spreads its fire: the blast burns every survivor, the target once.
    EXPECT_EQ(Burn(struck), c.struckBurn) << c.struckBurning;
    EXPECT_EQ(Burn(neighbour), c.neighbourBurn) << c.struckBurning;
    // Both rounds use the same positions, so leftovers would be struck again or carry old burn
    // stacks into the next round.
    for (EnemyStats* e : {&struck, &neighbour, &doomed, &outside}) engine::DestroyImmediate(&e->gameObject());
  }
}

TEST_F(Spells_FireMage, AfterEachThrowTheMageWaitsTheFireballSpeedOverItsShots) {
  struct Case {
    float speed;
    int shots;
    float wait;
  };
  // The wait is speed divided by shots: 8 / 4 = 2 s and 2 / 4 = 0.5 s.
  for (const Case& c : {Case{8, 4, 2.0f}, Case{2, 4, 0.5f}}) {
    EnemyStats& e = StillEnemy({0, 12, 0}, 1e6f);
    Step(2);  // the registry sees it
    sounds = 0;
    FireMage& m = Mage({0, 0, 0}, 1, 2.6f, c.speed, c.shots);  // pace 1: the wind-up is 0.1 s
    Step(1);
    // This comes after the first step, which has already begun the cast. Set earlier, it would
    // hold back that cast too.
    m.attackTimer = 1e6f;  // this one cast only
    StepSeconds(0.12);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_TRUE(m.inAttack) << "it stands while it casts";
    // The two checks close in on the second throw. For a wait of 2 s it has not come about 2.06 s
    // into the cast, and it has by about 2.12 s.
    StepSeconds(c.wait - 0.06);
    EXPECT_EQ(sounds, 1) << c.speed << " / " << c.shots;
    StepSeconds(0.06);
    EXPECT_EQ(sounds, 2) << c.speed << " / " << c.shots;
    // Long enough for the remaining throws and for one more, which must not come.
    StepSeconds(3 * (c.wait + 0.1));
    EXPECT_EQ(sounds, c.shots);
    EXPECT_FALSE(m.inAttack);
    EXPECT_FLOAT_EQ(m.ar->speed(), 1.0f);
    engine::DestroyImmediate(&m.gameObject());
    engine::DestroyImmediate(&e.gameObject());
    // Fireballs still in flight would spoil the next round's count of exactly one.
    for (FireBall* b : Balls()) engine::DestroyImmediate(&b->gameObject());
  }
}

TEST_F(Spells_FireMage, AFinalMageThrowsAFanOfThreeTwentyDegreesApart) {
  StillEnemy({5, 5, 0}, 1e6f);
  Step(2);
  FireMage& m = Mage({0, 0, 0}, 4, 2.6f, 1.0f, 1, true);
  Step(1);
  m.attackTimer = 1e6f;
  StepSeconds(0.12);
  std::vector<FireBall*> balls = Balls();
  ASSERT_EQ(balls.size(), 3u);
  std::vector<float> turns;
  for (FireBall* b : balls) {
    EXPECT_TRUE(b->final);
    EXPECT_FALSE(b->trail->activeSelf());
    EXPECT_TRUE(b->finalTrail->activeSelf());
    EXPECT_FLOAT_EQ(b->damage, 4.0f);
    // Up is 0 degrees and turning right is negative, so an enemy at (5, 5) is aimed at with -45.
    // The remainder folds the difference into -180 to 180, so a full turn cannot hide a match.
    float t = std::remainder(b->transform().rotation() - (-45.0f), 360.0f);  // at the enemy up and right
    turns.push_back(t);
  }
  // Sorting frees the checks from the order in which the three fireballs were made.
  std::sort(turns.begin(), turns.end());
  EXPECT_NEAR(turns[0], -20.0f, 0.01f);
  EXPECT_NEAR(turns[1], 0.0f, 0.01f);
  EXPECT_NEAR(turns[2], 20.0f, 0.01f);
}

TEST_F(Spells_FireMage, ATargetLostInTheWindUpEndsTheCastWithoutAThrow) {
  EnemyStats& e = StillEnemy({0, 4, 0});
  Step(2);
  // Pace is 2.6 over the interval, here 2.6 / 1.3 = 2, which halves the 0.1 s wind-up.
  FireMage& m = Mage({0, 0, 0}, 1, 1.3f, 1.0f, 2);  // pace 2: a wind-up of 0.05 s
  Step(1);
  m.attackTimer = 1e6f;
  // One frame into the cast, the 0.05 s wind-up is still running when the target disappears.
  e.gameObject().SetActive(false);
  StepSeconds(0.2);
  EXPECT_TRUE(Balls().empty());
  EXPECT_FALSE(m.inAttack);
  EXPECT_FLOAT_EQ(m.ar->speed(), 2.0f) << "the next cast sets the pace again";
}

TEST_F(Spells_FireMage, AMageWithoutItsAttackSoundReportsIt) {
  StillEnemy({0, 4, 0});
  Step(2);
  FireMage& m = Mage({0, 0, 0}, 1, 2.6f, 1.0f, 1);
  // Replaces the counting callback that Mage passed to Init.
  m.attackSound = nullptr;
  Step(2);
  EXPECT_TRUE(log().Contains("ATTACK SOUND!"));
  EXPECT_TRUE(Balls().empty());
}

TEST_F(Spells_FireMage, UpgradesReachLivingMagesButTheFinalsLowerDamageOnlyNewOnes) {
  auto* caster = Take<FireMageBase>("Fire Mage");
  ASSERT_TRUE(caster);
  Step(1);
  ASSERT_EQ(Units<FireMage>(*caster).size(), 1u) << "one mage a pass";
  FireMage& first = *Units<FireMage>(*caster).front();
  const float before = first.damage;
  EXPECT_FLOAT_EQ(first.explosionSize, 2.0f) << "twice the spell's size";
  // Turning final marks the living mage at once but does not send it the new damage. That reaches
  // the mage placed next, and the older one only with the next upgrade.
  caster->OnFinal();
  EXPECT_TRUE(first.final) << "the living mage turns final";
  EXPECT_FLOAT_EQ(first.damage, before) << "and keeps its damage";
  StepSeconds(caster->GetCooldown() + 0.1);
  ASSERT_EQ(Units<FireMage>(*caster).size(), 2u);
  FireMage& second = *Units<FireMage>(*caster).back();
  EXPECT_NEAR(second.damage, before * FireMageBase::kFinalDamage, 1e-4f);
  EXPECT_TRUE(second.final);
  caster->OnUpgrade(2);
  EXPECT_NEAR(first.damage, before * FireMageBase::kFinalDamage, 1e-4f) << "the next upgrade sends the lowered damage";
  EXPECT_EQ(first.projectiles, caster->projectiles + caster->extraAttacks);
  EXPECT_GT(caster->extraAttacks, 0);
  // Damage was already level between the two mages, so this upgrade shows that burn stacks too are
  // sent to living mages, the younger included.
  caster->OnUpgrade(1);
  EXPECT_EQ(second.burnApplied, caster->burnApplied + caster->extraBurn);
  EXPECT_GT(caster->extraBurn, 0);
  EXPECT_NEAR(second.damage, caster->GetDamage(), 1e-4f);
  // Step 0 raises the count, read when a mage is missing: at once, as its timer is 0.
  caster->OnUpgrade(0);
  Step(1);
  EXPECT_EQ(Units<FireMage>(*caster).size(), 2u) << "while the cap is full";
  // Ending this mage's life opens a place below the cap. `first` is a plain reference and must not
  // be used after the next step, as its mage is gone.
  first.timer = first.duration;
  Step(3);
  EXPECT_EQ(caster->newAmount, caster->amount + NeutralManager::ExtraAmount());
  EXPECT_EQ(Units<FireMage>(*caster).size(), 2u) << "the lost mage replaced at once";
}

TEST_F(Spells_FireMage, FiveBlockedPointsPlaceNoMageAndMakeNoSound) {
  auto* caster = Take<FireMageBase>("Fire Mage");
  ASSERT_TRUE(caster);
  // The obstacle has to stand before the first step, since the caster tries to place a mage on its
  // first frame.
  engine::GameObject& rocks = Obstacle(8.0f);
  Step(1);
  EXPECT_TRUE(Units<FireMage>(*caster).empty());
  ASSERT_GE(caster->audioSource.size(), 1u);
  EXPECT_FALSE(caster->audioSource[0]->isPlaying());
  // A failed attempt still costs the full cooldown, so the caster does not try again on the next
  // frame.
  EXPECT_FLOAT_EQ(caster->timer, caster->GetCooldown());
  engine::DestroyImmediate(&rocks);
  StepSeconds(caster->GetCooldown() + 0.1);
  EXPECT_EQ(Units<FireMage>(*caster).size(), 1u);
}

}  // namespace
