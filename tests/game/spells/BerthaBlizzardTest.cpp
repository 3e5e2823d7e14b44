/*
 * Puts the aura under the player at a chosen level and checks its damage ticks, its changing size
 * and its power mode. Damage ticks run on in-game seconds while size and power mode run on engine
 * seconds, so each test depends on the game speed it sets or leaves. Walking is driven through the
 * movement's steering function. Auras and enemies are destroyed between cases, so that none acts
 * on the next.
 */
#include "engine/scene/Prefab.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellFixture.h"
#include "game/spells/orbital/BerthaBlizzard.h"
#include "game/spells/orbital/OrbitalTemplates.h"

namespace {

using engine::Vector3;

class Spells_BerthaBlizzard : public spell_testing::SpellTest {
 protected:
  // The aura as the hero kit makes it: under the player, then its level.
  BerthaBlizzard& Make(int level) {
    auto& go = engine::Instantiate(engine::Prefabs::Get(OrbitalTemplates::kBerthaBlizzard), &player->transform());
    auto* aura = go.GetComponent<BerthaBlizzard>();
    aura->Init(level);
    return *aura;
  }
  void Walk(bool on) {
    // Captures by value, because the function is kept and called long after Walk has returned.
    movement->steering = [on] { return on ? engine::Vector2{1.0f, 0.0f} : engine::Vector2::zero(); };
  }
};

TEST_F(Spells_BerthaBlizzard, EveryEnemyInsideTakesAFixedFourEachTickWithoutSpellEvents) {
  InGameSettings::speed100 = true;
  int events = 0;
  SpellEventHandler::AddOnHitData(SpellType::Frost, [&](SpellHitData&) { ++events; });
  // Both hooks feed one counter, so a final 0 rules out the event before a hit as well as the one
  // after.
  SpellEventHandler::AddOnHitAfterData(SpellType::Frost, [&](SpellHitData&) { ++events; });
  struct Case {
    int level;
    bool power;
    double interval;
  };
  for (const Case c : {Case{1, false, 1.0}, Case{3, true, 0.5}}) {
    SCOPED_TRACE(c.level);
    BerthaBlizzard& aura = Make(c.level);
    // Full size at level 3 switches power mode on in the next frame, which halves the interval.
    if (c.power) aura.size = 1.0f;
    Step(1);
    EXPECT_EQ(aura.timer, c.power ? 0.5f : 1.0f) << "the first tick comes in the first frame";
    EXPECT_EQ(aura.powerMode, c.power);
    EnemyStats& a = Enemy({1, 0, 0});
    EnemyStats& b = Enemy({0, -1, 0});
    // Steps until the first tick lands, so the times below are measured from a tick. The limit of
    // 80 frames ends the loop if no tick comes.
    for (int i = 0; i < 80 && a.health == 1000.0f; ++i) Step(1);
    for (EnemyStats* e : {&a, &b}) {
      EXPECT_FLOAT_EQ(e->health, 996.0f);
      EXPECT_EQ(e->components->status->GetChillStacks(), 1);
    }
    StepSeconds(c.interval - 0.05);
    EXPECT_FLOAT_EQ(a.health, 996.0f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(a.health, 992.0f);
    EXPECT_FLOAT_EQ(b.health, 992.0f);
    engine::DestroyImmediate(&aura.gameObject());
    engine::DestroyImmediate(&a.gameObject());
    engine::DestroyImmediate(&b.gameObject());
  }
  EXPECT_EQ(events, 0);
}

TEST_F(Spells_BerthaBlizzard, ItsSizeFollowsStandingAndWalkingInEngineTimeWithinItsRange) {
  // At the raised game speed: sizes keep engine seconds, ticks come 1.25 times as often.
  struct Case {
    int level;
    bool walking;
    double seconds;
    float size;
  };
  // The size starts at 0.5 and level 1 keeps it there. Level 2 gains 0.1 a second standing, 0.5 +
  // 2.5 x 0.1 = 0.75, up to 1; walking takes 0.3 a second, 0.5 - 0.15 = 0.35, down to 0.25.
  const Case cases[] = {{1, false, 6.0, 0.5f}, {1, true, 3.0, 0.5f}, {2, false, 2.5, 0.75f},
                        {2, false, 8.0, 1.0f}, {2, true, 0.5, 0.35f}, {2, true, 6.0, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.walking ? " walking " : " standing ") << c.seconds);
    Walk(c.walking);
    BerthaBlizzard& aura = Make(c.level);
    StepSeconds(c.seconds);
    EXPECT_NEAR(aura.size, c.size, 0.01f);
    EXPECT_NEAR(aura.transform().localScale().x, aura.size, 1e-6f);
    EXPECT_FALSE(aura.powerMode);
    engine::DestroyImmediate(&aura.gameObject());
  }
  Walk(false);
  Make(1);
  // The walking cases have moved the player, so the enemy is placed relative to where she is now.
  EnemyStats& e = Enemy(player->transform().position() + Vector3{1, 0, 0});
  // 7.9 x 1.25 = 9.875 in-game seconds.
  StepSeconds(7.9);
  EXPECT_FLOAT_EQ(e.health, 1000.0f - 9 * 4.0f) << "7.9 engine seconds hold 9 whole in-game ones";
}

TEST_F(Spells_BerthaBlizzard, AFullAuraOfLevelThreeRunsItsPowerModeForEightSecondsAndStartsAgainAtHalf) {
  BerthaBlizzard& aura = Make(3);
  // 0.5 + 0.485 = 0.985, just below the size that starts power mode.
  StepSeconds(4.85);
  EXPECT_FALSE(aura.powerMode);
  StepSeconds(0.1);  // 0.5 + 4.95 x 0.1 reaches 0.99
  ASSERT_TRUE(aura.powerMode);
  const float full = aura.size;
  Walk(true);
  // This would be 9.875 in-game seconds, so the eight seconds of power mode are engine time.
  StepSeconds(7.9);
  EXPECT_TRUE(aura.powerMode);
  EXPECT_FLOAT_EQ(aura.size, full) << "the size holds in power mode, walking or not";
  StepSeconds(0.2);
  EXPECT_FALSE(aura.powerMode);
  EXPECT_LT(aura.size, 0.5f) << "back at half size, and shrinking again as she walks";
  // Power mode began at about 4.9 seconds and ended at about 12.9. At 13.05 some 0.15 seconds of
  // shrinking have left about 0.455.
  EXPECT_GT(aura.size, 0.45f);
}

}  // namespace
