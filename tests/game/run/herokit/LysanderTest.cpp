/*
 * Tests the controller of one hero, whose valor runs from 0 to 100 and drives a bar, critical hits
 * and an angel form. Make builds the controller with its physical, valor and holy levels, and
 * tests feed it through ChangeValor, UpdateBlessStatus or the static soul and spell events that
 * the game raises. Results are read from the controller's fields, the player's modifiers and
 * health, and the waves in the scene. Much of what it touches is static or lies on the player or
 * in skill assets, so tests that loop over cases clean up more than the controller itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/run/herokit/lysander/LysanderInGame.h"
#include "game/run/herokit/lysander/LysanderTemplates.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/talents/HolyTalent.h"
#include "game/spells/missile/WaveOfLight.h"
#include "game/spells/missile/WaveOfLightBase.h"

#include "../../enemies/StatusFixture.h"

namespace {

using Kind = ModManager::ModType;

// Lysander's controller as the kit makes it: on the hero's interface, then his three levels.
class Run_Lysander : public status_testing::StatusTest {
 protected:
  // The controller is instantiated under an interface object, not under the player, so destroying
  // it does not take away components it uses on the player. Init takes the levels in the same
  // order as Make.
  LysanderInGame& Make(int physical, int valor, int holy) {
    auto& ui = engine::GameObject::Create("Hero UI");
    auto& go = engine::Instantiate(engine::Prefabs::Get(LysanderTemplates::kController), &ui.transform());
    auto* lysander = go.GetComponent<LysanderInGame>();
    lysander->Init(physical, valor, holy);
    return *lysander;
  }
  float BarHeight(const LysanderInGame& l) const { return l.bar->sizeDelta().y; }
  float Player(Kind kind) const { return mods->GetMod(kind); }
  const engine::AnimatorController* Look() const { return PlayerStaticData::Animator()->ar->runtimeAnimatorController(); }
  // Counts waves that are active in the hierarchy: the bool adds 1 or 0, so a wave that is present
  // but switched off does not count.
  static int Waves() {
    int n = 0;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      for (WaveOfLight* w : go->GetComponentsInChildren<WaveOfLight>()) n += w->gameObject().activeInHierarchy();
    }
    return n;
  }
};

TEST_F(Run_Lysander, ValorStaysWithinItsRangeAndTheBarShowsIt) {
  struct Case {
    int start, change, valor;
  };
  // Each row sets a start value, applies a change and expects the result held to 0 to 100: 0 + 150
  // gives 100, and 10 - 30 gives 0.
  const Case cases[] = {{0, 150, 100}, {100, 5, 100}, {10, -30, 0}, {40, 10, 50}, {0, -1, 0}};
  LysanderInGame& l = Make(0, 3, 0);
  EXPECT_FLOAT_EQ(l.barHeight, LysanderTemplates::kBarHeight);
  EXPECT_FLOAT_EQ(BarHeight(l), 0.0f) << "an empty bar at the start";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.change);
    // Writing the field directly leaves the bar as it was; ChangeValor has to redraw it. In the
    // last row the bar still stands at 50 from the row before, and a change that nets nothing must
    // still bring it down to 0.
    l.currentValor = c.start;
    l.ChangeValor(c.change);
    EXPECT_EQ(l.currentValor, c.valor);
    EXPECT_FLOAT_EQ(BarHeight(l), LysanderTemplates::kBarHeight * c.valor / 100.0f);
    EXPECT_FALSE(l.isAngel) << "below valor level 4 a full bar is only a full bar";
  }
}

TEST_F(Run_Lysander, TheAngelComesInTheStepTheBarFillsAndLeavesInTheStepItEmpties) {
  LysanderInGame& l = Make(0, 4, 0);
  const auto* normal = engine::AnimatorController::Find(LysanderTemplates::kNormalLook);
  const auto* angel = engine::AnimatorController::Find(LysanderTemplates::kAngelLook);
  l.ChangeValor(99);
  EXPECT_FALSE(l.isAngel);
  // 99 + 5 is cut to 100, and reaching the top inside this call is what brings the angel. The
  // checks below follow without a step in between, so look, bar state and first bonus must all be
  // set before ChangeValor returns.
  l.ChangeValor(5);
  ASSERT_TRUE(l.isAngel);
  EXPECT_EQ(Look(), angel);
  EXPECT_TRUE(l.barAnimator->GetCurrentAnimatorStateInfo(0).IsName("Active"));
  for (Kind k : {Kind::MoveSpeed, Kind::AttackSpeed, Kind::Damage}) {
    EXPECT_NEAR(Player(k), 1.01f, 1e-5f) << "the first step of the angel runs at once";
  }
  StepSeconds(20.1);
  EXPECT_TRUE(l.isAngel);
  EXPECT_NEAR(Player(Kind::Damage), 2.0f, 1e-5f) << "the bonus reaches 2 after 20 seconds";
  // The angel has lost valor by now but still has some, so the bonus can be seen at its full 2
  // before the form ends.
  EXPECT_LT(l.currentValor, 100);
  // Shortens the wait for the ebb. The form ends because ChangeValor sees the bar reach 0, and all
  // three bonuses must fall back to 1 in that same call.
  l.currentValor = 2;
  l.ChangeValor(-2);
  EXPECT_FALSE(l.isAngel);
  EXPECT_EQ(Look(), normal);
  EXPECT_TRUE(l.barAnimator->GetCurrentAnimatorStateInfo(0).IsName("NotActive"));
  for (Kind k : {Kind::MoveSpeed, Kind::AttackSpeed, Kind::Damage}) EXPECT_FLOAT_EQ(Player(k), 1.0f);
}

TEST_F(Run_Lysander, ValorEbbsAPointEveryHalfSecondUnlessBlessed) {
  LysanderInGame& l = Make(0, 0, 0);
  l.ChangeValor(20);
  // Two seconds at a point every half second take 20 down to 16.
  Run(2);
  EXPECT_EQ(l.currentValor, 16);
  HolyTalent::OnBlessedSoulHeal(4);  // a soul's heal with four ticks to come
  EXPECT_EQ(l.currentValor, 17) << "each soul heal adds a point, even at valor level 0";
  EXPECT_TRUE(l.blessed);
  EXPECT_TRUE(l.soulOverBar->activeSelf());
  Run(3);
  EXPECT_EQ(l.currentValor, 17);
  // The count fits if this last heal adds its point too: 17 + 1 = 18, and the second that follows
  // takes two points, which leaves 16.
  HolyTalent::OnBlessedSoulHeal(0);
  EXPECT_FALSE(l.blessed);
  EXPECT_FALSE(l.soulOverBar->activeSelf());
  Run(1);
  EXPECT_EQ(l.currentValor, 16);
}

TEST_F(Run_Lysander, AnAngelEbbsEvenWhenBlessedAndFasterAsItGrows) {
  LysanderInGame& l = Make(0, 4, 0);
  l.ChangeValor(100);
  // The same blessing that stops the ebb in ordinary form must not stop it here, otherwise the
  // angel would last as long as souls kept coming.
  l.UpdateBlessStatus(5);
  Run(2);
  EXPECT_LT(l.currentValor, 100);
  StepSeconds(30);
  EXPECT_FALSE(l.isAngel) << "spent within its 20 seconds of growth and a little more";
  EXPECT_EQ(l.currentValor, 0);
}

TEST_F(Run_Lysander, ValorRaisesCriticalDamageAndFromHalfTheCriticalChance) {
  // The hero has critical values of his own, so they are read before any controller exists and the
  // cases check the difference.
  const float chance = NeutralManager::CritChance();
  const float damage = NeutralManager::CritDamageMod();
  struct Case {
    int valorLevel, valor;
    float chance, damage;
  };
  // Critical damage grows by a hundredth per point at valor level 0 as well as 1. The chance needs
  // level 1 and at least 50 valor: 49 gives nothing, 50 gives 0.25.
  const Case cases[] = {{0, 60, 0.0f, 0.6f}, {1, 49, 0.0f, 0.49f}, {1, 50, 0.25f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.valorLevel << " " << c.valor);
    LysanderInGame& l = Make(0, c.valorLevel, 0);
    l.ChangeValor(c.valor);
    EXPECT_NEAR(NeutralManager::CritChance() - chance, c.chance, 1e-5f);
    EXPECT_NEAR(NeutralManager::CritDamageMod() - damage, c.damage, 1e-5f);
    // The reset runs while the controller still exists, so the check shows that the reset itself
    // drops the bonus, not the destruction after it.
    RunReset::Run();
    EXPECT_FLOAT_EQ(NeutralManager::CritDamageMod(), damage) << "nothing of his reaches the next run";
    engine::DestroyImmediate(&l.gameObject());
  }
}

TEST_F(Run_Lysander, SoulsFeedValorByLevel) {
  struct Case {
    int valorLevel, afterHeal, afterPickUp;
  };
  // A heal gives 1 point, or 2 at level 3; a pick-up adds nothing at level 1 and 1 point from
  // level 2. At level 3 that makes 2, then 3.
  for (const Case c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{3, 2, 3}}) {
    SCOPED_TRACE(c.valorLevel);
    LysanderInGame& l = Make(0, c.valorLevel, 0);
    HolyTalent::OnBlessedSoulHeal(3);
    EXPECT_EQ(l.currentValor, c.afterHeal);
    BlessedSoul::OnTriggerSoul({0, 0, 0});
    EXPECT_EQ(l.currentValor, c.afterPickUp);
    // Both the reset and the destruction come before the next controller is made, so that the next
    // soul feeds a single controller.
    RunReset::Run();
    engine::DestroyImmediate(&l.gameObject());
  }
}

TEST_F(Run_Lysander, FromPhysicalThreeHisHealthIsHeldAtHalf) {
  for (int physical : {2, 3}) {
    SCOPED_TRACE(physical);
    // Starts from full health with the cap lifted, as "cut at once" means something only if there
    // is health above the cap to cut.
    health->health = health->MaxHealth();
    health->SetHealthCapMod(1.0f);
    LysanderInGame& l = Make(physical, 0, 0);
    const float cap = physical >= 3 ? 50.0f : 100.0f;
    EXPECT_FLOAT_EQ(health->health, cap) << "cut at once";
    // Uncapped, 50 + 30 would be 80; at physical 3 it has to stay at 50. At physical 2 the hero is
    // already at his maximum of 100.
    health->Heal(30.0f, false, false, false);
    EXPECT_FLOAT_EQ(health->health, cap) << "and never above";
    l.UpdateBlessStatus(2);
    EXPECT_FLOAT_EQ(Player(Kind::Armour), physical >= 3 ? 1.3f : 1.0f) << "harder while blessed";
    l.UpdateBlessStatus(0);
    EXPECT_FLOAT_EQ(Player(Kind::Armour), 1.0f);
    engine::DestroyImmediate(&l.gameObject());
  }
}

TEST_F(Run_Lysander, PhysicalHitsBlessWhatTheyHit) {
  const SkillData physical = SkillData::Make({SpellType::Physical});
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    LysanderInGame& l = Make(level, 0, 0);
    EnemyStats& e = Enemy({0, 0, 0});
    MakeSpell(&physical);
    SpellHitData hit(1.0f, e.gameObject(), &physical, false, false);
    SpellEventHandler::OnHit(hit);
    // The level doubles as the expected number of stacks, which works because the levels tried are
    // 0 and 1 and there is one hit.
    EXPECT_EQ(S(e).BlessedStacks(), level);
    SpellEventHandler::Initialize();
    engine::DestroyImmediate(&l.gameObject());
    engine::DestroyImmediate(&e.gameObject());
  }
}

TEST_F(Run_Lysander, HisWavesComeFromAnAcquiredWaveOfLightWhichKeepsCasting) {
  const auto* skill = engine::Resources::Load<SpellSkill>(LysanderTemplates::kWaveOfLight);
  ASSERT_TRUE(skill);
  player->transform().SetPosition({0, 0, 0});
  // Puts an enemy close to the hero in both cases, so that the absence of waves in the first case
  // cannot be blamed on an empty field.
  Enemy({3, 0, 0});
  for (bool acquired : {false, true}) {
    SCOPED_TRACE(acquired);
    if (acquired) skill->PickSkill(true);
    // Read before Make, because the controller adds a caster to the player when there is none. In
    // the first case this is null and Make has to supply one; in the second it must be reused.
    WaveOfLightBase* owned = player->GetComponent<WaveOfLightBase>();
    LysanderInGame& l = Make(0, 0, 2);
    ASSERT_TRUE(l.waveOfLightBase);
    if (acquired) {
      EXPECT_EQ(l.waveOfLightBase.get(), owned) << "the acquired caster, unchanged";
    }
    // A caster made for the controller has its own update switched off and sends waves when a soul
    // is picked up. One that came with the spell goes on casting on its own.
    EXPECT_EQ(l.waveOfLightBase->noUpdate, !acquired);
    StepSeconds(4);
    EXPECT_EQ(Waves() > 0, acquired) << "only an acquired wave casts by itself";
    BlessedSoul::OnTriggerSoul({0, 0, 0});
    Step(2);
    EXPECT_GT(Waves(), 0) << "a soul picked up sends a wave";
    if (!acquired) {
      // Picking the spell later must adopt the existing caster and wake it. A second caster on the
      // player would make GetComponent and the controller's pointer disagree or double the waves.
      skill->PickSkill(true);
      EXPECT_EQ(player->GetComponent<WaveOfLightBase>(), l.waveOfLightBase.get()) << "picked later, his caster is the spell's";
      EXPECT_FALSE(l.waveOfLightBase->noUpdate) << "and casts by itself from then on";
    }
    engine::DestroyImmediate(&l.gameObject());
    // The casters sit on the player and outlive the controller, and the skill keeps its level, so
    // both are cleared by hand. The time passed at the end keeps this pass's waves apart from the
    // next count.
    for (WaveOfLightBase* c : player->GetComponents<WaveOfLightBase>()) engine::DestroyImmediate(c);
    skill->Reset();
    RunReset::Run();
    StepSeconds(3);
  }
}

TEST_F(Run_Lysander, TheTopLevelsHandHimTheArrowAndTheWavesFinalForm) {
  const auto* arrow = engine::Resources::Load<SpellSkill>(LysanderTemplates::kArrow);
  const auto* wave = engine::Resources::Load<SpellSkill>(LysanderTemplates::kWaveOfLight);
  ASSERT_TRUE(arrow && wave);
  LysanderInGame& l = Make(4, 0, 4);
  EXPECT_EQ(arrow->level, 1) << "physical 4: the arrow, taken without a choice screen";
  ASSERT_TRUE(l.waveOfLightBase);
  EXPECT_FALSE(l.waveOfLightBase->final);
  // The final form is not there straight after Make, as the check above shows, so a few steps have
  // to run before it is tested.
  Step(3);
  EXPECT_TRUE(l.waveOfLightBase->final) << "holy 4: the wave's final form, a frame after its caster is found";
  // The levels changed in the very assets loaded above, so they are put back for whatever uses
  // those skills next.
  arrow->Reset();
  wave->Reset();
}

}  // namespace
