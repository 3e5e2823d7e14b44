/*
 * Tests the base classes behind missiles, orbitals, summons, radial bursts and rebounds through
 * small subclasses whose overrides are mostly empty, so that what is measured comes from the base.
 * A test sets talent or set bonus switches, steps the clock and compares timers, factors or counts
 * with worked values. Many of those switches are static, so the order matters: they are set before
 * the object or cast that should see them, and switched off again where a later part of the same
 * test needs them gone. Random behaviour is checked as a share over thousands of draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/run/mods/Mod.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/Missile.h"
#include "game/skills/Orbital.h"
#include "game/skills/Radial.h"
#include "game/skills/Rebound.h"
#include "game/skills/Summon.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/radial/RadialTalent.h"
#include "game/skills/SpellFixture.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/rebound/ReboundTalent.h"

namespace {

// Stands in for a real radial skill by counting: Spawn(false) is a burst, Spawn(true) a repeat.
// The empty Update keeps the caster from adding casts of its own to the totals.
class CountingRadial final : public RadialBase {
 public:
  int bursts = 0, repeats = 0;
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
  void Spawn(bool ragnarok) override { ragnarok ? ++repeats : ++bursts; }
  void Update() override {}  // only the casts a test starts
};

class TestRebound final : public Rebound {};

class TestBoomerang final : public ReboundBase {
 public:
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
};

// A missile that flies at speed 10, as the missiles do: accelerating each frame.
class TestMissile final : public Missile {
 public:
  void Update() override { Acceleration(10.0f); }
};

class TestOrbitals final : public OrbitalBase {
 public:
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
  void CreateOrbital() override {}
};

class TestUnit final : public Summon {};

class TestSummons final : public SummonBase {
 public:
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
};

// In-game time equal to engine time, stepped in quarter seconds (exact in binary).
class Skills_Families : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
  }
  // Runs whole quarter-second frames, so 1.5 gives six steps. A length that is no multiple of 0.25
  // is rounded to the nearest frame: 0.3 would run one step.
  void InGameSeconds(double s) { Step(static_cast<int>(std::lround(s / 0.25)), 0.25); }
};

TEST_F(Skills_Families, AnAcceleratingMissileGainsAFifthOfItsSpeedEachSecondInDamage) {
  struct Case {
    bool talent;
    double seconds;
    float mod;  // at speed 10
  };
  // With the talent the factor climbs from 1 by 0.5 a second at this speed, giving 1.5 after one
  // second and 2.0 after two. Without it, two seconds leave it at 1.
  const Case cases[] = {{true, 2, 2.0f}, {true, 1, 1.5f}, {false, 2, 1.0f}};
  const SkillData missile = SkillData::Make({SpellType::Missile});
  for (const Case& c : cases) {
    MissileTalent::Acceleration = c.talent;
    auto& m = engine::GameObject::Create("Missile").AddComponent<TestMissile>();
    m.Setup();
    InGameSeconds(c.seconds);
    EXPECT_FLOAT_EQ(m.accelerationMod, c.mod) << c.talent << " " << c.seconds;
    EnemyStats& e = Enemy({3, 0, 0}, 1e4f);
    SpellHitData hit(10, e.gameObject(), &missile, false, false);
    const float before = e.health;
    m.DealDamage(&hit);
    // The loss is base damage times flight factor times the enemy's own intake factor, so a factor
    // of 2 costs 20 times the intake.
    EXPECT_NEAR(before - e.health, 10 * c.mod * e.GetDamageTaken(), 1e-3f) << c.talent << " " << c.seconds;
    // Setup is not called again here: switching the object off and on is enough to bring the
    // factor back to 1.
    m.gameObject().SetActive(false);
    m.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(m.accelerationMod, 1.0f) << "every flight starts afresh";
    engine::DestroyImmediate(&m.gameObject());
    // The next case puts its enemy on the same spot, so this one is taken off the field first.
    e.gameObject().SetActive(false);
  }
}

TEST_F(Skills_Families, AnAstronomerMissileStartsBesideThePlayerAndCirclesIt) {
  SetBonusMissile::astronomerSetBonus = true;
  engine::Random::InitState(5);
  auto& m = engine::GameObject::Create("Missile").AddComponent<TestMissile>();
  m.transform().SetPosition({20, 20, 0});
  m.Setup();
  InGameSeconds(0.25);  // frames of a quarter in-game second from here
  // The distance is measured from the origin, where the player stands. The missile was put at (20,
  // 20), so a result of one shows that its old position was dropped.
  EXPECT_NEAR(m.transform().position().magnitude(), 1.0f, 1e-5f) << "one unit from the player";

  // Each step turns 75 degrees counter-clockwise off the line from the player.
  struct Case {
    engine::Vector3 from;
    float heading;  // degrees of the step
  };
  // The heading is the missile's angle as seen from the player plus 75. (1, 0, 0) lies at 0
  // degrees and gives 75; (0, -2, 0) lies at -90 and gives -15. On the player there is no angle,
  // so 90 is used, which gives 165.
  const Case cases[] = {
      {{0, 0, 0}, 165.0f},  // on the player: as if straight above it
      {{1, 0, 0}, 75.0f},
      {{0, -2, 0}, -15.0f},
  };
  for (const Case& c : cases) {
    m.transform().SetPosition(c.from);
    ASSERT_TRUE(m.Astronomer(4.0f));
    const engine::Vector3 step = m.transform().position() - c.from;
    const float rad = c.heading * 3.14159265f / 180.0f;
    // Astronomer is called directly, outside a frame, and moves by the length of the last step,
    // 0.25 seconds. At speed 4 each move is therefore one unit long.
    const float dt = 0.25f;
    EXPECT_NEAR(step.x, std::cos(rad) * 4.0f * dt, 1e-4f) << c.heading;
    EXPECT_NEAR(step.y, std::sin(rad) * 4.0f * dt, 1e-4f) << c.heading;
    // The object's rotation trails its heading by 90 degrees. std::remainder folds whole turns
    // away, so -105 and 255 count as the same angle.
    EXPECT_NEAR(std::remainder(m.transform().rotation() - (c.heading - 90.0f), 360.0f), 0.0f, 1e-3f) << c.heading;
  }

  SetBonusMissile::astronomerSetBonus = false;
  m.Setup();
  m.transform().SetPosition({1, 0, 0});
  // A false result tells the caller that the missile was not moved, which the unchanged position
  // confirms.
  EXPECT_FALSE(m.Astronomer(4.0f));
  EXPECT_EQ(m.transform().position(), (engine::Vector3{1, 0, 0})) << "without the bonus it flies on its own";
}

TEST_F(Skills_Families, AnOrbitalIntervalGrowsWithItsSpeedFactorsAndItsBodiesWithTheExtraAmount) {
  auto& caster = player->AddComponent<TestOrbitals>();
  caster.attackSpeed = 4.0f;
  caster.speed = 2.0f;
  struct Case {
    float speedMod;
    float playerTravelSpeed;
    float interval;
  };
  // The interval is attackSpeed times both factors: 4 * 1.5 * 1.25 = 7.5. The caster's speed of 2
  // does not enter the product; it merely has to be other than zero.
  const Case cases[] = {{1, 1, 4}, {1.5f, 1, 6}, {1, 1.25f, 5}, {1.5f, 1.25f, 7.5f}};
  for (const Case& c : cases) {
    caster.speedMod = c.speedMod;
    auto travel = Mod::Make(c.playerTravelSpeed, "Test travel", Mod::ModType::InGame);
    mods->SetMod(travel, ModManager::ModType::TravelSpeed);
    EXPECT_FLOAT_EQ(caster.GetAttackSpeed(), c.interval) << c.speedMod << " " << c.playerTravelSpeed;
    // Taken out again so that the next case sees its own travel factor alone.
    mods->RemoveMod(travel, ModManager::ModType::TravelSpeed);
  }
  caster.speed = 0.0f;
  // Kept at 1.5 on purpose: if it were still applied the interval would be 6, not 4.
  caster.speedMod = 1.5f;
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(), 4.0f) << "no speed of its own: nothing to scale by";

  caster.amount = 3;
  EXPECT_EQ(caster.GetAmount(), 3);
  NeutralManager::inst->extraAmount = 2;
  EXPECT_EQ(caster.GetAmount(), 5);
  EXPECT_EQ(caster.rotationTimer, 0.0f);
  InGameSeconds(1.5);
  EXPECT_FLOAT_EQ(caster.rotationTimer, 1.5f);
  // The steps still run at time scale 0, but they carry no in-game time, so the timer keeps its
  // 1.5.
  engine::Time::SetTimeScale(0.0f);
  InGameSeconds(1.0);
  EXPECT_FLOAT_EQ(caster.rotationTimer, 1.5f) << "the clock stands still while paused";
}

TEST_F(Skills_Families, SummonsTakeTheirLivesBloodlustAndRevivalsFromTheSummonTalent) {
  auto& caster = player->AddComponent<TestSummons>();
  caster.amount = 2;
  NeutralManager::inst->extraAmount = 1;
  EXPECT_EQ(caster.GetAmount(), 3);

  // Set before the unit exists, because the unit takes its lives from this static value when
  // AddComponent enables it.
  SummonTalent::secondWindLives = 3;
  auto& unit = engine::GameObject::Create("Unit").AddComponent<TestUnit>();
  EXPECT_EQ(unit.lives, 3) << "set when the unit is enabled";

  // Bloodlust: each attack 0.05 more speed, up to twice; none without the talent.
  unit.OnAtttack();
  EXPECT_FLOAT_EQ(unit.bloodLustAttackSpeedMod, 1.0f);
  SummonTalent::bloodlust = true;
  // Ten attacks give 1 + 10 * 0.05 = 1.5, and the interval is divided by that: 3 / 1.5 = 2. Thirty
  // more would reach 3.0 without the cap at 2.
  for (int i = 0; i < 10; ++i) unit.OnAtttack();
  EXPECT_FLOAT_EQ(unit.bloodLustAttackSpeedMod, 1.5f);
  EXPECT_FLOAT_EQ(unit.GetAttackSpeed(3.0f), 2.0f);
  for (int i = 0; i < 30; ++i) unit.OnAtttack();
  EXPECT_FLOAT_EQ(unit.bloodLustAttackSpeedMod, 2.0f);

  // A death costs a life; with one left it revives at half health on half the draws.
  engine::Random::InitState(9);
  constexpr int kDeaths = 4000;
  int revived = 0;
  for (int i = 0; i < kDeaths; ++i) {
    // Each death uses up a life, so the count is put back to two before every draw.
    unit.lives = 2;
    float health = 0.0f;
    const bool dead = unit.OnSummonDeath(health, 80.0f, 5.0f);
    EXPECT_EQ(unit.lives, 1);
    if (!dead) {
      ++revived;
      EXPECT_FLOAT_EQ(health, 40.0f);
    }
  }
  // Over 4000 fair draws the share has a standard deviation of about 0.008, so 0.03 leaves room
  // for chance but not for a different rate.
  EXPECT_NEAR(revived / double(kDeaths), 0.5, 0.03);
  for (int lives : {1, 0}) {
    unit.lives = lives;
    float health = 0.0f;
    // One try could come out dead by luck. Twenty in a row on a fair draw would happen about once
    // in a million, so this shows that no draw can save the unit.
    for (int i = 0; i < 20; ++i) {
      unit.lives = lives;
      EXPECT_TRUE(unit.OnSummonDeath(health, 80.0f, 5.0f)) << "no life left to come back with: " << lives;
    }
    EXPECT_EQ(health, 0.0f);
  }

  // The list is filled by hand, since nothing in this test makes the caster summon the unit
  // itself.
  caster.summons = {&unit};
  caster.OnDead(unit);
  EXPECT_TRUE(caster.summons.empty());
}

TEST_F(Skills_Families, RagnarokRepeatsAThirdOfABurstPerCastAndDoomsayerRepeatsHalfTheCasts) {
  auto& caster = player->AddComponent<CountingRadial>();
  constexpr int kCasts = 3000;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  StepSeconds(5.0f);
  EXPECT_EQ(caster.bursts, kCasts);
  EXPECT_EQ(caster.repeats, 0) << "without the talent";

  // Escanor's talent table switches the chain on through the run's radial talent.
  HeroTalentCalls::RadialTalent.SetRagnarok();
  ASSERT_TRUE(RadialTalent::Ragnarok());
  // The repeat counter needs no reset, as it was just shown to be 0.
  caster.bursts = 0;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  StepSeconds(10.0f);
  EXPECT_EQ(caster.bursts, kCasts);
  // A third is an average over all casts: about 1000 repeats for 3000 casts, with 850 to 1150
  // accepted.
  EXPECT_NEAR(caster.repeats / double(kCasts), 1.0 / 3, 0.05);

  // The doomsayer repeats a cast 0.5 in-game seconds later, on a fair draw.
  RadialTalent::ragnarok = false;
  // With Ragnarok off, extra spawns can come from this set alone. They arrive as plain bursts, not
  // as repeats, which is why the share below is taken from bursts beyond kCasts.
  SetBonusRadial::doomsayerSet = true;
  engine::Random::InitState(11);
  caster.bursts = 0;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  // No frame has been stepped yet, so the first burst of a cast happens inside StartCoroutine
  // itself.
  EXPECT_EQ(caster.bursts, kCasts);
  StepSeconds(0.3f);
  EXPECT_EQ(caster.bursts, kCasts) << "the extra burst waits 0.5 in-game seconds";
  StepSeconds(0.5f);
  EXPECT_NEAR((caster.bursts - kCasts) / double(kCasts), 0.5, 0.04);
  const int repeated = caster.bursts;
  // Long enough for a repeat of a repeat to show up, if a repeated burst could draw again.
  StepSeconds(2.0f);
  EXPECT_EQ(caster.bursts, repeated) << "at most one repeat per cast";
}

TEST_F(Skills_Families, WhiplashDoublesTheWayBackAndSnowballStopsAtTwiceTheSize) {
  auto& r = engine::GameObject::Create("Rebound").AddComponent<TestRebound>();
  r.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
  r.size = 1.5f;
  ASSERT_TRUE(ReboundTalent::inst);
  ReboundTalent::inst->OnPick("Whiplash");
  ReboundTalent::inst->OnPick("Snowball");
  // Whiplash has been picked, but on the way out the factor stays at 1; SetReturning is what
  // doubles it.
  EXPECT_FLOAT_EQ(r.GetDamageMod(), 1.0f);
  r.SetReturning();
  EXPECT_TRUE(r.returning);
  EXPECT_FLOAT_EQ(r.GetDamageMod(), 2.0f);
  // OnHit grows the factor it is given in place. Forty hits carry it to the cap, where it must
  // rest at exactly 2.
  for (int i = 0; i < 40; ++i) ReboundTalent::OnHit(r.sizeMod);
  EXPECT_FLOAT_EQ(r.sizeMod, 2.0f);
  r.UpdateSize();
  // UpdateSize multiplies the object's starting scale by size and by sizeMod: 2 * 1.5 * 2 = 6.
  EXPECT_FLOAT_EQ(r.transform().localScale().x, 2.0f * 1.5f * 2.0f);
  // The talents stay picked. What ends with the flight is the growth and the returning state, so
  // both factors read 1 again.
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(r.sizeMod, 1.0f) << "every flight starts afresh";
  EXPECT_FLOAT_EQ(r.GetDamageMod(), 1.0f);
}

TEST_F(Skills_Families, DualWieldOnlyChangesBoomerangs) {
  auto& caster = player->AddComponent<TestBoomerang>();
  caster.attackSpeed = 3.0f;
  caster.range = 4.0f;
  ASSERT_TRUE(ReboundTalent::inst);
  ReboundTalent::inst->OnPick("Dual Wield");
  // Read after the pick, so the next check shows that a call without an argument equals one for a
  // skill that is no boomerang.
  const float interval = caster.GetAttackSpeed();
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(false), interval);
  // For a boomerang the same 1.5 shortens the interval and lengthens the range: 3 would become 2,
  // and 4 would become 6.
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(true), interval / 1.5f);
  EXPECT_FLOAT_EQ(caster.GetRange(true), caster.GetRange() * 1.5f);
  EXPECT_FLOAT_EQ(caster.GetRange(false), caster.GetRange());
}

}  // namespace
