/*
 * Steps bishops through simulated frames and checks the angles, timing and damage of their bolts,
 * their lifetime after an upgrade and their walk. Most tests build a bishop through Make, without
 * a caster, and steer its attacks by writing attackTimer: zero lets the next frame attack, a huge
 * value holds attacks off. Bolts are found by searching the live scene, so leftovers have to be
 * cleared before the next attack is counted. The upgrade test goes through the caster instead,
 * because there the values passed from caster to living unit are what matters.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/spells/summon/Bishop.h"
#include "game/spells/summon/BishopBase.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_Bishop : public summon_testing::SummonTest {
 protected:
  // A bishop from the spell's template attacking every `interval` (1.3 s: its casts take 0.6 s).
  Bishop& Make(engine::Vector3 at, int bolts = 3, bool final = false, float interval = 1.3f, float size = 1.0f) {
    auto& b = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kBishop), at).GetComponent<Bishop>();
    b.Init(10.0f, interval, size, 0.0f, 1000.0f, bolts, nullptr, final, nullptr, nullptr, engine::Color::white());
    // Without speed the bishop stays at `at`, so the expected bolt angles hold for the whole cast.
    // The wander test sets the speed back.
    b.moveSpeed = 0.0f;
    return b;
  }
  static std::vector<BishopProjectile*> Bolts() { return Live<BishopProjectile>(); }
  static void ClearBolts() {
    for (BishopProjectile* b : Bolts()) engine::DestroyImmediate(&b->gameObject());
  }
  // Maps an angle into 0 up to but not including 360. The inner fmod can leave a negative rest, so
  // a turn is added and taken off again: -24 becomes 336, while 24 becomes 384 and then 24.
  static float Degrees(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
  // Maps an angle into -180 (excluded) to 180 (included), so that a fan round 0 sorts from left to
  // right in numbers: 345 becomes -15.
  static float Signed(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
  }
};

// The enemy straight up from the bishop: the fan centres on 0 degrees.
TEST_F(Spells_Bishop, AFanSpreadsFifteenDegreesApartRoundTheClosestEnemy) {
  StillEnemy({0, 6, 0});
  Step(2);  // on the registry's screen
  struct Case {
    int bolts;
    std::vector<float> angles;
  };
  // Bolt i of n flies at (i - (n - 1) / 2) * 15 degrees, with a true half: two bolts straddle the
  // enemy at -7.5 and 7.5, and neither flies straight at it.
  const Case cases[] = {{3, {-15, 0, 15}}, {2, {-7.5f, 7.5f}}, {1, {0}}};
  for (const Case& c : cases) {
    Bishop& b = Make({0, 0, 0}, c.bolts);
    StepSeconds(0.2);
    EXPECT_TRUE(Bolts().empty()) << "the bolts leave 0.3 s into the cast";
    EXPECT_TRUE(b.inAttack);
    // Now 0.35 s into the cast, just past the release at 0.3 s.
    StepSeconds(0.15);
    std::vector<float> got;
    for (BishopProjectile* p : Bolts()) got.push_back(Signed(p->transform().rotation()));
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), c.angles.size()) << c.bolts;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.angles[i], 1e-3f) << c.bolts << " bolts";
    for (BishopProjectile* p : Bolts()) {
      if (std::fabs(Signed(p->transform().rotation())) < 1e-3f) {
        EXPECT_GT(p->transform().up().y, 0.999f) << "the middle one flies at the enemy";
      }
    }
    ClearBolts();
    // The bishop has to go too, or it would attack again during the next case.
    engine::DestroyImmediate(&b.gameObject());
  }
}

TEST_F(Spells_Bishop, WithoutAnEnemyAnAttackIsSpentButThrowsNothing) {
  SummonTalent::bloodlust = true;
  Bishop& b = Make({0, 0, 0});
  Step(1);
  EXPECT_GT(b.bloodLustAttackSpeedMod, 1.0f) << "bloodlust counts the attack";
  EXPECT_FALSE(b.inAttack) << "the cast ends at once";
  EXPECT_GT(b.attackTimer, 0.0f) << "the next waits its interval";
  StepSeconds(0.5);
  EXPECT_TRUE(Bolts().empty());
}

TEST_F(Spells_Bishop, AFinalBishopRingsFifteenBoltsWithItsFirstAttackAndEveryThirdAfter) {
  Bishop& b = Make({0, 0, 0}, 3, true, 1000.0f);  // no enemy: the fans throw nothing
  Step(1);
  EXPECT_LT(Bolts().size(), 3u) << "one after another, 0.02 s apart";
  // Fifteen bolts 0.02 s apart need about 0.3 s, so the ring is complete by now.
  StepSeconds(0.6);
  std::set<int> angles;
  for (BishopProjectile* p : Bolts()) angles.insert(static_cast<int>(std::lround(Degrees(p->transform().rotation()))));
  ASSERT_EQ(angles.size(), 15u);
  // A full ring of 15 has steps of 360 / 15 = 24 degrees. The set drops duplicates, so its size
  // also proves that no two bolts share a direction.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(angles.count(i * 24), 1u) << i * 24;
  for (int attack = 2; attack <= 7; ++attack) {
    ClearBolts();
    // The interval is 1000 s, so zeroing the timer is what starts each further attack. The ring
    // comes with attacks 1, 4 and 7.
    b.attackTimer = 0.0f;
    StepSeconds(0.6);
    EXPECT_EQ(Bolts().size(), attack == 4 || attack == 7 ? 15u : 0u) << "attack " << attack;
  }
}

TEST_F(Spells_Bishop, ABoltPassesThroughFiveEnemiesAndBlessesEachAsItHitsIt) {
  std::vector<EnemyStats*> line;
  for (int i = 0; i < 5; ++i) line.push_back(&StillEnemy({0, 3.0f + 2.5f * static_cast<float>(i), 0}));
  Bishop& b = Make({40, 0, 0});
  // The bishop is only the bolt's owner here: far off and held back from attacking, it adds no
  // hits of its own.
  b.attackTimer = 1e6f;
  auto& bolt = *engine::Instantiate(b.projectilePrefab, {0, 0, 0}).GetComponent<BishopProjectile>();
  bolt.Init(10.0f, 12.0f, &b, false);
  // The Ref turns false once the bolt is destroyed, where a plain reference would dangle.
  const engine::Ref<BishopProjectile> alive(&bolt);
  StepSeconds(1.5);
  for (EnemyStats* e : line) {
    // Dividing by the enemy's damage factor leaves the bolt's own 10. The same 10 for all five
    // shows that passing through costs no damage.
    EXPECT_NEAR((1000.0f - e->health) / e->GetDamageTaken(), 10.0f, 1e-3f);
    EXPECT_GE(e->components->status->BlessedStacks(), 1);
  }
  EXPECT_TRUE(alive) << "not used up";
  StepSeconds(9.0);
  EXPECT_FALSE(alive) << "gone after 10 s";
}

TEST_F(Spells_Bishop, AnUpgradeGivesALivingBishopItsFullNewLifetimeAndEndsItsChargedUpCasts) {
  auto* caster = Take<BishopBase>("Bishop");
  ASSERT_TRUE(caster);
  Step(1);
  ASSERT_EQ(Units<Bishop>(*caster).size(), 1u) << "one bishop a pass";
  Bishop& b = *Units<Bishop>(*caster).front();
  EXPECT_FLOAT_EQ(b.duration, caster->GetDuration());
  // Some age and a shortened interval are set by hand, so the upgrade has something to keep and
  // something to reset.
  b.timer = 5.0f;
  b.attackSpeed *= 0.5f;  // as charged up
  caster->OnUpgrade(1);
  EXPECT_FLOAT_EQ(b.duration, caster->GetDuration());
  EXPECT_GT(b.duration, caster->timeAlive) << "longer than its first";
  EXPECT_FLOAT_EQ(b.timer, 5.0f) << "measured from its birth";
  EXPECT_FLOAT_EQ(b.attackSpeed, caster->GetAttackSpeed());
  caster->OnUpgrade(0);
  EXPECT_EQ(b.projectiles, caster->GetProjectiles());
  EXPECT_GT(b.projectiles, caster->projectiles);
  caster->OnFinal();
  EXPECT_TRUE(b.final);
  // Age equal to the duration is already enough to end it on the next frame.
  b.timer = b.duration;
  Step(1);
  EXPECT_TRUE(Units<Bishop>(*caster).empty()) << "its lifetime over";
}

TEST_F(Spells_Bishop, ABishopWandersRoundTheHeroAndTurnsWithoutLosingItsSize) {
  Bishop& b = Make({0, 0, 0}, 3, false, 1000.0f, 2.0f);
  b.moveSpeed = Bishop::kMoveSpeed;
  b.attackTimer = 1e6f;
  // Facing is the sign of the x scale, so its absolute value has to stay the same through each
  // turn.
  const float width = std::fabs(b.transform().localScale().x);
  float farthest = 0.0f;
  bool left = false, right = false;
  for (int i = 0; i < 600; ++i) {
    Step(1);
    farthest = std::max(farthest, engine::Vector2(b.transform().position()).magnitude());
    const float x = b.transform().localScale().x;
    left |= x < 0.0f;
    right |= x > 0.0f;
    EXPECT_FLOAT_EQ(std::fabs(x), width);
  }
  EXPECT_TRUE(left && right) << "it faced both ways";
  EXPECT_LT(farthest, 4.5f) << "its walk targets lie within 4 of the hero";
}

}  // namespace
