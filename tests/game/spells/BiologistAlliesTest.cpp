/*
 * Checks the allies that radial spells bring in while the static flag SetBonusRadial::biologist is
 * on. A test starts a spell's caster, places enemies, lets them settle, casts with Spawn and then
 * looks for live summons of the expected kind. The allies carry fixed values of their own, so
 * several tests raise the caster's damage to show that it does not reach them. The spawner is made
 * in SetUp, and the last test takes it away.
 */
#include <cmath>
#include <vector>

#include "game/spells/radial/BiologistSpawner.h"
#include "game/spells/radial/HoarfrostBase.h"
#include "game/spells/radial/LightningBoltBase.h"
#include "game/spells/radial/ShockwaveBase.h"
#include "game/spells/radial/MeteorBase.h"
#include "game/spells/radial/SmiteBase.h"
#include "game/spells/radial/TrebuchetBase.h"
#include "game/spells/summon/Bishop.h"
#include "game/spells/summon/FireMage.h"
#include "game/spells/summon/FrostMage.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/Portal.h"
#include "game/spells/summon/SummonTalent.h"
#include "RadialFixture.h"

namespace {

// The run scene's spawner, with the biologist bonus switched on by each test that wants it.
class Spells_Biologist : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    BiologistSpawner::Create();
  }
  // The change to Vector2 drops z, so distances are measured in the plane of play.
  static float Apart(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2(a - b).magnitude(); }
};

TEST_F(Spells_Biologist, FivePatchesBreedOneFrostMageWithItsFixedValuesAndOnlyWithTheBonus) {
  auto* caster = Start<HoarfrostBase>("Hoarfrost");
  ASSERT_TRUE(caster);
  caster->amount = 5;
  caster->damageMod = 4.0f;  // what raises the spell leaves its ally as it is
  std::vector<EnemyStats*> enemies;
  // Five enemies four units apart, one for each patch.
  for (int i = 0; i < 5; ++i) enemies.push_back(&Standing({-8.0f + 4.0f * static_cast<float>(i), 6, 0}));
  Settle();
  // The same caster casts with and without the flag, so the flag alone accounts for the
  // difference.
  caster->Spawn(false);
  Step(2);
  EXPECT_TRUE(Live<FrostMage>().empty()) << "without the set bonus";

  SetBonusRadial::biologist = true;
  // Taken just before the cast, so the check at the end counts this ally alone.
  const size_t counted = SummonTalent::allSummons.size();
  caster->Spawn(false);
  Step(2);
  const std::vector<FrostMage*> mages = Live<FrostMage>();
  ASSERT_EQ(mages.size(), 1u) << "the first patch of a cast only";
  const FrostMage& m = *mages.front();
  EXPECT_FLOAT_EQ(m.damage, 3.0f);
  EXPECT_FLOAT_EQ(m.attackSpeed, 1.0f);
  EXPECT_FLOAT_EQ(m.duration, 7.5f);
  EXPECT_EQ(m.chillApplied, 5);
  EXPECT_FALSE(m.final);
  EXPECT_FALSE(m.onDead) << "no caster hears of its end";
  EXPECT_EQ(m.transform().position().z, 0.0f);
  bool byAnEnemy = false;
  // The test does not know which enemy got the first patch, so it tries them all. With enemies
  // four units apart, a mage one unit from one is at least three from the others, so a match is no
  // accident.
  for (EnemyStats* e : enemies) byAnEnemy |= std::fabs(Apart(m.transform().position(), e->transform().position()) - 1.0f) < 1e-3f;
  EXPECT_TRUE(byAnEnemy) << "one unit from the first patch's enemy";
  EXPECT_EQ(SummonTalent::allSummons.size(), counted + 1) << "the summon talent counts it";
}

TEST_F(Spells_Biologist, TheTrebuchetsKnightStandsByTheHeroAndFourStrikesBreedFourStorms) {
  SetBonusRadial::biologist = true;
  // Away from the origin, so an ally placed at the origin by mistake would not pass as standing by
  // the hero.
  player->transform().SetPosition({3, -2, 0});
  auto* trebuchet = Start<TrebuchetBase>("Trebuchet");
  ASSERT_TRUE(trebuchet);
  Standing({3, 6, 0});
  Settle();
  trebuchet->Spawn(false);
  Step(1);
  const std::vector<Knight*> knights = Live<Knight>();
  ASSERT_EQ(knights.size(), 1u);
  // The tolerance leaves room for the frame that has passed since the cast.
  EXPECT_NEAR(Apart(knights.front()->transform().position(), player->transform().position()), 1.0f, 0.05f)
      << "by the hero, not at the boulder's start 20 up";
  EXPECT_FLOAT_EQ(knights.front()->maxHealth, 150.0f);
  EXPECT_FLOAT_EQ(knights.front()->damage, 15.0f);

  auto* lightning = Start<LightningBoltBase>("Lightning Bolt");
  ASSERT_TRUE(lightning);
  for (int i = 0; i < 4; ++i) Standing({-12.0f + 6.0f * static_cast<float>(i), -8, 0});
  Settle();
  // As many strikes as enemies. One cast gives a storm for each strike, where the patches above
  // gave a single mage for the whole cast.
  lightning->amount = 4;
  lightning->Spawn(false);
  // The storms come with the strikes, so these need time to land.
  StepSeconds(1.0);
  const std::vector<LivingStorm*> storms = Live<LivingStorm>();
  ASSERT_EQ(storms.size(), 4u) << "one storm a strike";
  for (const LivingStorm* s : storms) EXPECT_TRUE(s->skillData) << "its hits carry the storm's skill";
}

// The seeded generator makes the share exact for a run; the bounds hold for any fair draw of 200.
TEST_F(Spells_Biologist, AShockwaveOpensAPortalAboutThreeTimesInTen) {
  SetBonusRadial::biologist = true;
  player->transform().SetPosition({2, 1, 0});
  auto* caster = Start<ShockwaveBase>("Shockwave");
  ASSERT_TRUE(caster);
  // Enough health to outlast all 200 waves, so there is a target for each.
  Standing({2, 9, 0}, 1e9f);
  Settle();
  // A share of 0.3 gives 60 portals on average with a standard deviation of about 6.5, so the
  // bounds 42 and 78 lie some 2.8 deviations away.
  constexpr int kWaves = 200;
  size_t before = 0;
  int opened = 0;
  for (int i = 0; i < kWaves; ++i) {
    // No frame is stepped between casts, so no portal reaches the end of its 6 seconds and the
    // live count can only grow. A larger count therefore means that this wave opened one.
    caster->Spawn(false);
    const std::vector<Portal*> portals = Live<Portal>();
    if (portals.size() > before) ++opened;
    before = portals.size();
  }
  EXPECT_GE(opened, 42);
  EXPECT_LE(opened, 78);
  const std::vector<Portal*> portals = Live<Portal>();
  // Stops the test before front is called on an empty list.
  ASSERT_FALSE(portals.empty());
  const Portal& p = *portals.front();
  EXPECT_FLOAT_EQ(p.duration, 6.0f);
  EXPECT_FLOAT_EQ(p.timeToSpawn, 5.0f);
  EXPECT_EQ(p.bounces, 5);
  EXPECT_EQ(p.projectiles, 8);
  EXPECT_FLOAT_EQ(p.damage, 10.0f);
  EXPECT_FLOAT_EQ(p.attackSpeed, 0.5f);
  EXPECT_EQ(p.maxHealth, 2);
  EXPECT_FLOAT_EQ(p.speed, 15.0f);
  EXPECT_FALSE(p.final);
  EXPECT_FALSE(p.onDeath);
  EXPECT_TRUE(p.attackSound) << "the spawner's portal sound";
  // No time has passed since the portals opened, so the distance can be checked almost exactly.
  EXPECT_NEAR(Apart(p.transform().position(), player->transform().position()), 1.0f, 1e-3f)
      << "one unit from the caster";
}

TEST_F(Spells_Biologist, ASmitePlacesABishopByTheHeroWithItsFixedValues) {
  SetBonusRadial::biologist = true;
  player->transform().SetPosition({-3, 2, 0});
  auto* caster = Start<SmiteBase>("Smite");
  ASSERT_TRUE(caster);
  Standing({-3, 8, 0});
  Settle();
  caster->damageMod = 4.0f;  // what raises the spell leaves its ally as it is
  caster->Spawn(false);
  Step(1);
  const std::vector<Bishop*> bishops = Live<Bishop>();
  ASSERT_EQ(bishops.size(), 1u) << "one a smite";
  const Bishop& b = *bishops.front();
  EXPECT_FLOAT_EQ(b.damage, 15.0f);
  EXPECT_FLOAT_EQ(b.attackSpeed, 2.2f);
  EXPECT_FLOAT_EQ(b.speed, 15.0f);
  EXPECT_FLOAT_EQ(b.duration, 10.0f);
  EXPECT_EQ(b.projectiles, 3);
  EXPECT_FALSE(b.final);
  EXPECT_FALSE(b.onDead);
  EXPECT_TRUE(b.attackSound) << "the spawner's bishop sound";
  EXPECT_FALSE(b.finalSound);
  // An upper bound, since a frame has passed since the bishop was placed.
  EXPECT_LT(Apart(b.transform().position(), player->transform().position()), 1.2f) << "by the caster";
}

TEST_F(Spells_Biologist, AMeteorBreedsAFireMageWhereItStrikes) {
  SetBonusRadial::biologist = true;
  auto* caster = Start<MeteorBase>("Meteor");
  ASSERT_TRUE(caster);
  caster->damageMod = 4.0f;
  EnemyStats& target = Standing({2, 5, 0});
  Settle();
  caster->Spawn(false);
  // The mage appears where the meteor lands, so the wait has to cover the fall.
  StepSeconds(2.5);
  const std::vector<FireMage*> mages = Live<FireMage>();
  ASSERT_EQ(mages.size(), 1u) << "one a meteor";
  const FireMage& m = *mages.front();
  EXPECT_FLOAT_EQ(m.damage, 7.5f);
  EXPECT_FLOAT_EQ(m.attackSpeed, 2.0f);
  EXPECT_FLOAT_EQ(m.explosionSize, 2.5f);
  EXPECT_FLOAT_EQ(m.duration, 7.5f);
  EXPECT_FLOAT_EQ(m.speed, 15.0f);
  EXPECT_EQ(m.projectiles, 3);
  EXPECT_EQ(m.burnApplied, 7);
  EXPECT_FALSE(m.final);
  EXPECT_FALSE(m.onDead);
  EXPECT_TRUE(m.attackSound) << "the spawner's sound";
  // A loose bound, because the mage has been live for part of the wait.
  EXPECT_LT(Apart(m.transform().position(), target.transform().position()), 3.0f) << "where the meteor fell";
}

TEST_F(Spells_Biologist, NoSpawnerOrNoObjectBreedsNothing) {
  SetBonusRadial::biologist = true;
  // The first of two cases: the spawner exists and the flag is on, but there is no object to
  // place. The call has to return without effect.
  BiologistSpawner::Spawn(nullptr, {});
  ASSERT_TRUE(BiologistSpawner::Instance());
  engine::DestroyImmediate(&BiologistSpawner::Instance()->gameObject());
  // The instance has to read as null once its object is gone, because the cast below relies on
  // that to skip the ally.
  EXPECT_EQ(BiologistSpawner::Instance(), nullptr);
  auto* caster = Start<HoarfrostBase>("Hoarfrost");
  ASSERT_TRUE(caster);
  Standing({0, 6, 0});
  Settle();
  // The flag is still on, so the absent spawner alone keeps the mage away, and the cast itself
  // must still go through.
  caster->Spawn(false);
  Step(2);
  EXPECT_TRUE(Live<FrostMage>().empty());
}

}  // namespace
