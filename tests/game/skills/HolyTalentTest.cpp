/*
 * Spawns blessed souls, passes them the player's collider and checks what follows for health,
 * shield, damage and nearby enemies. Control runs from the soul's trigger handler into the one
 * HolyTalent instance, whose picks decide the extra effects, and from there to the player's health
 * and modifiers. Time moves when a test steps it, so the tests lay touches and checks on a
 * timeline and compare values read before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/talents/HolyTalent.h"

#include "../enemies/StatusFixture.h"

namespace {

using Kind = ModManager::ModType;

// `holy` is a raw pointer to the singleton's component, so a test that destroys that component has
// to point it at the new one.
class Skills_HolyTalent : public status_testing::StatusTest {
 protected:
  void SetUp() override {
    StatusTest::SetUp();
    holy = HolyTalent::inst.get();
    ASSERT_TRUE(holy);
    health->health = 1.0f;  // room for every heal
  }
  // The souls in the scene now.
  static std::vector<BlessedSoul*> Souls() {
    std::vector<BlessedSoul*> out;
    // Looks at active root objects alone, so a soul under a parent or switched off is not counted.
    // A touched soul is still listed until a step carries out its destruction.
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      if (auto* s = go->GetComponent<BlessedSoul>(); s && go->activeSelf()) out.push_back(s);
    }
    return out;
  }
  // A soul at `at`, touched by the player at once.
  BlessedSoul& Touch(engine::Vector3 at = {0, 500, 0}) {
    HolyTalent::SpawnBlessedSoul(at);
    // Taking the last root relies on new objects joining the end of the scene's list; souls
    // touched a moment ago may still stand before it.
    BlessedSoul* soul = Souls().back();
    soul->OnTriggerEnter2D(PlayerStaticData::inst->col.get());
    return *soul;
  }
  static float Player(Kind kind) { return PlayerStaticData::ModManager()->GetMod(kind); }

  HolyTalent* holy = nullptr;
};

TEST_F(Skills_HolyTalent, ASoulHealsFiveTimesASecondApartFromItsFirstTick) {
  struct Case {
    const char* pick;
    double first;
    bool crit;
  };
  // 0.975 is 0.65 x 1.5: Atonement delays the first tick, while the gaps after it stay one second.
  const Case cases[] = {{"", 0.65, false}, {"Atonement", 0.975, false}, {"", 0.65, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pick) + (c.crit ? " crit" : ""));
    engine::GameObject& folder = holy->gameObject();
    // A fresh component keeps Atonement out of the third case. The folder reference is taken first
    // because `holy` dangles after this line.
    engine::DestroyImmediate(holy);
    holy = &folder.AddComponent<HolyTalent>();
    if (*c.pick) holy->OnPick(c.pick);
    // Lysander's companion: every tick critical.
    HolyTalent::BlessedSoulCanCrit = c.crit;
    // 2.0 and -1.0 lie outside the range of a chance, which takes luck out of the roll both ways.
    NeutralManager::inst->baseCritChance = c.crit ? 2.0f : -1.0f;
    std::vector<double> at;
    std::vector<int> left;
    std::vector<float> healed;
    double now = 0.0;
    // The handler refers to locals of this pass while the event is static, so it has to be cleared
    // before the pass ends; otherwise the next case's ticks would write to dead vectors.
    HolyTalent::OnBlessedSoulHeal += [&](int ticksLeft) {
      at.push_back(now);
      left.push_back(ticksLeft);
    };
    health->health = 1.0f;
    Touch();
    EXPECT_EQ(holy->blessedSoulStacks, 5);
    float before = health->health;
    // Six seconds leave room to catch a sixth tick, which would fall at 5.65 s or, with Atonement,
    // at 5.975 s.
    while (now < 6.0) {
      // `now` moves after the step, so a tick is stamped with the start of its step. The tolerance
      // of 0.011 covers two steps.
      Step(1, 0.005);
      now += 0.005;
      if (health->health != before) healed.push_back(health->health - before);
      before = health->health;
    }
    ASSERT_EQ(at.size(), 5u);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.first + static_cast<double>(i), 0.011) << i;
    EXPECT_EQ(left, (std::vector<int>{4, 3, 2, 1, 0}));
    ASSERT_EQ(healed.size(), 5u);
    const float tick = HolyTalent::HealAmount() * (c.crit ? NeutralManager::CritDamageMod() : 1.0f);
    for (float h : healed) EXPECT_NEAR(h, tick, 1e-4f);
    HolyTalent::OnBlessedSoulHeal.Clear();
  }
}

TEST_F(Skills_HolyTalent, PicksSetTheChanceTheHealingAndTheHealAmount) {
  EXPECT_FLOAT_EQ(HolyTalent::BlessChance(), 0.075f);
  EXPECT_FLOAT_EQ(HolyTalent::HealingMod(), 1.0f);
  health->SetMaxHealthMod("Test", 2.0f);
  // Read back rather than taken as 2, because `startHealthMod` has a part in the total, as the
  // Indulgence test shows.
  const float maxMod = health->GetMaxHealthMod(true);
  EXPECT_FLOAT_EQ(HolyTalent::HealAmount(), maxMod);
  holy->OnPick("Atonement");
  EXPECT_FLOAT_EQ(HolyTalent::BlessChance(), 0.125f);
  holy->OnPick("Blessed");
  EXPECT_FLOAT_EQ(HolyTalent::HealingMod(), 1.3f);
  EXPECT_FLOAT_EQ(HolyTalent::HealAmount(), 1.3f * maxMod);
  holy->OnPick("Nothing Holy");
  EXPECT_FLOAT_EQ(HolyTalent::HealingMod(), 1.3f);
}

TEST_F(Skills_HolyTalent, EveryHealRequestRestartsFiveSecondsOfBlessedDamage) {
  health->Heal(10.0f, false, false, false);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f) << "counts only once blessed is picked";
  holy->OnPick("blessed");
  health->Heal(0.0f, false, false, false);  // a heal of nothing too
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.2f);
  Run(4.0);
  health->Heal(50.0f, false, true, false);  // and a respawn heal
  // This reaches 8 s. The heal at 0 s would have run out at 5 s; the one at 4 s lasts until 9 s,
  // and the last run ends just past that, at 9.25 s.
  Run(4.0);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.2f) << "restarted at 4 s";
  Run(1.25);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
}

TEST_F(Skills_HolyTalent, SinsOfTheFallenStacksPerSoulEachEndingFiveSecondsAfterItsTouch) {
  holy->OnPick("sins of the fallen");
  for (int i = 0; i < 3; ++i) {
    Touch();
    Run(1.0);
  }
  // Stacks add up: 1 + 3 x 0.05. Multiplied, they would give about 1.158, far outside the
  // tolerance.
  EXPECT_NEAR(Player(Kind::Damage), 1.15f, 1e-5f);
  EXPECT_NEAR(Player(Kind::MoveSpeed), 1.15f, 1e-5f);
  const float after[] = {1.10f, 1.05f, 1.0f};  // at 5.5, 6.5 and 7.5 s
  // The touches at 0, 1 and 2 s end at 5, 6 and 7 s. The loop stopped at 3 s, so each check lands
  // half a second clear of an end.
  Run(2.5);
  for (float f : after) {
    EXPECT_NEAR(Player(Kind::Damage), f, 1e-5f);
    EXPECT_NEAR(Player(Kind::MoveSpeed), f, 1e-5f);
    Run(1.0);
  }
}

TEST_F(Skills_HolyTalent, InquisitionStrikesTenHealsWithinTwoOfThePlayer) {
  holy->OnPick("inquisition");
  health->SetMaxHealthMod("Test", 2.0f);
  const engine::Vector3 p = player->transform().position();
  EnemyStats& near = Enemy(p + engine::Vector3{1.5f, 0, 0});
  EnemyStats& far = Enemy(p + engine::Vector3{0, 3.0f, 0});
  Step(1);
  // One reading serves both enemies, which relies on them starting with equal health.
  const float full = near.health;
  Touch(p + engine::Vector3{-4, 0, 0});  // the soul's place does not matter
  EXPECT_NEAR(full - near.health, 10.0f * HolyTalent::HealAmount() * near.GetDamageTaken(), 1e-3f);
  EXPECT_EQ(far.health, full);
}

TEST_F(Skills_HolyTalent, IndulgenceBurstsTheWholeShieldTwoSecondsAfterTheLastTouch) {
  holy->OnPick("indulgence");
  health->SetMaxHealthMod("Test", 2.0f);
  // Fixes the total modifier at exactly 2, on which the 4 x 5 x 2 = 40 of shield and the burst
  // radius below depend.
  health->startHealthMod = 1.0f;
  ASSERT_FLOAT_EQ(health->GetMaxHealthMod(true), 2.0f);
  // 5 heals of 2 a touch: four touches, each within 2 s of the last, hold 40.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) Run(1.5);
    Touch();
    EXPECT_TRUE(holy->inIndulgenceTimer) << i;
  }
  EXPECT_FLOAT_EQ(health->shield, 40.0f);
  Run(1.5);
  EXPECT_TRUE(holy->inIndulgenceTimer) << "each touch restarted the two seconds";
  // Radius (40 x 0.05 / 2 + 1) x 3 = 6, for 40; frozen, they stay where they are put.
  const engine::Vector3 p = player->transform().position();
  EnemyStats& inside = Enemy(p + engine::Vector3{5.7f, 0, 0});
  EnemyStats& outside = Enemy(p + engine::Vector3{0, -6.5f, 0});
  S(inside).BecomeFrozen(false);
  S(outside).BecomeFrozen(false);
  Step(1);
  const float full = inside.health;
  // With the 1.5 s already run, this ends about 2.25 s after the last touch, so the burst falls
  // inside it.
  Run(0.75);
  EXPECT_FALSE(holy->inIndulgenceTimer);
  EXPECT_FLOAT_EQ(health->shield, 0.0f);
  EXPECT_NEAR(full - inside.health, 40.0f * inside.GetDamageTaken(), 1e-3f);
  EXPECT_EQ(outside.health, full);
}

TEST_F(Skills_HolyTalent, ASoulLeftAloneFadesAwayInTenSecondsButNotDuringTheLevelUpScreen) {
  HolyTalent::SpawnBlessedSoul({6, 0, 0});
  ASSERT_EQ(Souls().size(), 1u);
  BlessedSoul& soul = *Souls().front();
  Run(8.0);
  EXPECT_FLOAT_EQ(soul.sr->color().a, 1.0f);
  Run(1.0);
  const float faded = soul.sr->color().a;
  EXPECT_LT(faded, 0.8f);
  TimeScaleManager::SetTimeScale(0.0f, "upgrade");
  Step(1);  // the frame that was under way ends
  const float held = soul.sr->color().a;
  // Frames go on for five seconds with the time scale at zero, far longer than the rest of the
  // fade needs, so a fade running on real time would have removed the soul.
  StepSeconds(5.0);
  EXPECT_EQ(Souls().size(), 1u);
  EXPECT_FLOAT_EQ(soul.sr->color().a, held);
  TimeScaleManager::SetTimeScale(1.0f, "upgrade");
  Run(1.25);  // the fade's last quarter and the frame that sees the pause end
  EXPECT_EQ(Souls().size(), 1u);
  Run(0.25);
  // Asks the scene instead of `soul`, whose object is gone by now.
  EXPECT_TRUE(Souls().empty());
}

TEST_F(Skills_HolyTalent, ASoulActsOnceForThePlayerAndNeverForOthers) {
  HolyTalent::SpawnBlessedSoul({0, 500, 0});
  BlessedSoul& soul = *Souls().front();
  auto& stranger = engine::GameObject::Create("Stranger");
  auto& strangerCol = stranger.AddComponent<engine::CircleCollider2D>();
  soul.OnTriggerEnter2D(&strangerCol);
  EXPECT_EQ(holy->blessedSoulStacks, 0) << "only the player collects";
  // The player's second collider enters before the soul's destroy takes effect.
  auto& second = engine::GameObject::Create("Second player collider");
  second.SetTag("Player");
  auto& secondCol = second.AddComponent<engine::CircleCollider2D>();
  soul.OnTriggerEnter2D(PlayerStaticData::inst->col.get());
  soul.OnTriggerEnter2D(&secondCol);
  // Five and not ten: the soul has to remember that it was used, as its object still exists when
  // the second collider enters.
  EXPECT_EQ(holy->blessedSoulStacks, 5);
  EXPECT_TRUE(Sounding(InGameAudioManager::SFX::BlessedSoul));
  Step(1);
  EXPECT_TRUE(Souls().empty());
}

TEST_F(Skills_HolyTalent, CultistExplodesTheSoulItselfScaledByItsSize) {
  HolyTalent::SpawnBlessedSoul({5, 500, 0});
  BlessedSoul& soul = *Souls().front();
  // This enemy stands 2.5 from the soul: outside a plain radius of 2, inside 2 x 1.5 = 3, so the
  // hit below shows that size counts. The reported one is 10 away.
  EnemyStats& byTheSoul = Enemy({7.5f, 500, 0});
  EnemyStats& reported = Enemy({-5, 500, 0});
  Step(1);
  const float full = byTheSoul.health;
  soul.Cultist(reported.gameObject(), 1.5f);
  EXPECT_EQ(byTheSoul.health, full) << "no explosion without the set bonus";
  // Picked through a temporary, so the bonus has to be recorded outside that object.
  SB_Cultist().OnPick();
  soul.Cultist(reported.gameObject(), 1.5f);
  EXPECT_NEAR(full - byTheSoul.health, 10.0f * byTheSoul.GetDamageTaken(), 1e-3f) << "2 x 1.5 round the soul";
  EXPECT_EQ(reported.health, full);
  EXPECT_EQ(Souls().size(), 1u) << "the soul stays";
}

}  // namespace
