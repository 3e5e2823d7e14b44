#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BossPatternFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyStatsWithHealthBar.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/MimiJrMarker.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MiniTornadoBossTornado.h"
#include "game/enemies/bosses/small/MimiJrBoss.h"
#include "game/enemies/bosses/small/MiniMeteorBoss.h"
#include "game/enemies/bosses/small/MiniTornadoBoss.h"
#include "game/enemies/bosses/small/SwirlBoss.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SkillData.h"

namespace {

using boss_testing::BossPatternTest;

// The turn of `go` as an angle in [-180, 180) from `base`.
float TurnFrom(float turn, float base) { return std::fmod(turn - base + 540.0f, 360.0f) - 180.0f; }

class Enemies_SmallBosses : public BossPatternTest {
 protected:
  void TearDown() override {
    BossSpawner::LevelIndex = 0;
    BossPatternTest::TearDown();
  }
  static std::vector<float> ArrowTurns() {
    std::vector<float> out;
    for (EnemyArrow* a : Roots<EnemyArrow>()) out.push_back(a->transform().rotation());
    return out;
  }
};

// Seven markers 20 degrees apart from -60 to +60 around the line to the player, each turned
// by -7 to 6 more, striking 1.2 s after they are placed; the next fan 3.35 s after the first.
TEST_F(Enemies_SmallBosses, MimiJrThrowsAFanOfSevenMarkersEvery335Seconds) {
  BossStatsData& kind = Pattern({"MimiJrBoss"});
  kind.enemyTemplate.behaviour.projectile = {"Enemies/Projectiles/Strike Marker", 1.0f, 0.5f, 8.0f};
  Spawn(kind, 0, {6, 0, 0});
  Step(1);
  Play(0.4);
  std::vector<float> turns;
  for (MimiJrMarker* m : Roots<MimiJrMarker>()) turns.push_back(TurnFrom(m->transform().rotation(), 0.0f));
  ASSERT_EQ(turns.size(), 7u) << "0.05 apart";
  std::sort(turns.begin(), turns.end());
  for (size_t i = 0; i < turns.size(); ++i) {
    const float step = -60.0f + 20.0f * static_cast<float>(i);
    EXPECT_GE(turns[i], step - 7.0f - 1e-3f) << i;
    EXPECT_LE(turns[i], step + 6.0f + 1e-3f) << i;
  }
  Play(0.7);
  EXPECT_EQ(hits, 0);
  Play(0.6);
  EXPECT_EQ(hits, 1) << "the marker on the line to the player struck 1.2 s after it was placed";
  Play(3.25 - 1.7);
  EXPECT_EQ(Count<MimiJrMarker>(), 0u) << "the first fan is gone and the next not yet thrown";
  Play(0.3);
  EXPECT_GE(Count<MimiJrMarker>(), 1u);
}

// One meteor on the player, then ten tries 0.25 s apart; a cycle whose tries all land on
// blocked ground waits 0.25 s too instead of running round in one frame.
TEST_F(Enemies_SmallBosses, TheMiniMeteorWaitsAQuarterSecondPerCycleEvenOnBlockedGround) {
  struct Case {
    bool blocked;
    size_t atOnce;     // meteors in the first frame
    size_t afterTwo;   // after 2.6 in-game seconds: the second cycle has begun
  } cases[] = {{false, 2, 13}, {true, 1, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    engine::GameObject* ground = nullptr;
    if (c.blocked) {
      ground = &engine::GameObject::Create("Ground");
      ground->SetLayer(RunLayers::Chunk);
      ground->AddComponent<engine::BoxCollider2D>().SetSize({60.0f, 60.0f});
    }
    BossStats& boss = Spawn(Pattern({"MiniMeteorBoss"}), 0, {0, 30, 0});
    Step(1);
    EXPECT_EQ(Count<MeteorBossMeteor>(), c.atOnce);
    Play(2.6);
    EXPECT_EQ(Count<MeteorBossMeteor>(), c.afterTwo);
    engine::DestroyImmediate(&boss.gameObject());
    for (MeteorBossMeteor* m : Roots<MeteorBossMeteor>()) engine::DestroyImmediate(&m->gameObject());
    if (ground) engine::DestroyImmediate(ground);
  }
}

// Two fans of three arrows, 15 degrees apart, per attack.
TEST_F(Enemies_SmallBosses, TheMiniTornadoShootsTwoFansOfThree) {
  BossStatsData& kind = Pattern({"MiniTornadoBoss"});
  kind.enemyTemplate.behaviour.chargeTime = 0.5f;
  kind.enemyTemplate.behaviour.attackSpeed = 30.0f;
  kind.enemyTemplate.behaviour.shootPoint = {0.0f, 0.0f};
  BossStats& boss = Spawn(kind, 0, {0, 40, 0});
  Step(1);
  boss.GetComponent<MiniTornadoBoss>()->SetInRange(true);
  Play(2.0);
  std::vector<float> turns = ArrowTurns();
  ASSERT_EQ(turns.size(), 6u);
  std::sort(turns.begin(), turns.end());
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(turns[i], 165.0f + 15.0f * static_cast<float>(i / 2), 0.5f) << i;
}

// The homing tornado hurts 10 x the damage factor at once and each second the player stays
// in it, and goes when its boss does.
TEST_F(Enemies_SmallBosses, TheMiniTornadosTornadoHurtsEachSecondAndDiesWithItsBoss) {
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Damage, 1.5f);
  BossStatsData& kind = Pattern({"MiniTornadoBoss"});
  kind.pattern.tornadoSpeed = 0.0f;
  BossStats& boss = Spawn(kind, 0, {20, 20, 0});
  Step(1);
  engine::Ref<engine::GameObject> tornado = boss.GetComponent<MiniTornadoBoss>()->tornadoMinion;
  ASSERT_TRUE(tornado);
  EXPECT_FLOAT_EQ(tornado->GetComponent<MiniTornadoBossTornado>()->speed, 0.0f) << "the kind's speed";
  Play(3.0);
  tornado->transform().SetPosition({0, 0, 0});
  Play(0.1);
  EXPECT_EQ(hits, 1) << "its timer ran down while the player was away";
  EXPECT_NEAR(Taken(), 10.0f * 1.5f, 1e-3f);
  Play(2.0);
  EXPECT_EQ(hits, 3);
  engine::Destroy(boss.gameObject());
  Step(2);
  EXPECT_FALSE(tornado);
}

// The tornado homes on the player at its speed.
TEST_F(Enemies_SmallBosses, TheMiniTornadosTornadoHomesOnThePlayer) {
  BossStatsData& kind = Pattern({"MiniTornadoBoss"});
  kind.pattern.tornadoSpeed = 2.0f;
  BossStats& boss = Spawn(kind, 0, {20, 0, 0});
  Step(1);
  engine::GameObject& tornado = *boss.GetComponent<MiniTornadoBoss>()->tornadoMinion;
  const float before = tornado.transform().position().magnitude();
  Play(2.0);
  EXPECT_NEAR(before - tornado.transform().position().magnitude(), 2.0f * 2.0f, 0.2f);
}

class Enemies_Swirl : public Enemies_SmallBosses {
 protected:
  void SetUp() override {
    Enemies_SmallBosses::SetUp();
    minion = std::make_unique<EnemyStatsData>();
    minion->enemyTemplate.sprite = "Enemies/Plains/Brute_Run_0";
    minion->enemyTemplate.components = {"SwirlMinion"};
    minion->enemyTemplate.healthBar = true;
    minion->enemyTemplate.bossHealthbar = true;
    minion->enemyTemplate.behaviour.projectile.sprite = "Enemies/Projectiles/Arrow";
    minion->maxHealth = 20.0f;
    minion->damage = 1.0f;
    minion->moveSpeed = 0.0f;
  }
  BossStats& Swirl(int index = 0, engine::Vector3 at = {0, 30, 0}) {
    BossStats& boss = Spawn(Pattern({"SwirlBoss"}), index, at);
    boss.GetComponent<SwirlBoss>()->minion = minion.get();
    Step(1);
    return boss;
  }
  std::unique_ptr<EnemyStatsData> minion;
};

// Four minions at (+-12, +-12), or +-10 up and down from level index 2 on, each with the
// boss's own health factor; the two on the right start mirrored.
TEST_F(Enemies_Swirl, FourMinionsStandAroundItByTheLevel) {
  struct Case {
    int level;
    float v;
  } cases[] = {{0, 12.0f}, {1, 12.0f}, {2, 10.0f}, {3, 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BossSpawner::LevelIndex = c.level;
    BossStats& boss = Swirl(2, {0, 30, 0});
    const SwirlBoss& swirl = *boss.GetComponent<SwirlBoss>();
    ASSERT_EQ(swirl.minions.size(), 4u);
    const engine::Vector3 want[4] = {{12, 30 + c.v, 0}, {-12, 30 + c.v, 0}, {12, 30 - c.v, 0}, {-12, 30 - c.v, 0}};
    for (size_t i = 0; i < 4; ++i) {
      EnemyStats& m = *swirl.minions[i];
      EXPECT_NEAR((m.transform().position() - want[i]).magnitude(), 0.0f, 1e-3f) << i;
      EXPECT_FLOAT_EQ(m.GetMaxHealth(), 20.0f * 3.0f) << "the third boss's factor";
      EXPECT_FLOAT_EQ(m.health, m.GetMaxHealth());
      EXPECT_EQ(m.GetComponent<SwirlMinion>()->startScale < 0.0f, want[i].x > 0.0f) << i;
      EXPECT_NE(dynamic_cast<EnemyStatsWithHealthBar*>(&m), nullptr);
    }
    for (const auto& m : swirl.minions) engine::DestroyImmediate(&m->gameObject());
    engine::DestroyImmediate(&boss.gameObject());
  }
}

// Shielded until the fourth minion is gone, a removal counting like a kill; then it takes
// damage, leaves its pose and the display shows its big bar again.
TEST_F(Enemies_Swirl, ItRefusesAllDamageUntilItsFourthMinionIsGone) {
  SkillData skill = SkillData::Make({SpellType::Physical});
  BossStats& boss = Swirl();
  SwirlBoss& swirl = *boss.GetComponent<SwirlBoss>();
  Step(1);
  EXPECT_TRUE(Holds(boss, "Shielded"));
  EXPECT_FALSE(display->bigHealthBar->activeSelf()) << "the minions' small bars";
  std::vector<engine::Ref<EnemyStats>> minions = swirl.minions;
  for (size_t i = 0; i < minions.size(); ++i) {
    EXPECT_TRUE(boss.immune) << i;
    boss.TakePercentageDamage(0.5f, &skill);
    boss.InstantDeath(&skill, "", engine::Color::white());
    EXPECT_FLOAT_EQ(boss.health, boss.GetMaxHealth()) << i;
    if (i == 3) {
      minions[i]->HardDelete(false);  // a silent removal
    } else {
      minions[i]->InstantDeath(&skill, "", engine::Color::white());
    }
    Step(1);
    EXPECT_FALSE(minions[i]) << "a minion's end destroys it";
  }
  EXPECT_FALSE(boss.immune);
  EXPECT_FALSE(Holds(boss, "Shielded"));
  EXPECT_TRUE(display->bigHealthBar->activeSelf());
  boss.TakePercentageDamage(0.5f, &skill);
  EXPECT_LT(boss.health, boss.GetMaxHealth());
}

// A cross of four arrows every 0.5 s, shielded or not, each volley turned by the clock.
TEST_F(Enemies_Swirl, ItFiresACrossOfFourArrowsEveryHalfSecond) {
  BossStats& boss = Swirl();
  for (const auto& m : boss.GetComponent<SwirlBoss>()->minions) m->GetComponent<SwirlMinion>()->SetEnabled(false);
  std::vector<float> turns = ArrowTurns();
  ASSERT_EQ(turns.size(), 4u) << "the first at once";
  std::sort(turns.begin(), turns.end());
  for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 90.0f, 0.01f);
  Play(0.45);
  EXPECT_EQ(Count<EnemyArrow>(), 4u);
  Play(0.1);
  EXPECT_EQ(Count<EnemyArrow>(), 8u);
}

// Each minion shoots one arrow at the player every 2 to 3 s, for its own damage.
TEST_F(Enemies_Swirl, ItsMinionsShootAtThePlayerEveryTwoToThreeSeconds) {
  BossStats& boss = Swirl();
  boss.GetComponent<SwirlBoss>()->SetEnabled(false);
  for (EnemyArrow* a : Roots<EnemyArrow>()) engine::DestroyImmediate(&a->gameObject());  // its first cross
  Play(1.9);
  EXPECT_EQ(Count<EnemyArrow>(), 0u);
  Play(1.2);
  std::vector<EnemyArrow*> arrows = Roots<EnemyArrow>();
  ASSERT_EQ(arrows.size(), 4u);
  for (EnemyArrow* a : arrows) {
    const engine::Vector3 to = -a->transform().position();
    EXPECT_NEAR(engine::Vector3::Dot(a->transform().up(), to.normalized()), 1.0f, 0.01f) << "aimed at the player";
    EXPECT_FLOAT_EQ(a->damage, 1.0f);
  }
}

}  // namespace
