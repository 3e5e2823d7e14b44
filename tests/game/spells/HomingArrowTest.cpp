/*
 * Follows a homing arrow from release through turning, sticking, ticking and moving on to its
 * return for reuse. Release runs the caster's coroutine directly and hands back the newest arrow
 * in the caster's container, which the tests then steer by setting its timers, position or
 * rotation. Enemies need a step after being placed and before the release, which otherwise finds
 * no target. The remaining tests cover the caster's retry and its upgrade steps.
 */
#include <cmath>
#include <vector>

#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/missile/HomingArrow.h"
#include "game/spells/missile/HomingArrowBase.h"
#include "game/spells/missile/MissileTalent.h"
#include "MissileFixture.h"

namespace {

class Spells_HomingArrow : public missile_testing::MissileTest {
 protected:
  void SetUp() override {
    MissileTest::SetUp();
    caster = Start<HomingArrowBase>("Homing Arrow");
    ASSERT_TRUE(caster);
    // One projectile per cast makes the arrow from Release the only new one, and gives the upgrade
    // test its starting count.
    caster->projectiles = 1;
  }
  std::vector<HomingArrow*> Arrows() const { return Live<HomingArrow>(*caster->container); }
  HomingArrow* Release() {
    // The first arrow is out by the time StartCoroutine returns, so no step is needed before
    // looking for it. Null means that none went.
    caster->StartCoroutine(caster->SpawnArrow());
    return Arrows().empty() ? nullptr : Arrows().back();
  }
  HomingArrowBase* caster = nullptr;
};

TEST_F(Spells_HomingArrow, WithoutAnEnemyInRangeNoArrowGoesAndItTriesAgainInASecond) {
  Release();
  EXPECT_TRUE(Arrows().empty());
  EXPECT_FLOAT_EQ(caster->timer, HomingArrowBase::kRetry);
}

TEST_F(Spells_HomingArrow, AtSpeedSixItTurns150DegreesASecondAndArcsBackToItsTarget) {
  Enemy({8, 0, 0});  // straight to the right
  Step(1);
  HomingArrow* arrow = Release();
  ASSERT_TRUE(arrow);
  arrow->transform().SetRotation(180.0f);  // launched away from it
  arrow->speed = 6.0f;
  Step(24);  // half an in-game second
  // Half a second at 150 degrees a second is 75. The absolute value accepts a turn to either side.
  EXPECT_NEAR(std::abs(Turn(180.0f, arrow->transform().rotation())), 75.0f, 0.01f);
  StepInGame(3.0);
  EXPECT_TRUE(arrow->isLockedOn) << "it came round and stuck";
}

TEST_F(Spells_HomingArrow, AStuckArrowTicksWithoutEventsAndAKillSendsItOnLongerInTheFinal) {
  int missileHits = 0;
  SpellEventHandler::AddOnHitData(SpellType::Missile, [&](SpellHitData&) { ++missileHits; });
  caster->OnFinal();
  EnemyStats& host = Enemy({0, 6, 0});
  Step(1);
  HomingArrow* arrow = Release();
  ASSERT_TRUE(arrow);
  arrow->transform().SetPosition({0, 3, 0});  // clear of the body, so only this contact counts
  arrow->OnTriggerEnter2D(Body(host));
  ASSERT_TRUE(arrow->isLockedOn);
  EXPECT_EQ(missileHits, 1);
  // Restarts the tick clock at the contact, so the window of two tick lengths plus 0.05 s holds
  // exactly two ticks.
  arrow->damageTimer = arrow->tickRate;
  // Taken after the contact hit, which does raise the hit event, so that only tick damage is
  // compared below.
  const float afterContact = host.health;
  StepInGame(2.0 * arrow->tickRate + 0.05);
  EXPECT_NEAR(afterContact - host.health, 2.0f * arrow->damage, 1e-3f) << "a tick every tickRate";
  EXPECT_EQ(missileHits, 1) << "ticks hit the health directly";
  EXPECT_NEAR(host.transform().position().y - arrow->transform().position().y, 3.0f, 1e-3f)
      << "it rides along with the walking enemy at its offset";

  EnemyStats& next = Enemy({3, 6, 0});
  Step(1);
  const float timer = arrow->timer;
  // Half a point of health and an expired tick timer make the next step's tick a kill.
  host.health = 0.5f;
  arrow->damageTimer = 0.0f;
  Step(1);
  EXPECT_EQ(kills, 1) << "the tick killed";
  EXPECT_FALSE(arrow->isLockedOn);
  EXPECT_EQ(arrow->target.get(), &next.transform()) << "and it picked the next one";
  // The tolerance covers the flight time used up by the step itself.
  EXPECT_NEAR(arrow->timer, timer + 0.25f * arrow->timeInAir, 0.05f) << "a kill adds a quarter of the air time";
}

TEST_F(Spells_HomingArrow, StepZeroIsThreeSecondsAndFortyPercentWhateverTheRecordSays) {
  SpellStatsData record;
  record.upgradeData.resize(3);
  // The record's 9 and 2.0 differ on purpose from the 3 and 0.4 expected, so reading them would
  // show.
  record.upgradeData[0].extraTimeActive = 9;
  record.upgradeData[0].damageMod = 2.0f;
  caster->spellStatsData = &record;
  const float air = caster->timeInAir, damage = caster->damageMod;
  caster->OnUpgrade(0);
  EXPECT_FLOAT_EQ(caster->timeInAir, air + 3.0f);
  EXPECT_FLOAT_EQ(caster->damageMod, damage + 0.4f);
  // Step one takes the single projectile from SetUp to 2, and step two adds none.
  caster->OnUpgrade(1);
  EXPECT_EQ(caster->projectiles, 2);
  caster->OnUpgrade(2);
  EXPECT_EQ(caster->projectiles, 2);
}

TEST_F(Spells_HomingArrow, RangeStretchesTheAirTimeAndTheFamilysFlightPassesItBy) {
  auto range = Mod::Make(2.0f, "Test range", Mod::ModType::InGame);
  mods->SetMod(range, ModManager::ModType::Range);
  // Both family effects are switched on so that the arrow can be seen to ignore them.
  MissileTalent::Acceleration = true;
  SetBonusMissile::astronomerSetBonus = true;
  Enemy({0, 6, 0});
  Step(1);
  HomingArrow* arrow = Release();
  ASSERT_TRUE(arrow);
  EXPECT_FLOAT_EQ(arrow->timeInAir, 2.0f * caster->timeInAir);
  EXPECT_EQ(arrow->transform().position(), player->transform().position()) << "not set out on the astronomer's ring";
  Step(30);
  EXPECT_FLOAT_EQ(arrow->GetDamageMod(), 1.0f) << "no acceleration";

  arrow->damageTimer = 0.2f;
  // An expired flight timer ends the arrow on the next step. The object is kept and not destroyed,
  // which is why its damageTimer can still be read and why the next release returns the same
  // pointer.
  arrow->timer = 0.0f;
  Step(1);
  ASSERT_TRUE(Arrows().empty()) << "handed back";
  const float kept = arrow->damageTimer;
  EXPECT_GT(kept, 0.1f);
  HomingArrow* again = Release();
  EXPECT_EQ(again, arrow);
  EXPECT_FLOAT_EQ(again->damageTimer, kept) << "its tick clock carries over";
}

}  // namespace
