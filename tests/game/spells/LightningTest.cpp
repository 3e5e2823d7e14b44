/*
 * Exercises the short-lived link between two transforms, the ring of turning bolts and the
 * flickering line renderer. Helpers instantiate a prefab and call Init on its component; the tests
 * then advance frames with Step or StepSeconds and read what the objects have become. Where an
 * object is expected to remove itself, the test holds an engine::Ref, which turns false once the
 * object is gone.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "game/spells/summon/Coalesce.h"
#include "game/spells/summon/Ionazation.h"
#include "game/spells/summon/LightningAnimator.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_Lightning : public summon_testing::SummonTest {
 protected:
  Coalesce& Link(engine::Transform& a, engine::Transform& b) {
    auto& link = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kLightningLink), {}).GetComponent<Coalesce>();
    link.Init(a, b);
    return link;
  }
  Ionazation& Ring(engine::Vector3 at, int bolts, float radius) {
    auto& ring = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kIonRing), at).GetComponent<Ionazation>();
    ring.Init(bolts, radius);
    return ring;
  }
  // Each bolt's angle round the ring in degrees [0, 360), in the ring's order.
  static std::vector<float> Angles(const Ionazation& ring) {
    std::vector<float> out;
    const engine::Vector3 c = ring.transform().position();
    for (const auto& b : ring.bolts) {
      const engine::Vector3 d = b->transform().position() - c;
      EXPECT_NEAR(d.magnitude(), ring.radius, 1e-3f);
      // atan2 gives -180 to 180, so a full turn is added and the remainder taken: -90 becomes 270,
      // while 90 becomes 450 and then 90 again.
      out.push_back(std::fmod(std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + 360.0f, 360.0f));
    }
    return out;
  }
  // Degrees from a forward to b, across the wrap as well: from 350 to 20 is 20 - 350 + 360 = 30.
  static float Apart(float a, float b) { return std::fmod(b - a + 360.0f, 360.0f); }
};

TEST_F(Spells_Lightning, ALinkFadesOverHalfASecondAndGoesAtOnceWithItsUnit) {
  auto& unit = engine::GameObject::Create("Unit");
  unit.transform().SetPosition({4, 1, 0});
  engine::Ref<Coalesce> link(&Link(player->transform(), unit.transform()));
  Step(1);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->lr->GetPosition(0), (engine::Vector3{0, 0.5f, 0}));
  EXPECT_EQ(link->lr->GetPosition(1), (engine::Vector3{4, 1.5f, 0}));
  StepSeconds(0.3);
  ASSERT_TRUE(link);
  // The link's age is the first Step plus 0.3 s, and doubling it gives the share of the
  // half-second life used up. An age of exactly 0.3 s would leave an alpha of 1 - 0.36 = 0.64.
  const float t = 2.0f * static_cast<float>(0.3 + kFrame);
  EXPECT_NEAR(link->lr->colorGradient.Evaluate(1).a, 1.0f - t * t, 0.06f) << "quadratic";
  StepSeconds(0.25);
  EXPECT_FALSE(link) << "gone after half a second";

  engine::Ref<Coalesce> second(&Link(player->transform(), unit.transform()));
  Step(1);
  // This link is only a frame old, so age cannot be what removes it.
  engine::DestroyImmediate(&unit);
  Step(1);
  EXPECT_FALSE(second) << "its unit died";
}

TEST_F(Spells_Lightning, ALinkStrikesEachEnemyThatCrossesItOnce) {
  auto& unit = engine::GameObject::Create("Unit");
  unit.transform().SetPosition({6, 0, 0});
  EnemyStats& crossed = StillEnemy({3, 0.5f, 0});
  EnemyStats& beside = StillEnemy({3, 3, 0});
  Link(player->transform(), unit.transform());
  // Spans many frames but ends within the link's half second: a link that struck on each frame of
  // contact would cost the enemy several times kDamage.
  StepSeconds(0.4);
  EXPECT_NEAR(1000.0f - crossed.health, Coalesce::kDamage * crossed.GetDamageTaken(), 1e-3f);
  EXPECT_FLOAT_EQ(beside.health, 1000.0f);
}

TEST_F(Spells_Lightning, BoltsSpreadEvenlyTurnTogetherAndRespreadWhenOneIsSpent) {
  Ionazation& ring = Ring({5, 5, 0}, 4, 1.5f);
  ASSERT_EQ(ring.bolts.size(), 4u);
  // A stopped clock keeps the ring from turning, which leaves the bare spacing of 360 / 4 = 90
  // degrees to read.
  engine::Time::SetTimeScale(0.0f);
  Step(1);
  std::vector<float> a = Angles(ring);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(a[i], 90.0f * static_cast<float>(i), 1e-2f) << "paused: the base angles";

  engine::Time::SetTimeScale(1.0f);
  Step(10);
  a = Angles(ring);
  EXPECT_GT(Apart(0.0f, a[0]), 1.0f) << "turning";
  for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(Apart(a[i - 1], a[i]), 90.0f, 1e-2f);

  // A bolt whose strikes run out goes; the others spread over the circle again at once.
  IonazationBolt& spent = *ring.bolts[1];
  // Far from the ring, so no real overlap adds a strike to the direct call below.
  EnemyStats& e = StillEnemy({40, 40, 0});
  spent.numberOfStrikes = 1;
  spent.OnTriggerEnter2D(e.GetComponent<engine::Collider2D>());
  EXPECT_TRUE(spent.dead);
  ASSERT_EQ(ring.bolts.size(), 3u);
  Step(1);
  a = Angles(ring);
  for (size_t i = 1; i < 3; ++i) EXPECT_NEAR(Apart(a[i - 1], a[i]), 120.0f, 1e-2f);
}

TEST_F(Spells_Lightning, ABoltStrikesItsCountThenVanishes) {
  Ionazation& ring = Ring({0, -6, 0}, 1, 1.0f);
  engine::Ref<IonazationBolt> bolt = ring.bolts.front();
  ASSERT_EQ(bolt->numberOfStrikes, 3);
  // Enough health to outlast three strikes. Near 1e5 a float can only move in steps of about
  // 0.008, so the check on the loss needs a tolerance as wide as 1e-2.
  EnemyStats& e = StillEnemy({40, 40, 0}, 1e5f);
  auto* body = e.GetComponent<engine::Collider2D>();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(bolt);
    bolt->OnTriggerEnter2D(body);
  }
  EXPECT_NEAR(1e5f - e.health, 3.0f * Ionazation::kDamage * e.GetDamageTaken(), 1e-2f);
  Step(1);
  EXPECT_FALSE(bolt);
  EXPECT_TRUE(ring.bolts.empty());
}

TEST_F(Spells_Lightning, LightningLinesFlickerAtSixFramesASecondFromDifferentStarts) {
  engine::Random::InitState(4);
  std::set<int> starts;
  std::vector<LightningAnimator*> lines;
  const engine::Prefab line{"Line", [](engine::GameObject& go) {
                              go.AddComponent<engine::LineRenderer>();
                              go.AddComponent<LightningAnimator>().textures = {"Spells/Lightning_0", "Spells/Lightning_1",
                                                                               "Spells/Lightning_2"};
                            }};
  for (int i = 0; i < 12; ++i) {
    lines.push_back(engine::Instantiate(line, {}).GetComponent<LightningAnimator>());
    starts.insert(lines.back()->animationStep);
  }
  EXPECT_GT(starts.size(), 3u) << "lines made together show different frames";
  LightningAnimator& l = *lines.front();
  const int first = l.animationStep;
  // More than three different starts with three textures means the step is a running count and not
  // a texture index, hence the remainder: step 7 would show texture 7 % 3 = 1.
  EXPECT_EQ(l.lr->texture, l.textures[static_cast<size_t>(first) % l.textures.size()]);
  StepSeconds(1.0);
  EXPECT_NEAR(l.animationStep - first, 6, 1);
  EXPECT_EQ(l.lr->texture, l.textures[static_cast<size_t>(l.animationStep) % l.textures.size()]);
}

}  // namespace
