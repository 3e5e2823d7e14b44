/*
 * Drives a live storm talent through picks and grid cells, then raises activations, deals hits or
 * advances engine time, and reads back player factors, enemy health and the talent's own counters.
 * Activations go straight through SpellEventHandler, while the heart failure and stun tests deal
 * real damage through a spell. Chances are measured over thousands of tries from a fixed random
 * seed, with a tolerance. The facade has to collect the talent before its factors are read, so the
 * setup steps once first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "engine/util/Grid2D.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/TalentFacade.h"
#include "game/skills/talents/PowerBank.h"
#include "game/skills/talents/StormStrike.h"
#include "game/skills/talents/StormTalent.h"

#include "../enemies/StatusFixture.h"

namespace {

using Kind = ModManager::ModType;
using spell_testing::TestSpell;

// Shares one storm skill between the spells, hits and activations of a test, so the talent sees
// them all as storm.
class Skills_StormTalent : public status_testing::StatusTest {
 protected:
  void SetUp() override {
    StatusTest::SetUp();
    Step(1);  // the facade collects the talents at its start
    storm = StormTalent::inst.get();
    ASSERT_TRUE(storm);
  }
  // Matilda's grid with the given [row, column] cells picked.
  static engine::Grid2D<bool> Matilda(std::initializer_list<std::pair<int, int>> cells) {
    // Seven rows by three columns, so valid cells run from [0, 0] to [6, 2]; cells not listed stay
    // unpicked.
    engine::Grid2D<bool> grid(7, 3);
    for (auto [r, c] : cells) grid.Set(r, c, true);
    return grid;
  }
  // One storm activation: a storm hit object enabled.
  void Activate(int times = 1) {
    // Raises the enable event itself without creating a hit object, which keeps thousands of
    // activations cheap and leaves enemies untouched by any spell.
    for (int i = 0; i < times; ++i) SpellEventHandler::OnEnable(stormSkill_, "Test");
  }
  SpellHitData Hit(EnemyStats& e, float damage = 1.0f) { return SpellHitData(damage, e.gameObject(), &stormSkill_, false, false); }
  static float Player(Kind kind) { return PlayerStaticData::ModManager()->GetMod(kind); }

  SkillData stormSkill_ = SkillData::Make({SpellType::Storm, SpellType::Missile});
  // Not owned. The first test destroys this component and points the field at a replacement.
  StormTalent* storm = nullptr;
};

TEST_F(Skills_StormTalent, PicksAndMatildasCellsSetTheFactorsEveryStormSpellReads) {
  struct Case {
    const char* pick;
    std::initializer_list<std::pair<int, int>> cells;
    int strikes, mod;
    float flat, damage, attackSpeed, xp;
  };
  // Each row lists what differs from neutral: no extra strikes, multipliers of 1, flat damage of
  // 0. An unknown pick must stay neutral. Cell [0, 0] gives one strike and 2 flat damage; cell [5,
  // 0] doubles the strike factor and halves the damage.
  const Case cases[] = {
      {"", {}, 0, 1, 0, 1, 1, 1},
      {"Moonsoon", {}, 4, 1, 0, 1, 1, 1},
      {"Hurricane", {}, 0, 1, 4, 1, 1, 1.15f},
      {"Supercharge", {}, 0, 1, 0, 1, 1.3f, 1},
      {"Nothing Storm", {}, 0, 1, 0, 1, 1, 1},
      {"", {{0, 0}}, 1, 1, 2, 1, 1, 1},
      {"", {{5, 0}}, 0, 2, 0, 0.5f, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pick) + " / " + std::to_string(c.cells.size()));
    engine::GameObject& folder = storm->gameObject();
    // A new component for each row keeps one row's picks from adding to the next. The facade then
    // collects again so that it reads the replacement.
    engine::DestroyImmediate(storm);
    storm = &folder.AddComponent<StormTalent>();
    TalentFacade::inst->Collect();
    if (*c.pick) storm->OnPick(c.pick);
    HeroTalentCalls::StormTalent.MildMatildaSetup(Matilda(c.cells));
    // Starts at 0, a value no row expects, so the check proves that GetExtraStrikes wrote it.
    int mod = 0;
    EXPECT_EQ(StormTalent::GetExtraStrikes(mod), c.strikes);
    EXPECT_EQ(mod, c.mod);
    EXPECT_FLOAT_EQ(TalentFacade::GetFlatDamage(&stormSkill_), c.flat);
    EXPECT_FLOAT_EQ(TalentFacade::GetDamage(&stormSkill_), c.damage);
    EXPECT_FLOAT_EQ(TalentFacade::GetAttackSpeed(&stormSkill_), c.attackSpeed);
    EXPECT_NEAR(Player(Kind::XpRate), c.xp, 1e-5f);
    // The player's mod manager outlives the replaced talent, so the experience bonus is taken out
    // here; otherwise the rows after Hurricane could not expect 1.
    if (storm->hurricaneMod) PlayerStaticData::ModManager()->RemoveMod(storm->hurricaneMod, Kind::XpRate);
  }
  // Without a run's talent the spells read the neutral values.
  engine::DestroyImmediate(storm);
  int mod = 0;
  EXPECT_EQ(StormTalent::GetExtraStrikes(mod), 0);
  EXPECT_EQ(mod, 1);
  StormTalent::CreateStrike(true, {}, false);  // shows nothing, and does not fail
}

TEST_F(Skills_StormTalent, HeartFailureStopsOneHitEnemyInTwentyWithAZap) {
  storm->OnPick("heart failure");
  TestSpell& spell = MakeSpell(&stormSkill_);
  engine::Random::InitState(34);
  constexpr int kHits = 3000;
  bool shown = false;
  for (int i = 0; i < kHits; ++i) {
    // A fresh enemy per try with a million health: a hit of 1 cannot kill it, so a counted kill
    // comes from the talent.
    EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
    const int before = kills;
    SpellHitData hit = Hit(e);
    spell.DealDamage(&hit);
    if (kills > before) {
      for (DamageText* t : FreshTexts()) shown = shown || (t->text && t->text->text == "ZAP");
    }
    e.gameObject().SetActive(false);
  }
  // At one in twenty, 3000 tries give about 150 kills; the tolerance allows 36 either way.
  EXPECT_NEAR(static_cast<double>(kills) / kHits, StormTalent::HEART_FAILURE_CHANCE, 0.012);
  EXPECT_TRUE(shown);
  ASSERT_TRUE(storm->heartFailureData);
  EXPECT_EQ(storm->heartFailureData->name(), "Heart Failure Hit");
}

TEST_F(Skills_StormTalent, EctStunsOnceForEveryTenActivationsOnTheNextHits) {
  HeroTalentCalls::StormTalent.MildMatildaSetup(Matilda({{1, 0}}));
  TestSpell& spell = MakeSpell(&stormSkill_);
  Activate(25);
  EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
  // The spell was made after the cell was picked, so its enable may already have added stacks.
  // Measuring that offset keeps the expected counts exact: 25 falls to 15, then to 5, each plus
  // the offset.
  const int enablesOfTheSpell = storm->ectStacks - 25;  // the test spell's own enable counts too
  SpellHitData first = Hit(e);
  spell.DealDamage(&first);
  EXPECT_TRUE(S(e).stunS->isStunned);
  EXPECT_EQ(storm->ectStacks, 15 + enablesOfTheSpell);
  EXPECT_EQ(S(e).stunS->stunAmount, 1);
  SpellHitData second = Hit(e);
  spell.DealDamage(&second);
  EXPECT_EQ(storm->ectStacks, 5 + enablesOfTheSpell);
  SpellHitData third = Hit(e);
  spell.DealDamage(&third);
  EXPECT_EQ(storm->ectStacks, 5 + enablesOfTheSpell) << "below ten: no stun";
}

TEST_F(Skills_StormTalent, BoltedShoesGrowWithStormHitsUpToDoubleSpeedAndLightningSpeedReadsTheMiddleCell) {
  HeroTalentCalls::StormTalent.MildMatildaSetup(Matilda({{2, 0}, {3, 0}}));
  EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), 1.0f) << "[3,0] is not lightning speed";
  EnemyStats& e = Enemy({3, 0, 0}, 1e9f);
  SpellHitData hit = Hit(e);
  // Raises the hit event without dealing damage. 25000 hits add 0.5 speed, or 0.00002 a hit, so
  // the cap of 2.0 is reached at 50000.
  for (int i = 0; i < 25000; ++i) SpellEventHandler::OnHit(hit);
  EXPECT_NEAR(Player(Kind::MoveSpeed), 1.5f, 1e-4f);
  for (int i = 0; i < 25000; ++i) SpellEventHandler::OnHit(hit);
  EXPECT_NEAR(Player(Kind::MoveSpeed), 2.0f, 1e-4f);
  for (int i = 0; i < 1000; ++i) SpellEventHandler::OnHit(hit);
  EXPECT_NEAR(Player(Kind::MoveSpeed), 2.0f, 1e-4f) << "no more after 50000";

  HeroTalentCalls::StormTalent.MildMatildaSetup(Matilda({{3, 1}}));
  EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), 1.2f);
}

TEST_F(Skills_StormTalent, LightningZoneStrikesAQuarterOfActivationsForFourWithinThree) {
  HeroTalentCalls::StormTalent.MildMatildaSetup(Matilda({{4, 0}}));
  const engine::Vector3 p = player->transform().position();
  // At 2.5 units this enemy is inside the radius of three; the other, at 4, must keep its full
  // health.
  EnemyStats& near = Enemy(p + engine::Vector3{2.5f, 0, 0}, 1e5f);
  EnemyStats& far = Enemy(p + engine::Vector3{0, 4.0f, 0}, 1e5f);
  Step(1);
  const float full = near.health;
  engine::Random::InitState(3);
  constexpr int kActivations = 2000;
  Activate(kActivations);
  // Turns lost health back into a number of strikes by dividing by what one strike takes after the
  // enemy's own damage factor. A quarter of 2000 activations is about 500 strikes.
  const double strikes = (full - near.health) / (StormTalent::kLightningZoneDamage * near.GetDamageTaken());
  EXPECT_NEAR(std::round(strikes), strikes, 1e-2) << "whole hits of 4";
  EXPECT_NEAR(strikes / kActivations, StormTalent::kLightningZoneChance, 0.03);
  EXPECT_EQ(far.health, full);
}

TEST_F(Skills_StormTalent, StrikesFadeInASecondOrHalfOneOnEngineTimeAndHurtNobody) {
  InGameSettings::speed100 = false;  // the game-speed factor does not shorten a strike
  EnemyStats& e = Enemy({3, 0, 0});
  const float full = e.health;
  StormTalent::CreateStrike(false, e.transform().position(), false);
  StormTalent::CreateStrike(true, e.transform().position(), true);
  std::vector<StormStrike*> shown = storm->strikeHolder->gameObject().GetComponentsInChildren<StormStrike>(false);
  ASSERT_EQ(shown.size(), 2u);
  // Relies on the children coming back in creation order; the speed checks below confirm which is
  // which.
  StormStrike& small = *shown[0];
  StormStrike& big = *shown[1];
  EXPECT_FLOAT_EQ(small.speed, 1.0f);
  EXPECT_FLOAT_EQ(big.speed, 2.0f);
  Step(30, 0.25 / 30);  // 0.25 engine seconds
  // Opacity falls by speed times elapsed seconds: after 0.25 the small one is at 0.75 and the big
  // one at 0.5.
  EXPECT_NEAR(small.sr->color().a, 192.0f / 255.0f, 0.01f);
  EXPECT_NEAR(big.sr->color().a, 128.0f / 255.0f, 0.01f);
  Step(30, 0.26 / 30);
  EXPECT_FALSE(big.gameObject().activeSelf()) << "a big one is gone after half a second";
  EXPECT_TRUE(small.gameObject().activeSelf());
  // Brings the total to 1.01 seconds, just past the small strike's whole life.
  Step(60, 0.5 / 60);
  EXPECT_FALSE(small.gameObject().activeSelf());
  EXPECT_EQ(e.health, full);
  // The pool lends them again.
  StormTalent::CreateStrike(false, {}, false);
  // Still two after a third strike, so one was reused. Whichever is active must have its timer
  // back at 1.
  EXPECT_EQ(storm->strikePool->CountAll(), 2);
  EXPECT_FLOAT_EQ(small.gameObject().activeSelf() ? small.timer : big.timer, 1.0f);
}

TEST_F(Skills_StormTalent, APowerBankChargesSixSecondsProtectsEightAndNeedsAThousandNewActivations) {
  HeroTalentCalls::StormTalent.MildMatildaSetup(Matilda({{6, 0}}));
  storm->OnPick("hurricane");
  const engine::AnimatorController* heroLook = player->GetComponent<engine::Animator>()->runtimeAnimatorController();
  auto* col = PlayerStaticData::inst->col.get();
  // Read before any bank starts, so this is the mask that must return once protection ends.
  const int bankLayer = col->excludeLayers();

  Activate(999);
  EXPECT_FALSE(storm->inPowerBank);
  Activate();
  ASSERT_TRUE(storm->inPowerBank) << "at once on the thousandth";
  EXPECT_EQ(storm->powerBankStacks, 0) << "the bank's own enable is not counted";
  EXPECT_FLOAT_EQ(Player(Kind::MoveSpeed), 2.5f);
  EXPECT_FLOAT_EQ(Player(Kind::DamageTaken), 0.0f);
  EXPECT_NE(col->excludeLayers(), bankLayer) << "the player passes through enemies";
  ASSERT_TRUE(storm->powerBank);
  EXPECT_NE(player->GetComponent<engine::Animator>()->runtimeAnimatorController(), heroLook);
  Activate(500);
  EXPECT_EQ(storm->powerBankStacks, 0) << "nothing counts during a bank";

  // It hurts what it touches: (4 flat + 20) x 1.
  auto* bank = storm->powerBank->GetComponent<PowerBank>();
  ASSERT_TRUE(bank);
  EnemyStats& e = Enemy(player->transform().position() + engine::Vector3{0.3f, 0, 0}, 1e6f);
  const float before = e.health;
  bank->OnTriggerEnter2D(e.GetComponent<engine::Collider2D>());
  EXPECT_NEAR(before - e.health, 24.0f * e.GetDamageTaken(), 1e-3f);

  // Checks fall on both sides of each limit: 5.75 and 6.25 seconds around the end of the charge,
  // 7.75 and 8.25 around the end of protection.
  Run(5.75);
  EXPECT_TRUE(storm->inPowerBank);
  EXPECT_FLOAT_EQ(Player(Kind::MoveSpeed), 2.5f);
  Run(0.5);
  EXPECT_FALSE(storm->inPowerBank);
  EXPECT_FLOAT_EQ(Player(Kind::MoveSpeed), 1.0f);
  EXPECT_FLOAT_EQ(Player(Kind::DamageTaken), 0.0f) << "still protected";
  EXPECT_NE(col->excludeLayers(), bankLayer);
  EXPECT_FALSE(storm->powerBank);
  EXPECT_EQ(player->GetComponent<engine::Animator>()->runtimeAnimatorController(), heroLook);
  Run(1.5);
  EXPECT_FLOAT_EQ(Player(Kind::DamageTaken), 0.0f);
  Run(0.5);
  EXPECT_FLOAT_EQ(Player(Kind::DamageTaken), 1.0f);
  EXPECT_EQ(col->excludeLayers(), bankLayer);

  // Had the 500 activations during the bank counted, this would already start another one.
  Activate(999);
  EXPECT_FALSE(storm->inPowerBank) << "a thousand new ones";
  // With temporal warp's in-game 1.3 the in-game sum is 1 + 0.3 - 1: the player takes 0.3.
  PlayerStaticData::ModManager()->SetMod(Mod::Make(1.3f, "Temporal Warp", Mod::ModType::InGame), Kind::DamageTaken);
  Activate();
  ASSERT_TRUE(storm->inPowerBank);
  EXPECT_NEAR(Player(Kind::DamageTaken), 0.3f, 1e-5f);
}

}  // namespace
