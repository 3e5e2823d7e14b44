/*
 * Checks two spells that move on circles through the player: the chakram, which flies one full
 * loop and returns to a pool, and the searing arc, which sweeps past ahead of the player and is
 * destroyed. Both fixtures push the caster's timer out to 1e9, so casts happen when a test starts
 * them. A chakram cast is a coroutine that spreads its throws over time, while an arc cast is a
 * plain call that places its arcs at once. Positions are measured from the player, because both
 * paths are carried along as the player walks.
 */
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/run/player/PlayerMovement.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/rebound/Chakram.h"
#include "game/spells/rebound/ReboundMotion.h"
#include "game/spells/rebound/ChakramBase.h"
#include "game/spells/rebound/SearingArc.h"
#include "game/spells/rebound/SearingArcBase.h"

namespace {

class Spells_Chakram : public spell_testing::ReboundTest {
 protected:
  void SetUp() override {
    ReboundTest::SetUp();
    caster = &Take<ChakramBase>("Chakram");
    caster->timer = 1e9f;  // casts only when a test starts one
    Step(1);               // its pool is made when it starts
  }
  // Returns the chakram without stepping a frame, which relies on the coroutine throwing its first
  // one before it first waits. Taking the last live one assumes no newer chakram is about.
  Chakram& ThrowOne() {
    caster->amount = 1;
    caster->StartCoroutine(caster->Shoot());
    return *Live<Chakram>().back();
  }
  ChakramBase* caster = nullptr;
};

TEST_F(Spells_Chakram, EachCutCostsATenthSoTheTenthEnemyTakesNinePowersOfNineTenths) {
  Chakram& c = ThrowOne();
  const float first = c.damage;
  // The trigger is called by hand, so the order of hits is exact and no flight is involved. Hit 1
  // deals the full damage, hit 2 deals 0.9 of it and hit 10 deals 0.9 to the ninth, about 0.39.
  for (int i = 0; i < 10; ++i) {
    EnemyStats& e = Post({static_cast<float>(i), 8, 0});
    const float before = e.health;
    c.OnTriggerEnter2D(Col(e));
    EXPECT_NEAR(Lost(e, before), first * std::pow(0.9f, static_cast<float>(i)), 1e-3f) << "hit " << i + 1;
  }
  // A hit that kills costs the tenth all the same.
  const float next = c.damage;
  EnemyStats& weak = Post({0, -8, 0}, 1.0f);
  c.OnTriggerEnter2D(Col(weak));
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(c.damage, next * 0.9f);
}

TEST_F(Spells_Chakram, ACastsChakramsLeaveOneAfterAnotherOverSixTenthsOfASecond) {
  // A reference to the running count, so the loop below sees new throws without asking again.
  std::map<std::string, int>& throws = CountThrows();
  caster->amount = 4;
  caster->StartCoroutine(caster->Shoot());
  std::vector<double> left;
  std::set<float> circles;
  // Four chakrams share 0.6 s, so they leave 0.15 s apart and the last goes at 0.45 s. Forty-one
  // frames leave room for that.
  for (int frame = 0; frame <= 40; ++frame) {
    while (static_cast<int>(left.size()) < throws["Chakram"]) left.push_back(frame * kFrame);
    for (Chakram* c : Live<Chakram>()) circles.insert(c->startAngle);
    Step(1);
  }
  ASSERT_EQ(left.size(), 4u);
  // A throw can only be seen on a whole frame, so a gap may be off by one frame.
  for (size_t i = 1; i < left.size(); ++i) EXPECT_NEAR(left[i] - left[i - 1], 0.15, kFrame + 1e-6) << i;
  EXPECT_EQ(circles.size(), 4u) << "each on a circle of its own";
}

TEST_F(Spells_Chakram, ALoopStartsAndEndsAtThePlayerAndTheWalkingPlayerCarriesIt) {
  Chakram& c = ThrowOne();
  const engine::Ref<Chakram> ref(&c);
  const float r = c.range;
  float farthest = 0.0f;
  double at = 0.0;
  int frame = 0;
  EXPECT_LT((c.transform().position() - player->transform().position()).magnitude(), 1e-4f) << "starts at the player";
  // Going back to the pool deactivates the chakram without destroying it, so the end of the loop
  // shows in activeSelf. The Ref guards against reading it if it were destroyed.
  while (ref && c.gameObject().activeSelf()) {
    // The player walks right all the while; the chakram stays on its circle round the moved centre.
    player->transform().SetPosition(player->transform().position() + engine::Vector3{0.02f, 0, 0});
    Step(1);
    ++frame;
    // The step may have just ended the loop, and the position of a pooled chakram says nothing
    // about the circle.
    if (!c.gameObject().activeSelf()) break;
    const engine::Vector3 from = c.transform().position() - player->transform().position();
    const float a = c.startAngle * 3.14159265f / 180.0f;
    // The centre lies one range from the player, with 0 degrees pointing up and positive angles
    // turning left: 0 gives (0, r) and 90 gives (-r, 0). The circle therefore passes through the
    // player, and its far side is 2r away.
    const engine::Vector3 centre{-std::sin(a) * r, std::cos(a) * r, 0};
    EXPECT_NEAR((from - centre).magnitude(), r, 0.05f) << frame;
    if (from.magnitude() > farthest) farthest = from.magnitude(), at = frame * kFrame;
  }
  const double loop = r / (1.5 * caster->GetSpeed());
  EXPECT_NEAR(farthest, 2 * r, 0.05f);
  EXPECT_NEAR(at, loop / 2, 2 * kFrame) << "farthest half way";
  EXPECT_NEAR(frame * kFrame, loop, 2 * kFrame) << "then back to the pool";
  EXPECT_EQ(caster->chakramPool->CountInactive(), 1);
  Chakram& again = ThrowOne();
  // The reference `c` is still valid here because the chakram was pooled. The damage lost to hits
  // has to be reset on reuse, or a second flight would start weakened.
  EXPECT_EQ(&again, &c) << "the next cast reuses it, afresh";
  EXPECT_FLOAT_EQ(again.damageMod, 1.0f);
}

TEST_F(Spells_Chakram, HalfOfTheFinalCastsRepeatAFifthOfASecondLaterAndTheRepeatsMayRepeat) {
  std::map<std::string, int>& throws = CountThrows();
  caster->amount = 1;
  constexpr int kCasts = 400;
  for (bool final : {false, true}) {
    throws.clear();
    caster->final = final;
    // A fixed seed makes the draws repeatable. Each run starts from the same state.
    engine::Random::InitState(21);
    for (int i = 0; i < kCasts; ++i) caster->StartCoroutine(caster->Shoot());
    // Repeats come 0.2 s apart, so 12 s is time for dozens in a row, far more than halving 400
    // casts is likely to need.
    InGameSeconds(12.0, 0.05);
    if (!final) {
      EXPECT_EQ(throws["Chakram"], kCasts);
    } else {
      // 1 + 1/2 + 1/4 + ... casts per start.
      EXPECT_NEAR(throws["Chakram"] / double(kCasts), 2.0, 0.2);
    }
  }
}

TEST_F(Spells_Chakram, StormStrikesAndOverloadAndTheElectricianRaiseTheCount) {
  caster->amount = 2;
  NeutralManager::inst->extraAmount = 1;
  // Additions come before doublings: 2 + 1 = 3, then 3 + 2 = 5, then overload makes 10 and the
  // electrician 20. Doubling the base first would give smaller counts.
  EXPECT_EQ(caster->GetAmount(), 3);
  StormTalent::inst->extraStrikes = 2;
  EXPECT_EQ(caster->GetAmount(), 5);
  StormTalent::inst->overload = true;
  EXPECT_EQ(caster->GetAmount(), 10);
  SetBonusRebound::electrician = true;
  EXPECT_EQ(caster->GetAmount(), 20);
}

class Spells_SearingArc : public spell_testing::ReboundTest {
 protected:
  void SetUp() override {
    ReboundTest::SetUp();
    caster = &Take<SearingArcBase>("Searing Arc");
    caster->timer = 1e9f;
    // The sweep is laid out around this direction, so setting it gives each test a known start.
    movement->lastMoveDirection = {0, 1};  // walked up
  }
  // Degrees (0 along +x) of where each live arc is, seen from the player.
  std::vector<float> Bearings() const {
    std::vector<float> out;
    for (SearingArc* a : Live<SearingArc>()) {
      const engine::Vector3 d = a->transform().position() - player->transform().position();
      out.push_back(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
    }
    return out;
  }
  void Clear() {
    for (SearingArc* a : Live<SearingArc>()) engine::DestroyImmediate(&a->gameObject());
  }
  SearingArcBase* caster = nullptr;
};

// An arc starts 65 degrees before the walking direction on a circle that lies one range
// ahead: seen from the player, 12.5 degrees right of up's normal, 0.433 ranges away.
TEST_F(Spells_SearingArc, ArcsStartAtWholeDegreeTurnsAroundTheWalkingDirection) {
  caster->Shoot();
  const float start = Bearings().at(0);
  const SearingArc& one = *Live<SearingArc>()[0];
  const engine::Vector3 d = one.transform().position() - player->transform().position();
  // With the circle's centre at (0, r), the point 65 degrees below the +x direction is (0.423 r,
  // 0.094 r) from the player. Its length is 0.433 r and its bearing 12.5 degrees.
  EXPECT_NEAR(d.magnitude(), 0.433f * one.range, 1e-3f);
  EXPECT_NEAR(start, 12.54f, 0.05f);
  struct Case {
    int amount;
    std::vector<int> degrees;
  };
  // Arc i of n is turned by i * 360 / n, cut to whole degrees after the division: for seven arcs,
  // i = 2 gives 102.86 and so 102, and i = 3 gives 154. Adding up steps of 51 would give 153
  // instead.
  const Case cases[] = {{3, {0, 120, 240}}, {7, {0, 51, 102, 154, 205, 257, 308}}};
  for (const Case& c : cases) {
    Clear();
    caster->amount = c.amount;
    caster->Shoot();
    const std::vector<float> bearings = Bearings();
    ASSERT_EQ(bearings.size(), c.degrees.size()) << c.amount;
    for (size_t i = 0; i < bearings.size(); ++i) {
      // Both sides go through Turn so that they wrap alike, since bearings from atan2 jump at 180
      // degrees. Comparing by index expects the live arcs in the order they were made.
      EXPECT_NEAR(Turn(start, bearings[i]), Turn(0.0f, static_cast<float>(c.degrees[i])), 1e-2f) << c.amount << " #" << i;
    }
  }
}

TEST_F(Spells_SearingArc, StandingStillItSweepsTheWayTheHeroLastWalked) {
  movement->lastMoveDirection = {1, 0};  // walked right, stands now
  // Guards the premise: if the player counted as moving, the test would not show that the stored
  // direction is used.
  ASSERT_TRUE(PlayerStaticData::IsStanding());
  caster->Shoot();
  // Right is up turned by -90 degrees, and the whole layout turns with it.
  EXPECT_NEAR(Bearings().at(0), 12.54f - 90.0f, 0.05f);
}

TEST_F(Spells_SearingArc, TheSweepFollowsThePlayerPassesTwoRangesAheadAndEnds) {
  caster->Shoot();
  engine::Ref<SearingArc> arc = Live<SearingArc>().at(0);
  // Copied now, because the arc is gone by the time the distances are compared.
  const float r = arc->range;
  float farthest = 0.0f;
  engine::Vector3 at;
  int frames = 0;
  while (arc) {
    player->transform().SetPosition(player->transform().position() + engine::Vector3{-0.03f, 0, 0});
    Step(1);
    ++frames;
    // The arc may have been destroyed in this step, so it is checked again before its position is
    // read.
    if (!arc) break;
    const engine::Vector3 d = arc->transform().position() - player->transform().position();
    if (d.magnitude() > farthest) farthest = d.magnitude(), at = d;
  }
  EXPECT_NEAR(farthest, 2 * r, 0.02f);
  EXPECT_NEAR(at.x, 0.0f, 0.2f) << "straight ahead of the moved player";
  // Here the speed is a rate of sweeps: one sweep lasts 1 / speed seconds, whatever the range.
  EXPECT_NEAR(frames * kFrame, 1.0 / caster->GetSpeed(), 2 * kFrame);
}

TEST_F(Spells_SearingArc, AnEnemyItDoesNotKillIsStunnedAndBurnt) {
  caster->Shoot();
  SearingArc& arc = *Live<SearingArc>()[0];
  // Enough health to survive the hit, which the stun and burn need. The second enemy has 1 health
  // and only has to die.
  EnemyStats& tough = Post({0, 3, 0});
  arc.OnTriggerEnter2D(Col(tough));
  EXPECT_TRUE(S(tough).IsStunned());
  EXPECT_TRUE(S(tough).IsBurning());
  EnemyStats& weak = Post({0, -3, 0}, 1.0f);
  arc.OnTriggerEnter2D(Col(weak));
  EXPECT_EQ(kills, 1);
  for (int step : {0, 1, 2}) caster->OnUpgrade(step);
  const SpellStatsData& stats = *caster->spellStatsData;
  // Step 0 lengthens the stun by a factor, while step 2 adds a flat amount to the burn.
  EXPECT_FLOAT_EQ(caster->GetStunDuration(), stats.stunDuration * (1 + stats.upgradeData[0].stunDurationMod));
  EXPECT_EQ(caster->GetBurnAmount(), stats.burnApplied + stats.upgradeData[2].extraBurnApplied);
  caster->OnFinal();
  EXPECT_EQ(caster->GetAmount(), stats.amount + 1);
  // Taken, three steps and the final: five levels for the bender.
  EXPECT_EQ(SetBonusRebound::reboundLevels["Searing Arc"], 5);
}

}  // namespace
