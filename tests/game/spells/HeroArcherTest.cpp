/*
 * Tests the hero's archers: the caster that sends them in waves, their arrows, the talents passed
 * as flags, and a count of living archers shared by all casters. Caster puts the component on the
 * player, while Archer and Arrow build single units that do nothing until a test says so. The
 * count is static, so tests that make archers without a caster, or several casters in turn, set it
 * themselves.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/BobArcher.h"
#include "game/spells/summon/BobArcherBase.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

// The caster as the hero kit will add it (until the kit calls it, tests make it directly).
class Spells_HeroArcher : public summon_testing::SummonTest {
 protected:
  BobArcherBase& Caster(bool learning = false, bool bestFriend = false, bool bullseye = false, bool glory = false) {
    auto& c = player->AddComponent<BobArcherBase>();
    c.Init(engine::Prefabs::Get(SummonTemplates::kHeroArcher), learning, bestFriend,
           engine::Resources::Load<SkillData>(SummonTemplates::kHeroArcherData), bullseye, glory);
    return c;
  }
  BobArcher& Archer(engine::Vector3 at, bool glory = false) {
    auto& a = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kHeroArcher), at).GetComponent<BobArcher>();
    a.Init(false, 10.0f, 1000.0f, 12.0f, nullptr, false, glory, false);
    // Comes after Init, and a test that wants a shot sets the timer back to 0.
    a.attackTimer = 1e6f;  // shoots only when a test says
    return a;
  }
  BobArcherArrow& Arrow(engine::Vector3 at, float rotation, int piercing, BobArcher* archer, bool bullseye,
                        float dmg = 10.0f) {
    auto& a = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kHeroArcherArrow), at, rotation)
                   .GetComponent<BobArcherArrow>();
    a.Init(dmg, 10.0f, piercing, archer, bullseye);
    return a;
  }
  static float Took(EnemyStats& e, float from = 1000.0f) { return (from - e.health) / e.GetDamageTaken(); }
};

TEST_F(Spells_HeroArcher, AWaveAtTheFirstFrameAndEveryCooldownWithShotsQuickeningByTheHerosLevel) {
  // Set before the caster is made, so the first wave already shoots at the pace of this level.
  experience->level = 10;
  BobArcherBase& caster = Caster();
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(), 2.0f) << "3 / (1 + 0.05 x 10)";
  EnemyStats& e = StillEnemy({0, 4, 0}, 1e6f);
  Step(1);
  ASSERT_EQ(caster.summons.size(), 1u) << "the first wave at the first frame";
  EXPECT_FLOAT_EQ(caster.timer, BobArcherBase::kCooldown);
  EXPECT_EQ(BobArcherBase::NumberOfArchers, 1);
  auto& archer = static_cast<BobArcher&>(*caster.summons.front());
  const engine::Vector3 p = archer.transform().position();
  EXPECT_LE(std::fabs(p.x), BobArcherBase::kReach);
  EXPECT_LE(std::fabs(p.y), BobArcherBase::kReach);
  EXPECT_FLOAT_EQ(archer.attackSpeed, 2.0f);
  EXPECT_FLOAT_EQ(archer.duration, 12.0f);
  // The pace is the time between shots, here 2 s, so 4.1 s holds the shots at 0, 2 and 4.
  StepSeconds(4.1);
  EXPECT_EQ(archer.shotsFired, 3) << "at 0, 2 and 4 s";
  // Gives the third arrow time to land, yet stays at about 4.9 s, just short of the next wave.
  StepSeconds(0.8);
  EXPECT_NEAR(Took(e, 1e6f), 30.0f, 0.5f) << "each arrow 10";
  EXPECT_EQ(caster.summons.size(), 1u);
  StepSeconds(0.2);
  EXPECT_EQ(caster.summons.size(), 2u) << "the next wave after 5 s";
  EXPECT_THROW(caster.OnUpgrade(0), std::logic_error) << "no upgrades";
}

TEST_F(Spells_HeroArcher, WithBestFriendArrowsPierceOneEnemyPerLivingArcher) {
  struct Case {
    bool bestFriend;
    int archers;
    int hit;  // of the five in the line
  };
  // With the talent an arrow pierces as many enemies as there are living archers; without it,
  // three archers still give one hit.
  for (const Case& c : {Case{true, 3, 3}, Case{true, 1, 1}, Case{false, 3, 1}}) {
    BobArcherBase& caster = Caster(false, c.bestFriend);
    // Set before the first step, which sends the first wave with this many archers.
    caster.amount = c.archers;
    std::vector<EnemyStats*> line;
    for (int i = 0; i < 5; ++i) line.push_back(&StillEnemy({8.0f + 1.2f * static_cast<float>(i), 0, 0}));
    Step(2);
    ASSERT_EQ(BobArcherBase::NumberOfArchers, c.archers);
    // A further wave would raise the count of archers, and with it the piercing.
    caster.timer = 1e6f;
    // One archer shoots, the others hold.
    for (const auto& s : caster.summons) static_cast<BobArcher&>(*s).attackTimer = 1e6f;
    // The shooter moves to the start of the line, so its arrow flies along the x axis through the
    // enemies in order.
    auto& shooter = static_cast<BobArcher&>(*caster.summons.front());
    shooter.transform().SetPosition({0, 0, 0});
    shooter.attackTimer = 0.0f;
    StepSeconds(2.0);
    int hit = 0;
    for (EnemyStats* e : line) hit += e->health < 1000.0f;
    EXPECT_EQ(hit, c.hit) << c.bestFriend << " / " << c.archers;
    for (EnemyStats* e : line) engine::DestroyImmediate(&e->gameObject());
    for (const auto& s : caster.summons) engine::DestroyImmediate(&s->gameObject());
    engine::DestroyImmediate(&caster);
    // The static count outlives the caster, so it is put back to 0 for the next round.
    BobArcherBase::NumberOfArchers = 0;
  }
}

TEST_F(Spells_HeroArcher, ABullseyeArrowKillsAtAQuarterOfTheHealthAndNotAbove) {
  struct Case {
    float share;
    bool bullseye;
    bool zip;
  };
  // The limit itself counts: 0.25 of the health is killed outright, 0.26 is not. The third case
  // shows that the share alone does nothing without the talent.
  for (const Case& c : {Case{0.25f, true, true}, Case{0.26f, true, false}, Case{0.25f, false, false}}) {
    EnemyStats& e = StillEnemy({0, 3, 0});
    e.health = c.share * e.GetMaxHealth();
    Step(1);
    const float before = e.health;
    log().Clear();
    int kills = 0;
    SpellEventHandler::AddOnKillData(SpellType::Physical, [&](SpellHitData&) { ++kills; });
    // 0.5 damage is far below the health left, so a death here can come only from the bullseye.
    Arrow({0, 0, 0}, 0.0f, 1, nullptr, c.bullseye, 0.5f);  // a normal hit leaves it standing
    StepSeconds(0.5);
    EXPECT_EQ(!e.gameObject().activeSelf(), c.zip) << c.share << " " << c.bullseye;
    EXPECT_EQ(kills, c.zip ? 1 : 0) << "the kill events run";
    if (!c.zip) {
      EXPECT_NEAR(Took(e, before), 0.5f, 0.01f) << "a normal hit";
    }
    // The listener refers to this round's `kills`, so it must not stay registered once the round
    // is over.
    SpellEventHandler::Initialize();
    engine::DestroyImmediate(&e.gameObject());
  }
}

TEST_F(Spells_HeroArcher, GloryKillsLengthenALifeThatEveryBlowShortensByASecond) {
  BobArcher& archer = Archer({0, 0, 0}, true);
  EXPECT_FLOAT_EQ(archer.Duration(), 12.0f);
  EnemyStats& weak = StillEnemy({0, 3, 0}, 1.0f);
  Step(1);
  // The arrow is told whose it is, so that its kill can be credited to that archer.
  Arrow({0, 0, 0}, 0.0f, 1, &archer, false);
  StepSeconds(0.5);
  ASSERT_FALSE(weak.gameObject().activeSelf());
  EXPECT_EQ(archer.extraDurationStacks, 1) << "its arrow's kill counts for its glory";
  archer.extraDurationStacks = 10;
  // With no stacks the bracket is 2 - 1 = 1 and life is 12 s. Ten stacks give 12 x (2 - 0.607) =
  // 16.72; however many follow, it stays below 24.
  EXPECT_NEAR(archer.Duration(), 16.72f, 0.01f) << "12 x (2 - e^-0.5)";
  archer.extraDurationStacks = 0;
  const float age = archer.durationTimer;
  // A blow ages the archer instead of taking health, and the result tells whether it died. 500
  // damage and 0.1 damage cost the same second.
  EXPECT_FALSE(archer.TakeDamage(500.0f));
  EXPECT_FALSE(archer.TakeDamage(0.1f));
  EXPECT_NEAR(archer.durationTimer, age + 2.0f, 1e-4f) << "a second a blow, whatever its damage";
  // The stacks are back at 0, so life is 12 s again and one more blow takes the age from 11.5 to
  // 12.5, past its end.
  archer.durationTimer = 11.5f;
  // This archer was made without a caster, so it is counted by hand for its death to take it off.
  BobArcherBase::NumberOfArchers = 1;
  engine::Ref<BobArcher> ref(&archer);
  EXPECT_TRUE(archer.TakeDamage(1.0f)) << "its last second";
  Step(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(BobArcherBase::NumberOfArchers, 0) << "a dead archer leaves the count";
}

TEST_F(Spells_HeroArcher, TheLearningCurveAddsAnArrowEveryFifteenShotsInAFanFifteenDegreesApart) {
  BobArcher& archer = Archer({0, 0, 0});
  struct Case {
    bool learning;
    int shots;
    int arrows;
  };
  // One arrow, and one more per full fifteen shots: 14 / 15 adds none, 15 / 15 one and 30 / 15
  // two.
  for (const Case& c : {Case{true, 14, 1}, Case{true, 15, 2}, Case{true, 30, 3}, Case{false, 30, 1}}) {
    archer.learningCurve = c.learning;
    archer.shotsFired = c.shots;
    EXPECT_EQ(archer.GetProjectiles(), c.arrows) << c.learning << " " << c.shots;
  }
  StillEnemy({0, 8, 0}, 1e6f);
  Step(2);
  archer.learningCurve = true;
  // Two arrows here mean the shot is counted before the number of arrows is worked out.
  archer.shotsFired = 14;  // the next is the fifteenth
  archer.attackTimer = 0.0f;
  Step(1);
  // The cast has begun, so this only prevents a second volley from joining the count.
  archer.attackTimer = 1e6f;
  StepSeconds(0.12);
  std::vector<float> turns;
  for (BobArcherArrow* a : Live<BobArcherArrow>()) turns.push_back(std::remainder(a->transform().rotation(), 360.0f));
  ASSERT_EQ(turns.size(), 2u);
  // Two arrows lie at -7.5 and 7.5 degrees: 15 apart, with a sum of 0 when the fan is centred on
  // the target.
  EXPECT_NEAR(std::fabs(turns[0] - turns[1]), 15.0f, 0.01f);
  EXPECT_NEAR(turns[0] + turns[1], 0.0f, 0.01f) << "centred on the enemy straight up";
}

TEST_F(Spells_HeroArcher, AnEnemyThatTouchesAnArcherMayTakeItAsItsTarget) {
  BobArcher& archer = Archer({0, 0, 0});
  EnemyStats& e = Enemy({0.4f, 0, 0});
  EnemyTargetSelector& selector = *e.components->targetSelector;
  // Without this permission the selector would not be free to turn to the archer that the enemy
  // overlaps.
  selector.canChangeTarget = true;
  StepSeconds(0.2);
  EXPECT_EQ(selector.GetTarget(), &archer.transform());
}

TEST_F(Spells_HeroArcher, ASecondRunThatSoundsTheHornWithoutArchersReadsNone) {
  BobArcherBase& caster = Caster();
  caster.amount = 3;
  Step(1);
  ASSERT_EQ(BobArcherBase::NumberOfArchers, 3) << "the first run ends with three alive";
  // The next run in the same process: Bob sounds the horn but brings no archer caster.
  RunReset::Run();
  EXPECT_EQ(BobArcherBase::NumberOfArchers, 0);
  // Read after the reset but before the horn, so any difference could come only from archers still
  // counted.
  const float before = NeutralManager::CritChance();
  SummonTalent::SetBob(true);
  EXPECT_NEAR(NeutralManager::CritChance(), before, 1e-6f) << "no crit from the last run's archers";
}

}  // namespace
