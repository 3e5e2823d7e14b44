/*
 * Covers the knight caster's count, cap and placement, and a knight's own health, swing and pull
 * on enemies. Tests of the caster take it through the fixture and let its timer place knights,
 * while tests of a single knight build one from the prefab and call Init, with no caster behind
 * it. The caster holds two counts: amount, which upgrades raise, and newAmount, the cap it last
 * read. Several tests turn on the moment when one is copied to the other.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/KnightBase.h"
#include "game/spells/summon/SummonUnits.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_Knight : public summon_testing::SummonTest {
 protected:
  std::vector<Knight*> Knights() const { return Units<Knight>(*caster); }
  void Kill(Knight& k) { k.TakeDamage(1e6f); }

  // Null until a test takes the caster, and Knights() dereferences it, so it must not be called in
  // the tests that build a knight by hand.
  KnightBase* caster = nullptr;
};

TEST_F(Spells_Knight, TheCountIsReadAgainOnlyOnceAKnightFalls) {
  caster = Take<KnightBase>("Knight");
  ASSERT_TRUE(caster);
  const size_t n = static_cast<size_t>(caster->amount);
  ASSERT_GE(n, 1u);
  // One knight comes per cooldown at most, so n cooldowns and a second to spare fill the count.
  StepSeconds(static_cast<double>(n) * caster->GetCooldown() + 1.0);
  ASSERT_EQ(Knights().size(), n);

  caster->OnUpgrade(0);
  EXPECT_EQ(caster->amount, static_cast<int>(n) + 1);
  // Three cooldowns would be ample for another knight, so an unchanged count shows that the raised
  // amount has not been read yet.
  StepSeconds(3.0 * caster->GetCooldown());
  EXPECT_EQ(Knights().size(), n) << "all alive: the timer does not run";

  Kill(*Knights().front());
  EXPECT_EQ(Knights().size(), n - 1);
  Step(1);
  EXPECT_EQ(Knights().size(), n) << "the timer already ran out: a knight at once";
  EXPECT_EQ(caster->newAmount, static_cast<int>(n) + 1) << "and the raised count is read";
  StepSeconds(caster->GetCooldown() + 0.1);
  EXPECT_EQ(Knights().size(), n + 1);
}

TEST_F(Spells_Knight, AGodKingCycleMayPlaceOneOverTheCap) {
  caster = Take<KnightBase>("Knight");
  ASSERT_TRUE(caster);
  caster->amount = 1;
  caster->newAmount = 1;
  SetBonusSummon::godKing = true;
  // A fixed seed makes the 400 draws the same on every run. For an even chance the share of
  // doubles strays by about 0.025, so the tolerance of 0.08 is some three times that.
  engine::Random::InitState(30);
  constexpr int kCycles = 400;
  int doubles = 0, overCap = 0;
  for (int i = 0; i < kCycles; ++i) {
    // Every knight must fall first, because a full count would keep the caster from placing
    // anything. Knights() returns its own list, so killing while walking it is fine.
    for (Knight* k : Knights()) Kill(*k);
    caster->timer = 0.0f;
    Step(1);
    const size_t placed = Knights().size();
    ASSERT_TRUE(placed == 1 || placed == 2) << placed;
    doubles += placed == 2;
    overCap += static_cast<int>(placed) > caster->newAmount;
  }
  EXPECT_NEAR(doubles / double(kCycles), 0.5, 0.08);
  EXPECT_GT(overCap, 0) << "one knight above the count just read";
}

TEST_F(Spells_Knight, NewStatsKeepTheDamageAlreadyTaken) {
  struct Case {
    float oldMax, health, newMax, after;
  };
  // The damage taken carries over: 100 - 40 = 60 leaves 150 - 60 = 90, and 150 - 120 = 30 leaves
  // 70. In the last case 130 lost exceeds the new maximum of 100, so health stops at 0 and not at
  // -30.
  const Case cases[] = {{100, 40, 150, 90}, {150, 120, 100, 70}, {150, 20, 100, 0}};
  for (const Case& c : cases) {
    auto& k = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kKnight), {}).GetComponent<Knight>();
    k.Init(c.oldMax, 10, 1, 1, 1, 1, nullptr, false, engine::Color::white());
    k.health = c.health;
    k.UpdateStats(c.newMax, 10, 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(k.health, c.after) << c.health << "/" << c.oldMax << " -> " << c.newMax;
    EXPECT_FLOAT_EQ(k.maxHealth, c.newMax);
    EXPECT_TRUE(k.gameObject().activeInHierarchy()) << "an update kills no knight";
    // A knight brought to 0 by an update stays active until a blow lands, however small.
    if (c.after == 0.0f) {
      EXPECT_TRUE(k.TakeDamage(1.0f)) << "its next blow does";
    }
    engine::DestroyImmediate(&k.gameObject());
  }
}

TEST_F(Spells_Knight, AFinalSwingHitsItsTargetInFullAndTheOthersCloseByForHalf) {
  for (bool final : {false, true}) {
    SCOPED_TRACE(final ? "final" : "normal");
    const engine::Vector3 at{8, 8, 0};
    auto& k = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kKnight), at).GetComponent<Knight>();
    k.Init(1000, 20, 0, 1, 1.2f, 1, nullptr, final, engine::Color::white());
    EnemyStats& target = StillEnemy(at + engine::Vector3{0.9f, 0, 0});
    // About 1.68 from the knight's starting point, inside the reach of 2, while the far enemy at
    // 2.6 is outside it.
    EnemyStats& near = StillEnemy(at + engine::Vector3{-1.6f, 0.5f, 0});
    EnemyStats& far = StillEnemy(at + engine::Vector3{0, 2.6f, 0});
    k.target = &target.transform();
    StepSeconds(1.0);  // one whole swing
    const float full = 1000.0f - target.health;
    EXPECT_GT(full, 0.0f);
    EXPECT_NEAR(1000.0f - near.health, final ? full * 0.5f : 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(far.health, 1000.0f) << "beyond 2";
    engine::DestroyImmediate(&k.gameObject());
    // Retires the enemies so that the second pass meets only its own three.
    for (EnemyStats* e : {&target, &near, &far}) e->gameObject().SetActive(false);
  }
}

TEST_F(Spells_Knight, FiveBlockedPointsPlaceNoKnightPlayNoSoundAndTryAgainASecondLater) {
  caster = Take<KnightBase>("Knight");
  ASSERT_TRUE(caster);
  engine::GameObject& rocks = Obstacle(8.0f);
  Step(1);
  EXPECT_TRUE(Knights().empty());
  EXPECT_FLOAT_EQ(caster->timer, KnightBase::kRetry);
  ASSERT_GE(caster->audioSource.size(), 1u);
  EXPECT_FALSE(caster->audioSource[0]->isPlaying());
  // Removed at once, before the retry falls due, so the later knight shows the wait and not the
  // rocks. The checks at 0.9 s and 1.1 s bracket the one-second retry.
  engine::DestroyImmediate(&rocks);
  StepSeconds(0.9);
  EXPECT_TRUE(Knights().empty());
  StepSeconds(0.2);
  ASSERT_EQ(Knights().size(), 1u);
  EXPECT_TRUE(caster->audioSource[0]->isPlaying()) << "its summon sound";
  const engine::Vector3 p = Knights().front()->transform().position();
  // The reach is tested on each axis, so the allowed area is a square and not a circle.
  EXPECT_LE(std::fabs(p.x), KnightBase::kReach);
  EXPECT_LE(std::fabs(p.y), KnightBase::kReach);
}

// A grunt that comes near is offered the knight; its blows then land on the knight, and the
// knight's fall hands the grunt back to the hero.
TEST_F(Spells_Knight, EnemiesComingNearGoForTheKnightAndTheirBlowsTakeItsHealth) {
  caster = Take<KnightBase>("Knight");
  ASSERT_TRUE(caster);
  Step(1);
  ASSERT_EQ(Knights().size(), 1u);
  Knight& k = *Knights().front();
  k.transform().SetPosition({6, 0, 0});
  EnemyStats& grunt = StillEnemy({7.5f, 0, 0});
  Step(3);
  EnemyTargetSelector& selector = *grunt.components->targetSelector;
  EXPECT_EQ(selector.GetTarget(), &k.transform());
  const float full = k.maxHealth;
  // TakeDamage reports whether the blow killed: false with three quarters left, then true when a
  // full bar's damage meets them.
  EXPECT_FALSE(k.TakeDamage(full * 0.25f));
  EXPECT_FLOAT_EQ(k.health, full * 0.75f);
  EXPECT_FLOAT_EQ(k.healthBar->size().x, 0.75f * UnitBar::kWidth);
  EXPECT_TRUE(k.TakeDamage(full));
  EXPECT_TRUE(Knights().empty()) << "the caster let it go";
  Step(1);
  EXPECT_EQ(selector.GetTarget(), PlayerStaticData::Player());
}

}  // namespace
