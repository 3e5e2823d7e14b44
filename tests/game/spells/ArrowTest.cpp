/*
 * Follows the Arrow from the run's start pick through upgrades, volleys, hits, pooling and launch
 * events, on the real caster that the fixture puts on the player. Several tests call SpawnArrow
 * themselves and inspect the arrows in flight. They place an enemy first, because the caster needs
 * a target to fire, and destroy old arrows where a count must hold for one volley. The last test
 * uses another fixture and plays a whole automatic run.
 */
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/meter/DPSManager.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellSkill.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/missile/ArrowBase.h"
#include "game/spells/ArrowFixture.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusFamilies.h"

namespace {

class Spells_Arrow : public spell_testing::ArrowTest {
 protected:
  // Degrees from `a` to `b`, in (-180, 180].
  static float Turn(float a, float b) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough.
    // From 0 to 352.5 gives 352.5, then -7.5; exactly -180 becomes 180.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }
};

TEST_F(Spells_Arrow, TheStartSpellIsTakenThroughItsPick) {
  const auto* arrow = engine::Resources::Load<SpellSkill>("Skills/Spells/Arrow");
  EXPECT_EQ(arrow->level, 1);
  EXPECT_EQ(arrow->spellBase.get(), caster);
  EXPECT_EQ(UpgradeManager::GetAllAcquiredSkills(), (SkillList{arrow}));
  // A second pick of an owned spell asks for its upgrades instead of a second caster.
  arrow->PickSkill(true);
  EXPECT_EQ(player->GetComponents<ArrowBase>().size(), 1u);
  ASSERT_TRUE(UpgradeManager::IsActive());
  EXPECT_EQ(UpgradeManagerUI::inst->upgradeIconText->text, "Arrow");
  // The bad index throws before the level changes, or the six upgrades below would not end at 7.
  EXPECT_THROW(arrow->PickUpgrade(5), std::out_of_range);
  // Alternates the two upgrades, three times each: one adds a projectile and the other a piercing.
  for (int i = 0; i < 6; ++i) arrow->PickUpgrade(i % 2);
  EXPECT_EQ(arrow->level, 7);
  EXPECT_EQ(FinalUpgradeManager::inst->finalSkills, (SkillList{arrow->finalUpgrade.get()}));
  EXPECT_EQ(caster->projectiles, 1 + 3);
  EXPECT_EQ(caster->piercing, 1 + 3);
}

TEST_F(Spells_Arrow, WithoutATargetItTriesAgainAfterOneSecond) {
  // Longer than the retry time, so the timer shows which of the two was set. Timer 0 makes a
  // volley due in the next frame.
  caster->attackSpeed = 5.0f;
  caster->timer = 0.0f;
  Step(1);
  EXPECT_FLOAT_EQ(caster->timer, ArrowBase::kRetry);
  // The pool makes arrows on demand, so none made means none fired.
  EXPECT_EQ(caster->arrowPool->CountAll(), 0);
  Enemy({0, 6, 0});
  StepSeconds(1.0 / 1.25 + 0.05);  // one in-game second at game speed 1.25
  EXPECT_EQ(caster->arrowPool->CountAll(), 1);
  // The retry would have set 1, a volley sets 5.
  EXPECT_GT(caster->timer, 3.0f) << "after a volley the full interval";
}

TEST_F(Spells_Arrow, VolleysFanOutFifteenDegreesAroundTheAim) {
  Enemy({0, 6, 0});  // straight up: the aim is 0 degrees
  Step(1);
  struct Case {
    int projectiles, extra;
    std::vector<float> turns;
  };
  // With n arrows the first is turned by -(n - 1) / 2 x 15 degrees. The last row has 4 + 1 = 5
  // arrows and starts at -30; an even number leaves no arrow on the aim itself.
  const Case cases[] = {
      {1, 0, {0}},
      {2, 0, {-7.5f, 7.5f}},
      {4, 1, {-30, -15, 0, 15, 30}},
  };
  for (const Case& c : cases) {
    // Live returns a separate list, so handing arrows back does not disturb the loop.
    for (Arrow* a : Live()) a->Destroy();
    caster->projectiles = c.projectiles;
    NeutralManager::inst->extraAmount = c.extra;
    ASSERT_TRUE(caster->SpawnArrow());
    std::vector<float> turns;
    for (Arrow* a : Live()) turns.push_back(Turn(0.0f, a->transform().rotation()));
    // The arrows come in the order of the container's children, which need not be the order of
    // their angles.
    std::sort(turns.begin(), turns.end());
    ASSERT_EQ(turns.size(), c.turns.size()) << c.projectiles;
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], c.turns[i], 1e-3f);
  }
}

TEST_F(Spells_Arrow, AnArrowHitsItsPiercingAtLeastOnceDoubledByTheAstronomer) {
  struct Case {
    int piercing;
    bool astronomer;
    int hits;
  };
  // Piercing 0 still gives one hit, and the bonus turns 2 into 4.
  const Case cases[] = {{0, false, 1}, {1, false, 1}, {2, false, 2}, {2, true, 4}};
  std::vector<EnemyStats*> line;
  // Six enemies are more than the highest expected count, so it is the arrow that limits the hits
  // and not the line.
  for (int i = 0; i < 6; ++i) line.push_back(&Enemy({static_cast<float>(i), 5, 0}));
  Step(1);
  for (const Case& c : cases) {
    // The bonus is static, so each case clears what an earlier one may have set.
    SetBonusMissile::ResetStatics();
    if (c.astronomer) SB_Astronomer().OnPick();
    caster->piercing = c.piercing;
    caster->projectiles = 1;
    ASSERT_TRUE(caster->SpawnArrow());
    Arrow* arrow = Live().back();
    const int before = DPSManager::HitCount();
    // Contacts are reported by hand, to all six enemies. The arrow has to ignore those after its
    // last hit, when it is already back in the pool.
    for (EnemyStats* e : line) arrow->OnTriggerEnter2D(e->GetComponent<engine::Collider2D>());
    EXPECT_EQ(DPSManager::HitCount() - before, c.hits) << c.piercing << c.astronomer;
    EXPECT_TRUE(arrow->isDestroyed);
    EXPECT_FALSE(arrow->gameObject().activeSelf());
  }
}

TEST_F(Spells_Arrow, UpgradesAndTheFinalForm) {
  caster->projectiles = 1, caster->piercing = 1;
  // An index with no upgrade behind it changes nothing and does not throw, unlike PickUpgrade on
  // the card.
  caster->OnUpgrade(2);
  EXPECT_EQ(caster->projectiles, 1);
  EXPECT_EQ(caster->piercing, 1);
  caster->OnFinal();
  NeutralManager::inst->extraAmount = 1;
  Enemy({0, 6, 0});
  Step(1);
  for (Arrow* a : Live()) a->Destroy();
  ASSERT_TRUE(caster->SpawnArrow());
  const std::vector<Arrow*> volley = Live();
  // One of the six is the extra arrow, so the final form itself fires five.
  ASSERT_EQ(volley.size(), 6u);
  for (Arrow* a : volley) EXPECT_EQ(a->piercing, 4);
}

TEST_F(Spells_Arrow, ArrowsComeFromThePoolAndGoBackOnceAtTheEndOfTheirLife) {
  Enemy({0, 15, 0});  // far enough that no arrow reaches it in time
  Step(1);
  caster->attackSpeed = 100.0f;
  ASSERT_TRUE(caster->SpawnArrow());
  Arrow* arrow = Live().front();
  const int made = caster->arrowPool->CountAll();
  // Less than a frame, so the next step ends its life.
  arrow->timer = 0.001f;
  const float y = arrow->transform().position().y;
  Step(1);
  EXPECT_TRUE(arrow->isDestroyed);
  EXPECT_GT(arrow->transform().position().y, y) << "it still moves in its last frame";
  // Equal to the number made, so no arrow is still out.
  EXPECT_EQ(caster->arrowPool->CountInactive(), made);
  arrow->Destroy();  // a second hand-back would be refused by the pool
  EXPECT_EQ(caster->arrowPool->CountInactive(), made);
  EnemyStats& near = Enemy({0, 0, 0}, 50);
  arrow->OnTriggerEnter2D(near.GetComponent<engine::Collider2D>());
  EXPECT_EQ(near.health, 50.0f) << "a handed-back arrow hurts nobody";
  ASSERT_TRUE(caster->SpawnArrow());
  EXPECT_EQ(caster->arrowPool->CountAll(), made) << "the next volley reuses the arrow";
  EXPECT_EQ(Live().front(), arrow);
  // Reuse has to undo what the first life left behind: a flag still set would make the arrow
  // ignore contacts, and a spent timer would end it at once.
  EXPECT_FALSE(arrow->isDestroyed);
  EXPECT_EQ(arrow->timer, Arrow::kLifetime);
}

TEST_F(Spells_Arrow, EachLaunchAnnouncesItsArrowOnceFreshFromThePoolOrReused) {
  std::vector<std::string> enabled;
  int disabled = 0;
  SpellEventHandler::AddOnEnableData(SpellType::Missile, [&](const std::string& id) { enabled.push_back(id); });
  SpellEventHandler::AddOnDisableData(SpellType::Missile, [&](const std::string&) { ++disabled; });
  Enemy({0, 6, 0});
  Step(1);
  caster->projectiles = 3;
  ASSERT_TRUE(caster->SpawnArrow());
  EXPECT_EQ(caster->arrowPool->CountAll(), 3) << "all three made by the pool";
  EXPECT_EQ(enabled, (std::vector<std::string>{"Arrow", "Arrow", "Arrow"}));
  EXPECT_EQ(disabled, 0) << "putting a new arrow away before its first use announces nothing";
  // Hands the volley back, so that the next one reuses these three arrows.
  for (Arrow* a : Live()) a->Destroy();
  EXPECT_EQ(disabled, 3);
  ASSERT_TRUE(caster->SpawnArrow());
  EXPECT_EQ(enabled.size(), 6u) << "reused arrows announce once more each";
}

TEST_F(Spells_Arrow, FlyingArrowsKillEnemies) {
  // Enemies above and below, so the caster has to aim anew after the first kill. Nothing is called
  // by hand here: firing, flight and contacts all come from the stepped frames.
  Enemy({0, 4, 0}, 5);
  Enemy({0, -4, 0}, 5);
  StepSeconds(3.0);
  EXPECT_EQ(kills, 2);
}

}  // namespace

namespace {

class Spells_ArrowRun : public run_testing::RunTest {};

TEST_F(Spells_ArrowRun, TheAutoplayHeroKillsWithItsStartSpell) {
  RunSimulation::Options options;
  // A fixed seed keeps the run repeatable.
  options.seed = 1;
  options.seconds = 30;
  const RunSimulation::Summary run = RunSimulation::Run(options);
  // The run reports a failure as text in its result, so that is checked before its numbers are
  // used.
  ASSERT_TRUE(run.error.empty()) << run.error;
  EXPECT_GT(run.kills, 0);
  // Has to stop the test when the entry is absent, since at would throw in the next check.
  ASSERT_EQ(run.damage.count("Arrow"), 1u) << run.ToJson(false);
  EXPECT_GT(run.damage.at("Arrow"), 0.0);
  // Matches only if Arrow is the first entry under damage and the text has no spaces.
  EXPECT_NE(run.ToJson(false).find("\"damage\":{\"Arrow\":"), std::string::npos);
}

}  // namespace
