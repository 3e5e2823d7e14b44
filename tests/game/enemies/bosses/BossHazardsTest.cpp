#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossPatternFixture.h"
#include "engine/time/Time.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"

namespace {

using boss_testing::BossPatternTest;

class Enemies_BossHazards : public BossPatternTest {
 protected:
  MeteorBossMeteor& Meteor(engine::Vector3 at, float damage = 5.0f) {
    auto& m = *engine::Instantiate(engine::Prefabs::Get(BossHazards::kMeteor), at).GetComponent<MeteorBossMeteor>();
    m.damage = damage;
    return m;
  }
  MimiMarker& Marker(engine::Vector3 at, float turn, float waitTime = -1.0f) {
    auto& m = *engine::Instantiate(engine::Prefabs::Get(BossHazards::kSpearMarker), at, turn).GetComponent<MimiMarker>();
    m.damage = 3.0f;
    if (waitTime >= 0.0f) m.waitTime = waitTime;
    return m;
  }
  static float Alpha(const engine::Ref<engine::SpriteRenderer>& sr) { return sr->color().a; }
};

// Three in-game seconds of fall, then one blast for its damage; gone a second later.
TEST_F(Enemies_BossHazards, AMeteorFallsThreeSecondsThenBlastsOnce) {
  MeteorBossMeteor& m = Meteor({1.5f, 0, 0});
  engine::Ref<MeteorBossMeteor> meteor(&m);
  Play(2.9);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(m.shadowObj->activeSelf());
  Play(0.2);
  EXPECT_EQ(hits, 1) << "within 2.8 of the patch";
  EXPECT_NEAR(Taken(), 5.0f, 1e-4f);
  EXPECT_FALSE(m.meteorObj->activeSelf());
  EXPECT_TRUE(m.explosion->activeSelf());
  Play(1.1);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(meteor) << "a meteor of a boss lives once";
}

TEST_F(Enemies_BossHazards, AMeteorJustOutsideItsBlastMisses) {
  // The blast meets whatever of the player overlaps its circle.
  Meteor({2.8f + 0.5f, 0, 0});
  Play(3.1);
  EXPECT_EQ(hits, 0);
}

// The shadow ramps from clear and the ring from 55/255; the rock is seen within 4 units
// above or below the impact and fades out by 14.
TEST_F(Enemies_BossHazards, AMeteorShowsItsFallToAPlayerNearItsRow) {
  struct Case {
    float playerY;
    float rockAlpha;
  } cases[] = {{0.0f, 1.0f}, {3.9f, 1.0f}, {-9.0f, 0.5f}, {14.0f, 0.0f}, {20.0f, 0.0f}};
  for (const Case& c : cases) {
    PlacePlayer({30.0f, c.playerY, 0.0f});
    MeteorBossMeteor& m = Meteor({0, 0, 0});
    Step(1);
    EXPECT_NEAR(Alpha(m.meteorSr), c.rockAlpha, 1.0f / 255.0f) << c.playerY;
    EXPECT_LT(Alpha(m.sr), 0.05f);
    EXPECT_NEAR(Alpha(m.dangerSr), 55.0f / 255.0f, 2.0f / 255.0f);
    engine::DestroyImmediate(&m.gameObject());
  }
}

TEST_F(Enemies_BossHazards, APausedMeteorHoldsAndFallsOnAFrameAfterThePause) {
  MeteorBossMeteor& m = Meteor({0, 0, 0});
  Play(1.0);
  engine::Time::SetTimeScale(0.0f);
  Step(1);  // shows the step it had counted before the pause
  const float y = m.meteor->localPosition().y;
  Step(30);
  EXPECT_FLOAT_EQ(m.meteor->localPosition().y, y);
  engine::Time::SetTimeScale(1.0f);
  Step(1);
  EXPECT_FLOAT_EQ(m.meteor->localPosition().y, y) << "the frame the pause ends";
  Step(2);
  EXPECT_LT(m.meteor->localPosition().y, y);
}

// A pooled meteor goes back through its callback and falls anew when enabled again.
TEST_F(Enemies_BossHazards, APooledMeteorReturnsThroughItsCallbackAndRestarts) {
  MeteorBossMeteor& m = Meteor({0, 0, 0});
  int returned = 0;
  m.destroyAction = [&returned](MeteorBossMeteor& self) {
    ++returned;
    self.gameObject().SetActive(false);
  };
  Play(4.1);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(hits, 1);
  m.gameObject().SetActive(true);
  EXPECT_TRUE(m.shadowObj->activeSelf());
  EXPECT_FALSE(m.explosion->activeSelf());
  Play(3.1);
  EXPECT_EQ(hits, 2);
}

// The marker brightens from 0.2 toward 0.6, throws a quarter second before its wait ends
// (at once below a quarter second) and fades out in half a second.
TEST_F(Enemies_BossHazards, ASpearMarkerThrowsAQuarterSecondBeforeItsWaitEnds) {
  struct Case {
    float waitTime;  // < 0: the template's 1.75
    double throwsAt;
  } cases[] = {{-1.0f, 1.5}, {2.5f, 2.25}, {0.1f, 0.0}};
  for (const Case& c : cases) {
    MimiMarker& m = Marker({0, 40, 0}, 0.0f, c.waitTime);
    engine::Ref<MimiMarker> marker(&m);
    EXPECT_NEAR(Alpha(m.sr), 0.2f, 1e-4f);
    if (c.throwsAt > 0.0) {
      Play(c.throwsAt - 0.05);
      EXPECT_EQ(Count<EnemyArrow>(), 0u) << c.waitTime;
    }
    Play(0.1);
    EXPECT_EQ(Count<EnemyArrow>(), 1u) << c.waitTime;
    // After the spear 0.4 engine seconds (0.5 in-game) pass before it brightens on.
    const double wait = c.waitTime < 0.0f ? 1.75 : c.waitTime;
    Play(wait + 0.45 - (c.throwsAt + 0.05));
    EXPECT_NEAR(Alpha(m.sr), 0.6f, 0.05f) << c.waitTime;
    Play(0.6);
    EXPECT_FALSE(marker) << c.waitTime;
    for (EnemyArrow* a : Roots<EnemyArrow>()) engine::DestroyImmediate(&a->gameObject());
  }
}

// The spear starts at the line's far end and flies along it at 60 units a second, through
// the spot the marker was placed on.
TEST_F(Enemies_BossHazards, TheSpearFliesAlongItsLineAtSixty) {
  Marker({0, 0, 0}, 90.0f, 0.1f);  // the line stands upright, its spear comes down
  Step(1);
  std::vector<EnemyArrow*> spears = Roots<EnemyArrow>();
  ASSERT_EQ(spears.size(), 1u);
  EXPECT_FLOAT_EQ(spears[0]->speed, MimiMarker::kSpearSpeed);
  const engine::Vector3 at = spears[0]->transform().position();
  EXPECT_NEAR(at.x, 0.0f, 1e-3f);
  EXPECT_GT(at.y, 10.0f) << "from the far end";
  EXPECT_NEAR(spears[0]->transform().up().y, -1.0f, 1e-3f);
  Play(0.5);
  EXPECT_EQ(hits, 1) << "it crossed the player at the line's middle";
}

// Three spears in a row, 0.4 s of engine time apart.
TEST_F(Enemies_BossHazards, AMarkerWithThreeSpearsThrowsThemInARow) {
  int thrown = 0;
  const engine::Prefab& spear = engine::Prefabs::Get(BossHazards::kSpear);
  MimiMarker& m = Marker({0, 40, 0}, 0.0f, 1.0f);
  m.arrow = {"Counted spear", [&thrown, &spear](engine::GameObject& go) {
               ++thrown;
               spear.build(go);
             }};
  m.amount = 3;
  // 0.4 engine seconds are 0.5 in-game seconds at the game speed of 1.25.
  struct Case {
    double after;
    int spears;
  } cases[] = {{0.7, 0}, {0.1, 1}, {0.35, 1}, {0.2, 2}, {0.5, 3}, {1.0, 3}};
  for (const Case& c : cases) {
    Play(c.after);
    EXPECT_EQ(thrown, c.spears) << c.after;
  }
}

}  // namespace
