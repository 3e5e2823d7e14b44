/*
 * Steps a closing border and a growing explosion frame by frame and compares sizes, positions and
 * removals with values worked out by hand. Both fixtures build their objects from the boss
 * templates and turn in-game seconds into whole frames, so several bounds allow for one frame of
 * movement or growth. The border tests set its fields right after creation, while the blast tests
 * place enemies, a bush and a boss at chosen distances and check which of them the radius takes.
 * Callbacks and object references report the removals.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/BossBorde.h"
#include "game/enemies/bosses/BossTemplates.h"
#include "game/enemies/bosses/FinalBossExplosion.h"

namespace {

using boss_testing::BossTest;

// --- border -------------------------------------------------------------------------------

class Enemies_BossBorder : public BossTest {
 protected:
  BossBorde& Border(float sizeMod, float minSize, float speed, engine::Vector3 at = {}) {
    auto& go = engine::Instantiate(engine::Prefabs::Get(BossTemplates::kBorder), at);
    BossBorde& b = *go.GetComponent<BossBorde>();
    b.sizeMod = sizeMod;
    b.minSize = minSize;
    b.speed = speed;
    return b;
  }
  // Frames of 1/48 in-game second (1/60 s at the game-speed factor 1.25).
  void InGameSeconds(float s) { Step(static_cast<int>(s * 48.0f + 0.5f)); }
};

TEST_F(Enemies_BossBorder, ClosesInWaitsForTheEnrageThenClosesToBelowTen) {
  BossBorde& border = Border(1.0f, 50.0f, 45.0f);
  EXPECT_FLOAT_EQ(border.CurrentSize(), 160.0f);
  const float perFrame = 160.0f / 48.0f;

  InGameSeconds(0.6f);
  EXPECT_GT(border.CurrentSize(), 50.0f) << "160 units a second: 50 comes after about 0.69 s";
  // This makes 36 frames in all. At about 3.33 units a frame the side would be down to 40 by now,
  // so the lower bound below shows that it halted on the first frame at or under 50.
  InGameSeconds(0.15f);
  EXPECT_LE(border.CurrentSize(), 50.0f);
  EXPECT_GT(border.CurrentSize(), 50.0f - perFrame);
  const float held = border.CurrentSize();

  // The timer's present reading is subtracted so that the wait ends near 149 however many frames
  // have run already. The two seconds after it then have to contain the enrage.
  InGameSeconds(149.0f - border.enrageTimer);
  EXPECT_FLOAT_EQ(border.CurrentSize(), held) << "it waits at its smallest size before the enrage";
  InGameSeconds(2.0f);
  EXPECT_LT(border.CurrentSize(), 10.0f);
  EXPECT_GT(border.CurrentSize(), 10.0f - perFrame) << "it stops at the first frame below 10";
  const float last = border.CurrentSize();
  InGameSeconds(1.0f);
  EXPECT_FLOAT_EQ(border.CurrentSize(), last);
}

TEST_F(Enemies_BossBorder, LaysItsWallsOutForItsSide) {
  BossBorde& border = Border(0.25f, 0.0f, 1.0f);
  Step(1);
  const float s = border.CurrentSize();
  // Left, top, right, bottom, each half a side from the centre. The side is read after the step,
  // so the walls are compared with the size of that same frame.
  const engine::Vector3 expected[4] = {{-s / 2, 0, 0}, {0, s / 2, 0}, {s / 2, 0, 0}, {0, -s / 2, 0}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("wall " + std::to_string(i));
    EXPECT_NEAR(border.borders[i]->localPosition().x, expected[i].x, 1e-4f);
    EXPECT_NEAR(border.borders[i]->localPosition().y, expected[i].y, 1e-4f);
    // The collider is two units longer than the side, while the sprite matches it exactly.
    EXPECT_NEAR(border.colliders[i]->size().y, s + 2.0f, 1e-4f);
    EXPECT_NEAR(border.srs[i]->size().y, s, 1e-4f);
    EXPECT_NEAR(border.corners[i]->localPosition().y, -s / 2, 1e-4f);
  }
}

TEST_F(Enemies_BossBorder, KeepsTheHeroInButLetsEnemiesThrough) {
  // A side of 10 puts the walls 5 units from the centre, the limit both final checks use.
  Border(10.0f / 160.0f, 0.0f, 0.0f);
  auto body = [](const char* name, int layer) -> engine::Rigidbody2D& {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(layer);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    return go.AddComponent<engine::Rigidbody2D>();
  };
  engine::Rigidbody2D& hero = body("Hero", RunLayers::Player);
  engine::Rigidbody2D& enemy = body("Walker", RunLayers::Enemy);
  // Two units up, the circles of radius 0.4 cannot touch, so neither body pushes the other.
  enemy.transform().SetPosition({0, 2, 0});
  // Velocity is set again each frame because contact with a wall can take it away. A free body
  // would cover at least 18 units in 90 frames.
  for (int frame = 0; frame < 90; ++frame) {
    hero.SetVelocity({12.0f, 0.0f});
    enemy.SetVelocity({12.0f, 0.0f});
    Step(1);
  }
  EXPECT_LT(hero.transform().position().x, 5.0f);
  EXPECT_GT(enemy.transform().position().x, 5.0f);
}

// --- final blast --------------------------------------------------------------------------

class Enemies_FinalBlast : public BossTest {
 protected:
  struct Target {
    engine::Ref<EnemyStats> stats;
    bool removed = false;
  };

  // Kinds and targets sit behind unique_ptr, so growing the vectors moves only the pointers. The
  // callback's reference to `t` and the references handed to the tests depend on that.
  Target& Enemy(DeletionType type, engine::Vector3 at) {
    kinds_.push_back(std::make_unique<EnemyStatsData>());
    EnemyStatsData& kind = *kinds_.back();
    kind.enemyTemplate.sprite = "Enemies/Plains/Grunt_Run_0";
    kind.deletionType = type;
    targets_.push_back(std::make_unique<Target>());
    Target& t = *targets_.back();
    auto& go = engine::Instantiate(kind.Template(), at);
    EnemyStats& stats = *go.GetComponent<EnemyStats>();
    stats.OnSetActive([&t](const EnemyStatsData&, EnemyStats&, bool removed) { t.removed = removed; });
    t.stats = &stats;
    return t;
  }
  FinalBossExplosion& Blast() {
    return *engine::Instantiate(engine::Prefabs::Get(BossTemplates::kExplosion), engine::Vector3{})
                .GetComponent<FinalBossExplosion>();
  }
  void InGameSeconds(float s) { Step(static_cast<int>(s * 48.0f + 0.5f)); }

  std::vector<std::unique_ptr<EnemyStatsData>> kinds_;
  std::vector<std::unique_ptr<Target>> targets_;
};

TEST_F(Enemies_FinalBlast, GrowsForFiveSecondsClearingWhatItsKindAllows) {
  // NothingButFlame is removed and EverythingButFlame stays, so the blast has to count as flame.
  struct Case {
    DeletionType type;
    bool removed;
  } cases[] = {{DeletionType::Everything, true},
               {DeletionType::NothingButFlame, true},
               {DeletionType::EverythingButFlame, false},
               {DeletionType::Nothing, false}};
  std::vector<Target*> targets;
  float angle = 0.0f;
  for (const Case& c : cases) {
    // All stand 20 units out, 1.5 radians apart, so the radius reaches them together after about
    // 1.9 s.
    targets.push_back(&Enemy(c.type, {20.0f * std::cos(angle), 20.0f * std::sin(angle), 0}));
    angle += 1.5f;
  }
  auto& detail = engine::GameObject::Create("Bush");
  detail.SetTag(std::string(RunLayers::WorldDetailTag));
  detail.SetLayer(RunLayers::WorldDetail);
  detail.transform().SetPosition({0, -30, 0});
  detail.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
  engine::Ref<engine::GameObject> bush(&detail);
  engine::Ref<BossStats> boss(&Spawn(Kind(), 3, {0, 10, 0}));

  engine::Ref<FinalBossExplosion> blast(&Blast());
  InGameSeconds(1.0f);
  const float perFrame = 51.99f / 5.0f / 48.0f;
  // 0.01 + 10.398 gives about 10.41, with one frame's growth of about 0.22 as tolerance.
  EXPECT_NEAR(blast->col->radius(), 0.01f + 51.99f / 5.0f, perFrame + 1e-3f) << "linear growth to 52 over 5 s";
  for (Target* t : targets) EXPECT_FALSE(t->removed) << "not reached yet at 20 units";
  // At 4.5 s the radius is about 46.8, beyond the boss at 10, the enemies at 20 and the bush at
  // 30.
  InGameSeconds(3.5f);
  for (size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(targets[i]->removed, cases[i].removed) << "case " << i;
  }
  EXPECT_FALSE(bush) << "scenery details are destroyed";
  EXPECT_TRUE(boss) << "a boss has no death callback to remove it";
  EXPECT_TRUE(blast);
  InGameSeconds(0.6f);
  EXPECT_FALSE(blast) << "gone after 5 in-game seconds";
}

TEST_F(Enemies_FinalBlast, DoesNotGrowWhileThePauseHolds) {
  engine::Ref<FinalBossExplosion> blast(&Blast());
  InGameSeconds(1.0f);
  TimeScaleManager::SetTimeScale(0.0f, "Pause");
  Step(1);  // the step already counted still shows
  const float radius = blast->col->radius();
  // Ten seconds is far more than the blast has left to live, so its survival shows that its
  // lifetime stops along with its growth.
  StepSeconds(10);
  EXPECT_FLOAT_EQ(blast->col->radius(), radius);
  TimeScaleManager::SetTimeScale(1.0f, "Pause");
  InGameSeconds(1.0f);
  EXPECT_GT(blast->col->radius(), radius);
  ASSERT_TRUE(blast) << "the pause lengthens its life";
}

}  // namespace
