/*
 * Follows a meteor from the caster's Spawn through its fall of about two seconds to the impact,
 * and then the crater that keeps burning what stands in it. Impact and crater add fire stacks
 * separately, so the tests step time closely around each. Craters are also made directly from
 * their prefabs, to check their ticks, their fading and the scenery that a final crater clears
 * through the chunk manager.
 */
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/world/WorldData.h"
#include "game/spells/radial/Meteor.h"
#include "game/spells/radial/MeteorBase.h"
#include "game/spells/radial/MeteorCrater.h"
#include "game/spells/radial/RadialTemplates.h"
#include "RadialFixture.h"

namespace {

class Spells_Meteor : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    caster = Start<MeteorBase>("Meteor");
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use caster
    // without checking it.
    ASSERT_TRUE(caster);
  }
  static int Burns(EnemyStats& e) { return Status(e).fireS->fireStacks; }
  // A scenery detail (a tree) at `at`.
  static engine::GameObject& Detail(engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create("Tree");
    go.SetLayer(RunLayers::WorldDetail);
    go.transform().SetPosition(at);
    go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    return go;
  }
  MeteorBase* caster = nullptr;
};

TEST_F(Spells_Meteor, OnlyWhatStandsUnderTheMeteorAtItsImpactIsHitAndSetBurning) {
  caster->burnApplied = 2;
  EnemyStats& target = Standing({0, 6, 0});
  EnemyStats& leaver = Standing({0.5f, 6, 0});
  EnemyStats& arriving = Standing({8, 6, 0});
  Settle();
  caster->Spawn(false);
  Meteor& meteor = *Live<Meteor>().front();
  EXPECT_EQ(meteor.transform().position(), target.transform().position());
  StepSeconds(1.0);
  // The two swap places in mid-fall, which tells a hit decided at the impact from one decided at
  // the spawn.
  leaver.transform().SetPosition({8, -6, 0});
  arriving.transform().SetPosition({0.3f, 6.2f, 0});
  StepSeconds(0.9);
  EXPECT_EQ(Lost(target), 0.0f) << "still falling after 1.9 s";
  // Stops on the very frame of the impact. A fixed wait could run a frame too far, and the
  // crater's first tick would already be mixed into the burn count checked below.
  for (int i = 0; i < 12 && Lost(target) == 0.0f; ++i) Step(1);
  EXPECT_GT(Lost(target), 0.0f);
  EXPECT_GT(Lost(arriving), 0.0f);
  EXPECT_EQ(Lost(leaver), 0.0f);
  EXPECT_EQ(Burns(target), 2 * 3) << "three times the crater's stacks";
  EXPECT_EQ(Burns(leaver), 0);
  Step(1);
  EXPECT_EQ(Burns(target), 2 * 3 + 2) << "then the crater's own at once";
}

TEST_F(Spells_Meteor, ACraterBurnsWhatStandsInItOnceASecondForItsDuration) {
  int applied = 0;
  FireStatus::OnApply += [&](FireStatus&, bool) { ++applied; };
  // Plenty of health, so the burning cannot kill the enemy before the last tick is counted.
  EnemyStats& e = Standing({4, 4, 0}, 1e6f);
  engine::GameObject& go = engine::Instantiate(engine::Prefabs::Get(RadialTemplates::kCrater), {4, 4, 0});
  MeteorCrater& crater = *go.GetComponent<MeteorCrater>();
  engine::Ref<engine::GameObject> alive(&go);
  crater.Init(1.0f, 3.0f, 2, 0);
  Settle();
  EXPECT_EQ(applied, 1) << "the first tick on its first frame";
  EXPECT_EQ(Burns(e), 2);
  StepSeconds(2.5);
  // Ticks fall at about 0, 1 and 2 s, which makes three by now; the one at 3 s is the fourth and
  // last. The fade then ends at about 4 s, between the two final checks.
  EXPECT_EQ(applied, 3);
  StepSeconds(1.4);  // 3 s burning, then a second of fading without ticks
  EXPECT_EQ(applied, 4);
  EXPECT_TRUE(alive);
  StepSeconds(0.2);
  EXPECT_FALSE(alive) << "a normal crater goes after its fade";
}

TEST_F(Spells_Meteor, FinalCratersStayAndClearTheSceneryAgainAfterEveryMoveOfTheGround) {
  auto* world = engine::Resources::Load<WorldData>("WorldData/Plains");
  ASSERT_TRUE(world);
  // The manager exists before the crater is made, and the crater is later expected in its
  // allCraters list.
  auto& chunks = engine::GameObject::Create("ChunkManager").AddComponent<ChunkManager>();
  chunks.Initialize(world->biomeData.get(), 0);
  engine::Ref<engine::GameObject> inside(&Detail({2, 0, 0}));
  engine::Ref<engine::GameObject> outside(&Detail({12, 0, 0}));
  Settle();

  engine::GameObject& go = engine::Instantiate(engine::Prefabs::Get(RadialTemplates::kCraterFinal), {0, 0, 0});
  MeteorCrater& crater = *go.GetComponent<MeteorCrater>();
  engine::Ref<MeteorCrater> alive(&crater);
  crater.Init(4.0f, 0.5f, 1, 0);  // a scale of 1: it clears within 10
  Step(1);
  EXPECT_FALSE(inside);
  EXPECT_TRUE(outside);
  ASSERT_EQ(chunks.allCraters.size(), 1u);

  // Well past the 0.5 s of burning and the one second of fading after which a normal crater would
  // be gone.
  StepSeconds(3.0);
  ASSERT_TRUE(alive) << "a final crater stays";
  EXPECT_TRUE(crater.inActive);
  EXPECT_FALSE(crater.col->enabled()) << "and burns no more";
  EXPECT_GT(crater.sr->color().a, 0.0f) << "its image stays";

  // What the ground brings back near it goes again once the window moves: the scenery moves
  // with its chunks in the same frame.
  engine::Ref<engine::GameObject> regrown(&Detail({30, 30, 0}));
  Settle();
  EXPECT_TRUE(regrown);
  player->transform().SetPosition({24 + 3, 0, 0});
  // Moved by hand to about 3.2 from the crater, inside its clearing distance of 10, as if a chunk
  // had carried it there. It has to be in place before the ground moves, since that move is what
  // sets off the new clearing.
  regrown->transform().SetPosition({-3, 1, 0});
  chunks.MoveTowardsPlayer();
  Step(1);
  EXPECT_FALSE(regrown);
  EXPECT_TRUE(outside);
}

TEST_F(Spells_Meteor, TheFinalDropsThreeTimesLargerStrongerMeteorsAThirdAsOftenAndFlashesEveryImpact) {
  const float damage = caster->GetDamage(), size = caster->GetSize(), interval = caster->GetAttackSpeed();
  caster->OnFinal();
  EXPECT_FLOAT_EQ(caster->GetDamage(), damage * 3.0f);
  EXPECT_FLOAT_EQ(caster->GetSize(), size * 3.0f);
  // GetAttackSpeed returns the time between casts, so dividing by 0.33 lengthens it: 3 s would
  // become about 9.1 s.
  EXPECT_FLOAT_EQ(caster->GetAttackSpeed(), interval / 0.33f);

  auto& canvas = engine::GameObject::Create("Canvas");
  BossHealthbar::Build(canvas.transform(), nullptr);
  engine::Image* flash = BossHealthbar::FlashBang();
  ASSERT_TRUE(flash);
  Standing({0, 6, 0});
  Settle();
  caster->Spawn(false);
  StepSeconds(2.05);
  // The meteor goes half a second after its impact: keep its colour.
  const engine::Color flashColor = Live<Meteor>().front()->flashBangColor;
  EXPECT_FLOAT_EQ(flash->color.r, flashColor.r);
  EXPECT_GT(flash->color.a, 0.5f);
  StepSeconds(1.0);
  const float fading = flash->color.a;
  EXPECT_LT(fading, flashColor.a);
  caster->Spawn(false);  // the next impact flashes afresh
  StepSeconds(2.05);
  // The first flash would have faded out by now, so a higher alpha can only come from the second
  // impact.
  EXPECT_GT(flash->color.a, fading);
  StepSeconds(2.0);
  EXPECT_NEAR(flash->color.a, 0.0f, 1e-3f) << "gone two in-game seconds after";
}

TEST_F(Spells_Meteor, UpgradesStretchTheCraterAddBurnsAndShortenTheIntervalFromAFactorOfOne) {
  // A copy, so that the changed upgrade values do not reach the loaded asset that other tests
  // share.
  SpellStatsData stats = *caster->spellStatsData;
  stats.upgradeData[0].extraTimeActive = 2;
  stats.upgradeData[1].extraBurnApplied = 1;
  stats.upgradeData[2].attackSpeedMod = 0.2f;
  caster->spellStatsData = &stats;
  const float interval = caster->GetAttackSpeed();
  const float duration = caster->GetPatchFireDuration();
  const int burns = caster->GetBurnAmount();
  caster->OnUpgrade(0);
  caster->OnUpgrade(1);
  caster->OnUpgrade(2);
  EXPECT_FLOAT_EQ(caster->GetPatchFireDuration(), duration + 2.0f);
  EXPECT_EQ(caster->GetBurnAmount(), burns + 1);
  // The modifier is taken off a factor of one, 1 - 0.2 = 0.8, so an interval of 2 s would become
  // 1.6 s.
  EXPECT_FLOAT_EQ(caster->GetAttackSpeed(), interval * 0.8f);
  // The copy dies with this scope, so the caster must not keep pointing at it into the teardown.
  caster->spellStatsData = nullptr;
}

}  // namespace
