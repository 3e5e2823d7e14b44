/*
 * Tests a shield, patches of burning ground and the spawner that lays them, by putting the real
 * prefabs into a scene and reading what they do to the player and to enemies. A test makes its
 * object through a fixture helper that instantiates the prefab and then calls Init with the
 * options under test. It then moves simulated time forward with Run or Step and compares
 * modifiers, health or status stacks with worked-out numbers. Waits stop a quarter of a second or
 * so to either side of a deadline, so changing a duration in the game means moving these waits
 * too. Tests that loop over cases destroy their objects at the end of a pass, because all passes
 * share one player and one scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/herokit/holy/Consecration.h"
#include "game/run/herokit/holy/ConsecrationBase.h"
#include "game/run/herokit/holy/HolyKitTemplates.h"
#include "game/run/herokit/holy/HolyShield.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/talents/HolyTalent.h"

#include "../../enemies/StatusFixture.h"

namespace {

using Kind = ModManager::ModType;
using engine::Vector3;

// Bosse's kit on a bare field; the player stands far from the grunts unless a test places them.
class Run_HolyKit : public status_testing::StatusTest {
 protected:
  // A grunt that stays where it is put, so that it is inside or outside the ground by the test.
  EnemyStats& Enemy(Vector3 at, float hp = 1000.0f) {
    // Reuses the base fixture's enemy and switches its walking off where it has that component. A
    // grunt that walked would cross the edge of a patch by itself and spoil the damage and slow
    // counts.
    EnemyStats& e = StatusTest::Enemy(at, hp);
    if (auto* walk = e.GetComponent<BasicEnemyMovement>()) walk->SetEnabled(false);
    return e;
  }
  HolyShield& Shield(bool heal, bool damage, bool attackSpeed) {
    // The shield is made as a child of the player, and Init has to follow before any time passes,
    // as it carries the three options that decide what the shield does besides blocking.
    auto& go = engine::Instantiate(engine::Prefabs::Get(HolyKitTemplates::kHolyShield), &player->transform());
    auto* shield = go.GetComponent<HolyShield>();
    shield->Init(heal, damage, attackSpeed);
    return *shield;
  }
  Consecration& Area(Vector3 at, bool bless, bool slow, float sizeMod, float damageMod, bool ramp, bool explode) {
    // Unlike the shield, the ground gets a position and no parent, so it stays where it was laid
    // when the player moves.
    auto& go = engine::Instantiate(engine::Prefabs::Get(HolyKitTemplates::kConsecration), at);
    auto* area = go.GetComponent<Consecration>();
    area->Init(bless, slow, sizeMod, damageMod, ramp, explode);
    return *area;
  }
  static std::vector<Consecration*> Areas() {
    // The list is gathered anew from the scene roots at each call. Its pointers are good only
    // while the patches live, so tests ask again after letting time pass.
    std::vector<Consecration*> out;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      for (Consecration* a : go->GetComponentsInChildren<Consecration>()) out.push_back(a);
    }
    return out;
  }
  float Player(Kind kind) const { return mods->GetMod(kind); }
  // A hit on the player after the last one's protection is over; true when it cost health.
  bool Hurt() {
    // Compares health before and after instead of trusting a return value. Clearing invis first
    // matters: with protection left from an earlier hit, a false result could not be put down to
    // the shield.
    const float before = health->health;
    health->invis = false;
    health->TakeDamage(1.0f);
    return health->health < before;
  }
};

// The expected values follow the seconds held: damage is 1 + t/120 up to a ceiling of 3, move
// speed is 1/(1 + t/60), and the attack speed burst is 1 + t/40. At 240 seconds that gives 3, 1/5
// and 7; at 360 seconds damage stays at 3 while the other two go on to 1/7 and 10.
TEST_F(Run_HolyKit, AShieldHeldUpTradesSpeedForDamageAndABreakTurnsItIntoABurst) {
  struct Case {
    double up;
    float damage, moveSpeed, burst;
  };
  for (const Case c : {Case{120, 2.0f, 1.0f / 3.0f, 4.0f}, Case{240, 3.0f, 0.2f, 7.0f}, Case{360, 3.0f, 1.0f / 7.0f, 10.0f}}) {
    SCOPED_TRACE(c.up);
    HolyShield& shield = Shield(false, true, true);
    Run(c.up);
    EXPECT_NEAR(Player(Kind::Damage), c.damage, 1e-3f);
    EXPECT_NEAR(Player(Kind::MoveSpeed), c.moveSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), 1.0f);
    const float before = health->health;
    // TakeDamage returns false for a blocked hit. 500 is five times the hero's full health, so a
    // shield that merely softened the blow would show at once.
    EXPECT_FALSE(health->TakeDamage(500.0f));
    EXPECT_EQ(health->health, before) << "the shield took the hit";
    EXPECT_FALSE(shield.active);
    EXPECT_FALSE(shield.sr->enabled());
    EXPECT_FLOAT_EQ(Player(Kind::MoveSpeed), 1.0f);
    EXPECT_NEAR(Player(Kind::AttackSpeed), c.burst, 1e-3f);
    // Counted from the break, the checks fall at 0.75, 1.25, 4.75 and 5.25 seconds. They bracket
    // the end of the damage bonus at one second and the end of the burst at five.
    Run(0.75);
    EXPECT_NEAR(Player(Kind::Damage), c.damage, 1e-3f) << "the damage outlasts the break by a second";
    Run(0.5);
    EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
    Run(3.5);
    EXPECT_NEAR(Player(Kind::AttackSpeed), c.burst, 1e-3f) << "the burst lasts five seconds";
    Run(0.5);
    EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), 1.0f);
    // The next case makes a shield of its own. With this one still on the player, both would act
    // on the same modifiers.
    engine::DestroyImmediate(&shield.gameObject());
  }
}

TEST_F(Run_HolyKit, TheOptionsDecideWhichStatsTheShieldMoves) {
  // Without its options the shield still blocks, and its amounts drift unregistered.
  HolyShield& shield = Shield(false, false, false);
  Run(120);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
  EXPECT_FLOAT_EQ(Player(Kind::MoveSpeed), 1.0f);
  // The amount grows to the same 2.0 that a registered shield reaches after 120 seconds, while the
  // player's own Damage stays at 1.
  EXPECT_NEAR(shield.damage->amount(), 2.0f, 1e-3f);
  EXPECT_TRUE(HolyShield::CanBlock());
  EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), 1.0f);
}

TEST_F(Run_HolyKit, ASecondHitWithinTenSecondsOfABreakGoesThrough) {
  HolyShield& shield = Shield(false, true, true);
  Run(1);
  EXPECT_FALSE(Hurt()) << "the first hit breaks the shield";
  // The unshielded hit lands 9.75 seconds after the break and does not restart the wait: the
  // shield is back half a second later, at 10.25 seconds.
  Run(9.75);
  EXPECT_TRUE(Hurt());
  EXPECT_FALSE(shield.active);
  Run(0.5);
  EXPECT_TRUE(shield.active);
  EXPECT_TRUE(shield.sr->enabled());
  EXPECT_FALSE(Hurt()) << "back after ten seconds";
}

TEST_F(Run_HolyKit, OnlyTheHealOptionHealsAndBlastsWhatItHealed) {
  struct Case {
    bool heal;
    const char* pick;
    // In the last row the healing factor is 1.3: a tenth of 100 health becomes 13, and the blast
    // is 13 × 1.2 = 15.6, which leaves the near enemy at 984.4. In the third row no health is
    // gained, yet the blast still deals the full 10.
    float startHealth;
    float healed;
    float dealt;  // to each enemy within 3
  };
  // A tenth of maximum health times the healing factor; "Blessed" also raises the hero's
  // damage by a fifth after every heal. A heal at full health is still a heal, and blasts.
  const Case cases[] = {{false, "", 50.0f, 0.0f, 0.0f}, {true, "", 50.0f, 10.0f, 10.0f},
                        {true, "", 100.0f, 0.0f, 10.0f}, {true, "Blessed", 50.0f, 13.0f, 15.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heal << " " << c.pick << " " << c.startHealth);
    // Each case needs a talent object without earlier picks, or "Blessed" could carry over to
    // another row. The folder is fetched first because it is reached through inst, which the next
    // line destroys.
    engine::GameObject& folder = HolyTalent::inst->gameObject();
    engine::DestroyImmediate(HolyTalent::inst.get());
    HolyTalent& holy = folder.AddComponent<HolyTalent>();
    if (*c.pick) holy.OnPick(c.pick);
    // With the hero at the origin, the enemies at 2.5 and 4 lie on either side of the blast's
    // reach of 3.
    player->transform().SetPosition({0, 0, 0});
    health->health = c.startHealth;
    HolyShield& shield = Shield(c.heal, false, false);
    EnemyStats& near = Enemy({2.5f, 0, 0});
    EnemyStats& far = Enemy({4.0f, 0, 0});
    Step(2);
    EXPECT_TRUE(HolyShield::CanBlock());
    EXPECT_NEAR(health->health, c.startHealth + c.healed, 1e-3f);
    EXPECT_NEAR(near.health, 1000.0f - c.dealt, 1e-3f);
    EXPECT_FLOAT_EQ(far.health, 1000.0f);
    if (!c.heal) {
      EXPECT_TRUE(FreshTexts().empty()) << "no heal, no blast, no hits of nothing";
    }
    for (engine::Object* o : {static_cast<engine::Object*>(&shield.gameObject()), static_cast<engine::Object*>(&near.gameObject()),
                              static_cast<engine::Object*>(&far.gameObject())}) {
      engine::DestroyImmediate(o);
    }
  }
}

TEST_F(Run_HolyKit, NoShieldBlocksAfterTheRunThatMadeIt) {
  EXPECT_FALSE(HolyShield::CanBlock()) << "no shield, no block";
  Shield(false, false, false);
  // The test does not destroy the shield itself, so the reset alone has to make the static
  // CanBlock answer false.
  RunReset::Run();
  EXPECT_FALSE(HolyShield::CanBlock());
  EXPECT_TRUE(Hurt());
}

TEST_F(Run_HolyKit, TheSpawnerLaysAPatchEveryEightSecondsWhereTheHeroStood) {
  auto& base = player->AddComponent<ConsecrationBase>();
  // The expected 1.5 for both damage and size comes out of these flags; the patch checks further
  // down show that the spawner hands the same values on to the ground.
  base.Init(engine::Prefabs::Get(HolyKitTemplates::kConsecration), true, true, false, false);
  EXPECT_FLOAT_EQ(base.damageMod, 1.5f);
  EXPECT_FLOAT_EQ(base.sizeMod, 1.5f);
  Step(1);
  ASSERT_EQ(Areas().size(), 1u) << "the first patch comes at once";
  Consecration* first = Areas()[0];
  EXPECT_EQ(first->transform().position(), player->transform().position());
  EXPECT_FLOAT_EQ(first->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(first->damageMod, 1.5f);
  EXPECT_TRUE(first->bless);
  EXPECT_TRUE(first->slow);
  // The explosion grows with the patch: 1.5 × 1.42 = 2.13.
  EXPECT_NEAR(first->explosionSize, 1.5f * 1.42f, 1e-5f);
  // The hero moves after the first patch is down, so the second one shows that the spawner reads
  // his position when it lays a patch, not when it is set up.
  player->transform().SetPosition({5, 500, 0});
  Run(6.75);
  EXPECT_EQ(Areas().size(), 1u);
  // The checks fall at about 6.75, 7.25 and 8 seconds. A patch lives seven seconds and the next
  // comes at eight, so for about a second there is no ground at all.
  Run(0.5);
  EXPECT_TRUE(Areas().empty()) << "a patch lives seven seconds";
  Run(0.75);
  ASSERT_EQ(Areas().size(), 1u);
  EXPECT_EQ(Areas()[0]->transform().position(), (Vector3{5, 500, 0}));
}

TEST_F(Run_HolyKit, RampedGroundBurnsHarderTheLaterItIsLaid) {
  struct Case {
    float gameTime;
    float factor;
  };
  // The factor is 1 + gameTime/160: 240 seconds give 2.5 and 720 give 5.5. A plain tick deals 3,
  // so at 2.5 a tick costs 7.5 health.
  for (const Case c : {Case{0, 1.0f}, Case{240, 2.5f}, Case{480, 4.0f}, Case{720, 5.5f}}) {
    SCOPED_TRACE(c.gameTime);
    // The clock has to be set before the ground is made, since damageMod is already expected to
    // hold the ramped factor right after Init.
    clock->gameTime = c.gameTime;
    EnemyStats& e = Enemy({0, 0, 0});
    Consecration& area = Area({0, 0, 0}, false, false, 1.0f, 1.0f, true, false);
    EXPECT_FLOAT_EQ(area.damageMod, c.factor);
    // Whether the first tick finds the grunt depends on the physics step; the later ones do.
    Run(0.5);
    const float before = e.health;
    // Ticks are due at 1 and 2 seconds. The reads at 0.5, 1.25, 1.75 and 2.25 seconds therefore
    // see one tick, no further tick, then a second one.
    Run(0.75);
    EXPECT_NEAR(e.health, before - 3.0f * c.factor, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(e.health, before - 3.0f * c.factor, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(e.health, before - 6.0f * c.factor, 1e-3f) << "once a second";
    engine::DestroyImmediate(&area.gameObject());
    engine::DestroyImmediate(&e.gameObject());
  }
}

TEST_F(Run_HolyKit, BlessedGroundBlessesOnlyThoseWhoLiveThroughItsTick) {
  for (bool bless : {false, true}) {
    SCOPED_TRACE(bless);
    EnemyStats& survivor = Enemy({0.5f, 0, 0});
    // Two health is less than the 3 a tick deals, so this grunt dies to the first tick that finds
    // it while the other barely notices.
    EnemyStats& dying = Enemy({-0.5f, 0, 0}, 2.0f);
    Consecration& area = Area({0, 0, 0}, bless, false, 1.0f, 1.0f, false, false);
    Run(1.25);
    EXPECT_FALSE(dying.gameObject().activeSelf()) << "killed by the tick";
    EXPECT_EQ(S(survivor).BlessedStacks() > 0, bless);
    // Must hold with bless on as well: the damage comes before the blessing, and an enemy killed
    // by it gets no stack.
    EXPECT_EQ(S(dying).BlessedStacks(), 0);
    engine::DestroyImmediate(&area.gameObject());
    engine::DestroyImmediate(&survivor.gameObject());
    engine::DestroyImmediate(&dying.gameObject());
  }
}

TEST_F(Run_HolyKit, SlowingGroundHoldsOnlyThoseInsideAndLetsGoWhenItEnds) {
  EnemyStats& walker = Enemy({0.5f, 0, 0});
  EnemyStats& stayer = Enemy({-0.5f, 0, 0});
  Consecration& area = Area({0, 0, 0}, false, true, 1.0f, 1.0f, false, false);
  Step(2);
  EXPECT_FLOAT_EQ(Mod(walker, Kind::MoveSpeed), 0.6f);
  EXPECT_FLOAT_EQ(Mod(stayer, Kind::MoveSpeed), 0.6f);
  walker.transform().SetPosition({20, 0, 0});
  Step(2);
  EXPECT_FLOAT_EQ(Mod(walker, Kind::MoveSpeed), 1.0f) << "walked out";
  EXPECT_EQ(area.enemiesInRange.size(), 1u);
  // Sets the stayer inside the ground again before the long wait. If it had drifted out, its speed
  // would return for that reason and the last check would prove nothing about the ground ending.
  stayer.transform().SetPosition({-0.5f, 0, 0});
  Run(7);
  EXPECT_TRUE(Areas().empty());
  EXPECT_FLOAT_EQ(Mod(stayer, Kind::MoveSpeed), 1.0f) << "the ground went away under it";
}

TEST_F(Run_HolyKit, ExplodingGroundDetonatesTheSoulsLyingInIt) {
  EnemyStats& e = Enemy({0.5f, 0, 0});
  Consecration& area = Area({0, 0, 0}, false, false, 1.0f, 1.0f, false, true);
  Run(0.5);
  float before = e.health;
  Run(0.75);
  EXPECT_FLOAT_EQ(e.health, before - 3.0f) << "no souls: the tick alone";
  // The souls at (1, 0) and (0, -1) lie in the ground, about 0.5 and 1.12 from the enemy, and the
  // one at 6 lies outside. Over the next 1.25 seconds the enemy loses 3 for one tick and 3 for
  // each of the two blasts, 9 in all.
  for (Vector3 at : {Vector3{1, 0, 0}, Vector3{0, -1, 0}, Vector3{6, 0, 0}}) HolyTalent::SpawnBlessedSoul(at);
  before = e.health;
  Run(1.25);
  EXPECT_FLOAT_EQ(e.health, before - 3.0f - 2 * 3.0f) << "the tick, and a blast for each of the two souls in reach";
  engine::DestroyImmediate(&area.gameObject());
}

}  // namespace
