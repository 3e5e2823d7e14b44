/*
 * Exercises two radial casters by setting their fields, casting, and reading what stands on the
 * field afterwards. Each fixture starts its caster after the base SetUp, and the tests place
 * enemies with Standing and call Settle before casting, so that the cast finds them. Outcomes are
 * read from the live patches or fields, from the health each enemy lost, and from its status
 * stacks. Time moves only through the step helpers, so the checks sit at chosen moments between
 * one pulse or tick and the next.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/spells/radial/Hoarfrost.h"
#include "game/spells/radial/HoarfrostBase.h"
#include "game/spells/radial/Smite.h"
#include "game/spells/radial/SmiteBase.h"
#include "RadialFixture.h"

namespace {

class Spells_Hoarfrost : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    caster = Start<HoarfrostBase>("Hoarfrost");
    ASSERT_TRUE(caster);
  }
  HoarfrostBase* caster = nullptr;
};

TEST_F(Spells_Hoarfrost, ACastCoversEachEnemyOnceAndAnEmptyFieldOnlyHearsItsSound) {
  caster->amount = 5;
  std::vector<Ally>& asked = CountAllies();
  caster->timer = 0.0f;
  Step(1);
  EXPECT_TRUE(Live<Hoarfrost>().empty());
  EXPECT_FLOAT_EQ(caster->timer, RadialBase::kRetry);
  ASSERT_FALSE(caster->audioSource.empty());
  EXPECT_TRUE(caster->audioSource[0]->isPlaying()) << "the sound goes with the attempt";
  // Parks the caster's own timer, so the retry cannot slip a second cast in beside the explicit
  // one below; the single entry expected in asked depends on that.
  caster->timer = kHold;

  EnemyStats& a = Standing({-6, 3, 0});
  EnemyStats& b = Standing({6, 3, 0});
  Settle();
  caster->Spawn(false);
  StepSeconds(1.2);
  const std::vector<Hoarfrost*> patches = Live<Hoarfrost>();
  // Amount is 5 but two enemies stand, so the cast ends at two patches. The differing positions
  // rule out both landing on one enemy.
  ASSERT_EQ(patches.size(), 2u);
  EXPECT_NE(patches[0]->transform().position(), patches[1]->transform().position());
  for (const Hoarfrost* p : patches) {
    const engine::Vector3 at = p->transform().position();
    EXPECT_TRUE(at == a.transform().position() || at == b.transform().position());
  }
  // The list has been counting since before the empty attempt, so a size of 1 also means that
  // attempt asked no ally.
  EXPECT_EQ(asked.size(), 1u) << "one ally per cast";
}

TEST_F(Spells_Hoarfrost, APatchPulsesItsCountHittingAndChillingAndAFinalOneGrowsAQuarterAPulse) {
  caster->damage = 5.0f;
  caster->chillAmount = 2;
  caster->attackAmount = 4;
  caster->tickRateMod = 2.0f;  // pulses 0.3 s apart, the first after 0.15
  caster->OnFinal();
  EnemyStats& e = Standing({0, 5, 0});
  Settle();
  caster->amount = 1;
  caster->Spawn(false);
  Hoarfrost& patch = *Live<Hoarfrost>().front();
  // The patch removes itself within this test, so its survival is read through a Ref that turns
  // false, not through the plain reference.
  engine::Ref<Hoarfrost> alive(&patch);
  const float start = patch.size;
  const float scale = patch.transform().localScale().x;
  StepSeconds(0.1);
  EXPECT_EQ(Lost(e), 0.0f);
  StepSeconds(0.1);
  // Dividing by GetDamageTaken strips the enemy's own damage factor and leaves the raw 5 of one
  // pulse.
  EXPECT_NEAR(Lost(e) / e.GetDamageTaken(), 5.0f, 1e-3f) << "the first pulse after half the spacing";
  EXPECT_EQ(Status(e).GetChillStacks(), 2);
  // The steps add up to 1.15 s. Pulses fall at 0.15, 0.45, 0.75 and 1.05 s, so all four have
  // landed (4 x 5 = 20) and the end at 1.2 s is still ahead.
  StepSeconds(0.95);  // the fourth pulse came at 1.05 s; the patch goes at 1.2 s
  EXPECT_NEAR(Lost(e) / e.GetDamageTaken(), 20.0f, 1e-2f);
  ASSERT_TRUE(alive) << "still there between its last pulse and its end";
  // Four pulses at a quarter each add 1.0 to the size; the scale keeps its starting ratio to the
  // size.
  EXPECT_FLOAT_EQ(patch.size, start + 1.0f);
  EXPECT_FLOAT_EQ(patch.transform().localScale().x, scale / start * (start + 1.0f));
  StepSeconds(0.1);
  EXPECT_FALSE(alive) << "four pulses 0.3 s apart: gone after 1.2 s";
}

class Spells_Smite : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    caster = Start<SmiteBase>("Smite");
    ASSERT_TRUE(caster);
  }
  // Degrees of each field's course, in creation order, against the one at the enemy.
  std::vector<float> Courses(engine::Vector3 enemyAt) {
    const float at = std::atan2(enemyAt.y, enemyAt.x) * engine::Mathf::Rad2Deg;
    std::vector<float> out;
    for (Smite* s : Live<Smite>()) {
      float d = std::atan2(s->dir.y, s->dir.x) * engine::Mathf::Rad2Deg - at;
      // The remainder folds the difference into -180 to 180, so a course of 350 degrees against 0
      // reads as -10.
      out.push_back(std::remainder(d, 360.0f));
    }
    return out;
  }
  void Clear() {
    for (Smite* s : Live<Smite>()) s->Destroy();
    // The step follows the destruction so that the next cast is counted from an empty field.
    Step(1);
  }
  SmiteBase* caster = nullptr;
};

TEST_F(Spells_Smite, TheFanSpreadsThirtyDegreesCentredOnTheClosestEnemy) {
  // The enemy is 5 units away, so an aim vector used without normalising would fail the length
  // check of 1 below.
  const engine::Vector3 at{3, 4, 0};
  Standing(at);
  Settle();
  struct Case {
    int amount;
    std::vector<float> courses;
  };
  // Neighbours are 30 degrees apart and the first lies 15 x (amount - 1) below the aim. With the
  // enemy at about 53.1 degrees, three fields go at 23.1, 53.1 and 83.1.
  const Case cases[] = {{1, {0}}, {2, {-15, 15}}, {3, {-30, 0, 30}}};
  for (const Case& c : cases) {
    caster->amount = c.amount;
    caster->Spawn(false);
    const std::vector<float> got = Courses(at);
    ASSERT_EQ(got.size(), c.courses.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.courses[i], 1e-3f) << c.amount << " " << i;
    for (Smite* s : Live<Smite>()) EXPECT_NEAR(s->dir.magnitude(), 1.0f, 1e-5f);
    Clear();
  }

  // The final form fires three whatever the upgrades gave, at three quarters of the damage.
  caster->amount = 6;
  // Read before OnFinal, so the three quarters are measured against the normal form's damage.
  const float damage = caster->GetDamage();
  caster->OnFinal();
  caster->Spawn(false);
  EXPECT_EQ(Live<Smite>().size(), 3u);
  EXPECT_FLOAT_EQ(Live<Smite>().front()->damage, damage * 0.75f);
  Clear();

  // A small cast needs nobody: its fields go every way at the square root of 2 of the speed.
  for (EnemyStats* e : {&Standing({50, 50, 0})}) e->gameObject().SetActive(false);
  caster->Spawn(true);
  ASSERT_EQ(Live<Smite>().size(), 3u) << "the extra amount is not added";
  for (Smite* s : Live<Smite>()) EXPECT_NEAR(s->dir.magnitude(), std::sqrt(2.0f), 1e-5f);
}

TEST_F(Spells_Smite, AFieldTicksBlessingsAndFromFourStacksBurstsForAQuarterWithinOneAndAHalf) {
  caster->damage = 8.0f;
  caster->tickRate = 0.25f;
  caster->timeActive = 10.0f;
  caster->speed = 0.0f;  // it stays over them
  caster->amount = 1;
  EnemyStats& blessed = Standing({2, 0, 0});
  EnemyStats& close = Standing({0, 1, 0});
  EnemyStats& far = Standing({10, 10, 0});  // within no field
  // Four stacks is the least that sets off the burst, so this enemy starts exactly at the
  // threshold if it had none before.
  for (int i = 0; i < 4; ++i) Status(blessed).ApplyBlessing();
  ASSERT_GE(Status(blessed).BlessedStacks(), 4);
  Settle();
  // The field goes at the closest and is then held between the two.
  caster->Spawn(false);
  Smite& field = *Live<Smite>().front();
  // Holding the tick while the field is moved keeps early damage out of the baselines. At (1, 0.5)
  // it is about 1.12 from both near enemies.
  field.timer = kHold;
  field.transform().SetPosition({1, 0.5f, 0});
  Settle();
  const float closeBefore = Lost(close), blessedBefore = Lost(blessed);
  const int closeStacks = Status(close).BlessedStacks();
  // An expired timer makes the very next step the tick, so one step holds one tick and its burst.
  field.timer = 0.0f;
  Step(1);
  // The blessed one is not hit by the tick; its burst hits both, each for a quarter.
  EXPECT_NEAR((Lost(close) - closeBefore) / close.GetDamageTaken(), 8.0f + 2.0f, 1e-3f);
  // A quarter of 8 is 2, and that is all the blessed enemy loses; the close one takes the full 8
  // as well.
  EXPECT_NEAR((Lost(blessed) - blessedBefore) / blessed.GetDamageTaken(), 2.0f, 1e-3f);
  EXPECT_EQ(Lost(far), 0.0f);
  EXPECT_EQ(Status(close).BlessedStacks(), closeStacks + 2) << "a blessing per hit";
}

}  // namespace
