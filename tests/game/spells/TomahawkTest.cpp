/*
 * Checks the axes that the character kit gives the player: when they are thrown, how they lie on
 * the ground and come back, and what the totem and the aura add. Each test builds its caster
 * through Create, which leaves the first axe already in flight. From there in-game time moves axes
 * from the hand to activeAxes and onGround, and a pick-up or Destroy() returns them to inHand. The
 * totem's damage modifier follows onGround, so the tests check both together.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/mods/Mod.h"
#include "game/run/player/PlayerExperience.h"
#include "game/spells/ReboundFixture.h"
#include "game/spells/rebound/ReboundTemplates.h"
#include "game/spells/rebound/Tomahawk.h"
#include "game/spells/rebound/TomahawkBase.h"

namespace {

class Spells_Tomahawk : public spell_testing::ReboundTest {
 protected:
  // With an enemy far up in range (never reached: the axes lie where they land), so the
  // first throw goes in the frame after the creation.
  TomahawkBase& Create(bool totem, bool aoe, int amount) {
    // The initializer is put into the scene before its CreateTomahawk is called below.
    engine::GameObject::Create("Managers").AddComponent<CharacterTalentInitializer>();
    target = &Post({0, 15, 0});
    Step(2);
    TomahawkBase* c = CharacterTalentInitializer::CreateTomahawk(15, totem, aoe, amount, 2);
    Step(1);
    EXPECT_TRUE(c);
    return *c;
  }
  EnemyStats* target = nullptr;
  // The player's whole damage factor as the mod manager reports it, 1.0 when nothing modifies it.
  float Totem() const { return mods->GetMod(ModManager::ModType::Damage); }
};

TEST_F(Spells_Tomahawk, TheKitMakesTheCasterWithItsAxesSkillAndFixedFlight) {
  TomahawkBase& axes = Create(false, false, 3);
  EXPECT_EQ(player->GetComponent<TomahawkBase>(), &axes);
  // Axes in hand and axes out must add up to the amount, whichever of them has been thrown.
  EXPECT_EQ(axes.inHand + static_cast<int>(axes.activeAxes.size()), 3) << "the first went at once";
  EXPECT_EQ(axes.index, 2);
  EXPECT_EQ(axes.speed, 15.0f);
  EXPECT_EQ(axes.range, 0.6f);
  ASSERT_TRUE(axes.skillData);
  EXPECT_EQ(axes.skillData->name(), "Tomahawk");
  EXPECT_EQ(axes.skillData->Types(), (std::vector<SpellType>{SpellType::Physical, SpellType::Rebound}));
  EXPECT_THROW(axes.OnUpgrade(0), std::logic_error);
  EXPECT_FLOAT_EQ(Totem(), 1.0f) << "without the totem no modifier";
}

TEST_F(Spells_Tomahawk, OneAxeASecondWhileAnyIsInHandAndEachComesBackAfterFifteenSeconds) {
  TomahawkBase& axes = Create(false, false, 2);
  ASSERT_EQ(Live<Tomahawk>().size(), 1u);
  InGameSeconds(0.9);
  EXPECT_EQ(Live<Tomahawk>().size(), 1u);
  // This brings the time since the first throw to about 1.05 s, just past the one-second gap
  // between throws.
  InGameSeconds(0.15);
  EXPECT_EQ(Live<Tomahawk>().size(), 2u) << "the second a second later";
  EXPECT_EQ(axes.inHand, 0);
  InGameSeconds(5.0);
  EXPECT_EQ(Live<Tomahawk>().size(), 2u) << "an empty hand waits";
  // Picked up automatically 15 s after its throw, and thrown again the same frame.
  InGameSeconds(15.0 - 6.05 - 0.05);
  // The waits so far add up to 0.9 + 0.15 + 5.0 + 8.9 = 14.95 s, just short of the first axe's
  // return, so both are still out.
  EXPECT_EQ(axes.activeAxes.size(), 2u);
  InGameSeconds(0.1);
  EXPECT_EQ(axes.activeTimers.size(), 2u) << "back in hand, out again";
  // The axe thrown again sits at the end of the list, behind the one still lying. Its timer counts
  // down from 15 and can have lost 0.1 s at most.
  EXPECT_GT(axes.activeTimers[1], 14.8f);
}

TEST_F(Spells_Tomahawk, TheTotemAddsAFiftiethForEveryAxeOnTheGround) {
  TomahawkBase& axes = Create(true, false, 3);
  // The throws come a second apart, so the third leaves at about 2 s and has landed by 2.8 s.
  InGameSeconds(2.8);
  ASSERT_EQ(axes.onGround, 3);
  // Each lying axe adds 0.05, so three give 1 + 3 * 0.05 = 1.15, and picking one up leaves 1.10.
  EXPECT_FLOAT_EQ(axes.damageModifier->amount(), 1.15f);
  EXPECT_FLOAT_EQ(Totem(), 1.15f);
  // The player walks over one.
  Tomahawk& lying = *axes.activeAxes[0];
  lying.OnTriggerEnter2D(PlayerCol());
  EXPECT_EQ(axes.inHand, 1);
  EXPECT_FLOAT_EQ(axes.damageModifier->amount(), 1.10f);
}

// An axe cleared before it landed never lay on the ground: it must not take the count (and
// the totem) below what lies there. A second contact with an axe already picked up is nothing.
TEST_F(Spells_Tomahawk, OnlyAxesThatLandedLeaveTheGroundCountAndAPickUpCountsOnce) {
  TomahawkBase& axes = Create(true, false, 2);
  Tomahawk& flying = *axes.activeAxes.at(0);
  ASSERT_FALSE(flying.inGround);
  flying.Destroy();  // a clearing area takes it in flight
  EXPECT_EQ(axes.onGround, 0);
  EXPECT_FLOAT_EQ(axes.damageModifier->amount(), 1.0f);
  // One axe was still waiting in hand and the cleared one joins it, which makes the full amount of
  // 2.
  EXPECT_EQ(axes.inHand, 2);
  flying.Destroy();
  EXPECT_EQ(axes.inHand, 2) << "the same axe twice";
  InGameSeconds(2.7);
  ASSERT_EQ(axes.onGround, 2);
  Tomahawk& lying = *axes.activeAxes.at(0);
  lying.OnTriggerEnter2D(PlayerCol());
  lying.OnTriggerEnter2D(PlayerCol());  // two contacts in one step
  EXPECT_EQ(axes.onGround, 1);
  EXPECT_EQ(axes.inHand, 1);
  // One axe is left on the ground: 1 + 0.05. Had the second contact counted as well, this would be
  // 1.0 and the hand would hold 2.
  EXPECT_FLOAT_EQ(axes.damageModifier->amount(), 1.05f);
}

TEST_F(Spells_Tomahawk, DamageGrowsWithThePlayersLevelAndALyingAxeStillCuts) {
  // Set before Create, because the first axe is thrown in there and the test reads the damage it
  // carries.
  experience->level = 10;
  TomahawkBase& axes = Create(false, false, 1);
  // The qualified call goes past the Tomahawk override and gives the damage without the level's
  // share.
  const float base = axes.ReboundBase::GetDamage();
  EXPECT_FLOAT_EQ(axes.GetDamage(), base * 1.5f);
  InGameSeconds(0.7);
  Tomahawk& lying = *axes.activeAxes.at(0);
  ASSERT_TRUE(lying.inGround);
  EXPECT_FLOAT_EQ(lying.damage, base * 1.5f);
  EnemyStats& walker = Post({2, 2, 0});
  const float before = walker.health;
  lying.OnTriggerEnter2D(Col(walker));
  EXPECT_NEAR(Lost(walker, before), lying.damage, 1e-3f);
  // The distant target only gives the caster something to throw at, so it must still have its full
  // health.
  EXPECT_EQ(target->health, 1e4f);
}

TEST_F(Spells_Tomahawk, TheAuraHurtsEveryEnemyInsideItOnceASecond) {
  TomahawkBase& axes = Create(false, true, 1);
  Tomahawk& axe = *axes.activeAxes.at(0);
  ASSERT_TRUE(axe.aoeGO->activeSelf()) << "from the throw on";
  auto& aura = *axe.aoeGO->GetComponent<TomahawkAoE>();
  EnemyStats& e = Post({10, 0, 0});
  const float before = e.health;
  aura.OnTriggerEnter2D(Col(e));
  // Starts a full period at a known moment, so that 0.95 s falls before the tick and 1.05 s after
  // it.
  aura.timer = 1.0f;
  InGameSeconds(0.95);
  EXPECT_EQ(e.health, before);
  InGameSeconds(0.1);
  EXPECT_NEAR(Lost(e, before), 0.5f * axe.damage, 1e-3f);
  aura.OnTriggerExit2D(Col(e));
  // Long enough for another tick to fall due, so an unchanged loss shows that leaving took the
  // enemy off the aura's list.
  InGameSeconds(1.0);
  EXPECT_NEAR(Lost(e, before), 0.5f * axe.damage, 1e-3f) << "gone out of it";
}

}  // namespace
