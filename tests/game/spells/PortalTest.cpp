/*
 * Follows a portal through its two stages: a gate that draws enemies and falls after a number of
 * blows, then a demon that fires volleys of bouncing bolts. Single portals are built from the
 * prefab with chosen numbers, while the last two tests go through the real caster to check
 * upgrades and charged portals. Volleys, blows and bolt contacts are triggered by hand where
 * timing would blur the count. Bolts and portals live in the scene, so cases that count them clear
 * up between rounds.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/summon/Portal.h"
#include "game/spells/summon/PortalBase.h"
#include "game/spells/summon/SummonTemplates.h"
#include "game/spells/summon/SummonUnits.h"
#include "SummonFixture.h"

namespace {

class Spells_Portal : public summon_testing::SummonTest {
 protected:
  // A portal from the spell's template: a gate of `gate` seconds, then a demon of `life`.
  Portal& Gate(engine::Vector3 at, int health, float gate = 100.0f, float life = 100.0f, int bolts = 4,
               int bounces = 1, bool final = false) {
    // SetData follows the instantiation at once, so no frame runs on a portal without its numbers.
    // The defaults of 100 s keep a gate a gate, and a demon alive, for as long as a test does not
    // say otherwise.
    auto& p = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kPortal), at).GetComponent<Portal>();
    p.SetData(life, gate, bounces, bolts, 10.0f, 1.0f, 1.0f, health, nullptr, final, 0.0f, nullptr,
              engine::Color::white());
    return p;
  }
  // The demon, out of its gate this frame.
  Portal& Demon(engine::Vector3 at, int bolts = 4, int bounces = 1, bool final = false) {
    // A gate time of 0 opens it in the first frame. The second frame is needed for the volley, so
    // bolts are already flying when this returns.
    Portal& p = Gate(at, 3, 0.0f, 100.0f, bolts, bounces, final);
    Step(2);  // out in the first frame, its first volley in the next
    EXPECT_TRUE(p.transformed);
    return p;
  }
  static std::vector<DemonBolt*> Bolts() { return Live<DemonBolt>(); }
  static void ClearBolts() {
    // Destroyed immediately, so a count taken in the same frame no longer finds them.
    for (DemonBolt* b : Bolts()) engine::DestroyImmediate(&b->gameObject());
  }
  // The remainder keeps the sign of its input, hence the added turn and second remainder: -30
  // becomes 330, and 725 becomes 5, then 365, then 5 again.
  static float Degrees(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
};

TEST_F(Spells_Portal, TheGateFallsAtItsThirdBlowHoweverHardAndTheDemonCannotBeHurt) {
  int fallen = 0;
  Portal& gate = Gate({0, 0, 0}, 3);
  gate.onDeath = [&](Portal&) { ++fallen; };
  EXPECT_FALSE(gate.TakeDamage(0.01f));
  EXPECT_FALSE(gate.TakeDamage(1e6f)) << "one blow is one health, however strong";
  // Two blows of very different strength each took one from 3. The bar is still full because no
  // time has passed.
  EXPECT_EQ(gate.health, 1);
  EXPECT_FLOAT_EQ(gate.durationBar->size().x, UnitBar::kWidth) << "the gate's bar shows its time, not its blows";
  EXPECT_TRUE(gate.TakeDamage(1.0f));
  EXPECT_EQ(fallen, 1);

  // A demon answers false to every blow and keeps the health it had as a gate, here all 3.
  Portal& demon = Demon({10, 0, 0});
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(demon.TakeDamage(1e6f));
  EXPECT_EQ(demon.health, 3);
  EXPECT_TRUE(demon.gameObject().activeSelf());
}

// A grunt that comes near the gate is drawn to it; once the demon is out it goes back to the hero.
TEST_F(Spells_Portal, TheGateDrawsEnemiesAndTheDemonLetsThemGo) {
  Portal& p = Gate({6, 0, 0}, 3, 0.5f);
  EnemyStats& grunt = StillEnemy({7.5f, 0, 0});
  // Three frames are far less than the gate's half second, so the grunt has to turn to the portal
  // while it is still a gate.
  Step(3);
  EnemyTargetSelector& selector = *grunt.components->targetSelector;
  ASSERT_EQ(selector.GetTarget(), &p.transform());
  StepSeconds(0.6);
  ASSERT_TRUE(p.transformed);
  Step(2);
  EXPECT_EQ(selector.GetTarget(), PlayerStaticData::Player());
  EXPECT_FALSE(p.portalPortal->activeSelf()) << "the gate's picture goes";
  EXPECT_FLOAT_EQ(p.barParent->localPosition().y, Portal::kBarHigh);
}

TEST_F(Spells_Portal, AVolleySpacesItsBoltsByAnEvenShareAndOneDegree) {
  struct Case {
    int bolts;
    int step;
  };
  // The step is 360 / bolts + 1 degrees: 4 bolts give 91, so they sit at a, a + 91, a + 182 and a
  // + 273. A single bolt has a step of 361, which is never used because only the first angle
  // exists.
  for (const Case c : {Case{4, 91}, Case{3, 121}, Case{1, 361}, Case{8, 46}}) {
    Portal& p = Demon({0, 0, 0}, c.bolts);
    std::vector<DemonBolt*> bolts = Bolts();
    ASSERT_EQ(static_cast<int>(bolts.size()), c.bolts) << "the first volley comes with the demon";
    std::vector<float> angles;
    for (DemonBolt* b : bolts) angles.push_back(Degrees(b->transform().rotation()));
    // The start angle differs from volley to volley, so the others are measured from the first
    // bolt; after that the search accepts them in any order.
    const float a = angles.front();
    EXPECT_EQ(a, std::floor(a)) << "a whole number of degrees";
    for (int i = 0; i < c.bolts; ++i) {
      const float want = Degrees(a + static_cast<float>(i * c.step));
      EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [&](float x) { return std::fabs(x - want) < 1e-3f; }))
          << c.bolts << " bolts: none at " << want;
    }
    // Both the bolts and the demon go, otherwise the next round would count bolts that belong to
    // this one.
    ClearBolts();
    engine::DestroyImmediate(&p.gameObject());
  }
}

TEST_F(Spells_Portal, ABoltHitsAsOftenAsItBouncesButNeverTheSameEnemyTwiceInARow) {
  Portal& p = Demon({0, 0, 0}, 1);
  ClearBolts();
  EnemyStats& a = StillEnemy({30, 0, 0});
  EnemyStats& b = StillEnemy({30, 5, 0});
  auto* colA = a.GetComponent<engine::Collider2D>();
  auto* colB = b.GetComponent<engine::Collider2D>();
  struct Case {
    int bounces;
    int hits;  // on a, b, a, b, ... until spent
  };
  // The number of hits is the bounce count but at least one, so 0 and 1 behave alike. With 3 the
  // bolt hits a, b, a and is spent.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
    auto& bolt = *engine::Instantiate(p.demonBolt, {-30, 0, 0}).GetComponent<DemonBolt>();
    bolt.Init(10.0f, 0.0f, c.bounces, &p);
    // Tells whether the bolt still exists, which the plain reference cannot.
    const engine::Ref<DemonBolt> alive(&bolt);
    const float before = a.health + b.health;
    bolt.OnTriggerEnter2D(colA);
    // A repeated contact with the enemy just hit neither hurts it nor uses up a bounce: with 3
    // bounces the loop below still lands two more hits.
    bolt.OnTriggerEnter2D(colA);  // still the one just hit
    for (int i = 1; i < 6 && alive; ++i) bolt.OnTriggerEnter2D(i % 2 ? colB : colA);
    Step(1);
    EXPECT_FALSE(alive) << "spent after its hits";
    // The loss of both enemies together, divided by the damage-taken factor, is 10 per hit, so
    // this counts hits whichever enemy took them.
    EXPECT_NEAR((before - a.health - b.health) / a.GetDamageTaken(), 10.0f * static_cast<float>(c.hits), 1e-3f)
        << "bounces " << c.bounces;
  }
}

TEST_F(Spells_Portal, AFinalDemonBurstsWithItsFirstVolleyAndEveryFifthAfter) {
  EnemyStats& near = StillEnemy({8, 0, 0}, 100000.0f);
  EnemyStats& far = StillEnemy({0, 11, 0}, 100000.0f);
  Portal& p = Gate({0, 0, 0}, 3, 0.0f, 1000.0f, 4, 1, true);
  // Without a bolt prefab the volleys fire nothing, so all damage measured below comes from the
  // burst.
  p.demonBolt = {};  // the burst alone
  Step(2);
  ASSERT_TRUE(p.transformed);
  EXPECT_TRUE(p.finalExplosion->activeSelf());
  const auto took = [&](EnemyStats& e) { return (100000.0f - e.health) / e.GetDamageTaken(); };
  EXPECT_NEAR(took(near), 20.0f, 1e-3f) << "twice a bolt";
  EXPECT_EQ(far.health, 100000.0f) << "beyond 10";
  // Counting starts at 2 because the demon's first volley has already burst. The next burst is due
  // at volley 6, which brings the total from 20 to 40; volleys 2 to 5 add nothing.
  for (int volley = 2; volley <= 6; ++volley) {
    // Clearing the timer makes the volley due in the next frame, so each step is exactly one
    // volley.
    p.attackTimer = 0.0f;
    Step(1);
    EXPECT_NEAR(took(near), volley == 6 ? 40.0f : 20.0f, 1e-3f) << "volley " << volley;
  }
}

TEST_F(Spells_Portal, ABlownGateComesBackWithHalfItsBlowsRoundedToEvenAndADemonWithHalfItsTime) {
  SummonTalent::secondWindLives = 2;
  struct Case {
    int blows;
    int back;
  };
  // Ties go to the even number: 5 gives 2.5 and comes back with 2, while 3 gives 1.5 and also
  // comes back with 2. Rounding half up would give 3 for the first, cutting off would give 1 for
  // the second.
  for (const Case c : {Case{5, 2}, Case{3, 2}, Case{4, 2}}) {
    bool revived = false;
    // Coming back is a matter of chance, so new gates are broken until one returns; 40 failures in
    // a row count as an error.
    for (int tries = 0; tries < 40 && !revived; ++tries) {
      Portal& p = Gate({0, 0, 0}, c.blows);
      const engine::Ref<Portal> alive(&p);
      bool fell = false;
      for (int i = 0; i < c.blows; ++i) fell = p.TakeDamage(1.0f);
      EXPECT_TRUE(fell) << "the last blow answers true, revived or not";
      Step(1);
      revived = static_cast<bool>(alive);
      if (revived) {
        EXPECT_EQ(p.health, c.back) << "half of " << c.blows;
      }
    }
    EXPECT_TRUE(revived) << c.blows;
  }
  bool revived = false;
  for (int tries = 0; tries < 40 && !revived; ++tries) {
    Portal& p = Gate({0, 0, 0}, 3, 0.0f, 8.0f, 1);
    Step(2);
    const engine::Ref<Portal> alive(&p);
    // The timer counts up towards the duration, so setting it to 8 ends the demon's life in the
    // next frame. A revived demon goes back to 4 of 8; the tolerance leaves room for the frame
    // that has just run.
    p.timer = 8.0f;
    Step(1);
    revived = static_cast<bool>(alive);
    if (revived) {
      EXPECT_NEAR(p.timer, 4.0f, 0.1f) << "half its time left";
    }
    ClearBolts();
  }
  EXPECT_TRUE(revived);
}

TEST_F(Spells_Portal, TheCasterOpensOnePortalAPassAndUpgradesReachTheLivingOnes) {
  auto* caster = Take<PortalBase>("Portal");
  ASSERT_TRUE(caster);
  Step(1);
  ASSERT_EQ(Units<Portal>(*caster).size(), 1u) << "one portal a pass";
  Portal& first = *Units<Portal>(*caster).front();
  EXPECT_EQ(first.maxHealth, caster->GetHealth());
  EXPECT_FLOAT_EQ(first.timeToSpawn, caster->timeToSpawn);
  // The values are copied before the upgrades, because the upgrades change this very portal in
  // place.
  const float life = first.duration;
  const int bounces = first.bounces;
  const int bolts = first.projectiles;
  // Upgrade 0 lengthens the demon's time, 1 adds bounces and 2 adds bolts. The caster has to pass
  // each of them on to the portal that is already open.
  caster->OnUpgrade(0);
  caster->OnUpgrade(1);
  caster->OnUpgrade(2);
  EXPECT_GT(first.duration, life);
  EXPECT_EQ(first.bounces, bounces + caster->spellStatsData->upgradeData[1].extraBounces);
  EXPECT_EQ(first.projectiles, bolts + caster->spellStatsData->upgradeData[2].extraProjectiles);
  EXPECT_GT(first.bounces, bounces);
  EXPECT_GT(first.projectiles, bolts);
  caster->OnFinal();
  EXPECT_TRUE(first.final) << "the final reaches living portals";
  // More demon time also opens the next portal without waiting out the cooldown.
  Step(1);
  ASSERT_EQ(Units<Portal>(*caster).size(), 2u);
  EXPECT_TRUE(Units<Portal>(*caster).back()->final);
  // Its time over, a demon goes and frees its place.
  first.transformed = true;
  // The stage is set by hand, then the timer is put at its end, so one frame is enough for the
  // portal to go and the count to drop from 2 to 1.
  first.timer = first.duration;
  Step(1);
  EXPECT_EQ(Units<Portal>(*caster).size(), 1u);
}

TEST_F(Spells_Portal, AChargedUpPortalIsNoLargerButFiresTwiceAsOftenWithFasterBolts) {
  auto* caster = Take<PortalBase>("Portal");
  ASSERT_TRUE(caster);
  Step(1);
  ASSERT_EQ(Units<Portal>(*caster).size(), 1u);
  const Portal& plain = *Units<Portal>(*caster).front();
  // Switched on only after the plain portal is open, so that one serves as the uncharged measure.
  SummonTalent::matildaChargedUp = true;
  const Portal* charged = nullptr;
  // Charging up is a matter of chance, so portals are spawned until one is faster. A threshold of
  // 1.2 lies between the plain speed and the charged 1.5, which keeps the exact factor for the
  // checks below.
  for (int i = 0; i < 60 && !charged; ++i) {
    caster->Spawn();
    const Portal* p = Units<Portal>(*caster).back();
    if (p->speed > plain.speed * 1.2f) charged = p;
  }
  ASSERT_TRUE(charged);
  EXPECT_FLOAT_EQ(charged->transform().localScale().x, plain.transform().localScale().x);
  // attackSpeed is the time between volleys, so half the value means firing twice as often.
  EXPECT_FLOAT_EQ(charged->attackSpeed, plain.attackSpeed * 0.5f);
  EXPECT_FLOAT_EQ(charged->speed, plain.speed * 1.5f);
}

}  // namespace
