/*
 * Tests what happens at the moment an enemy freezes, along with the damage and size bonuses of the
 * frost talents. Picks add hooks to FrostTalent::OnFrozen, which run in the order they were added
 * when an enemy becomes frozen, by a direct call or by enough chill. The tests read the outcome
 * from health lost, and slip their own hooks between picks to see that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/talents/FrostTalent.h"

#include "../enemies/StatusFixture.h"

namespace {

using Kind = ModManager::ModType;

class Skills_FrostTalent : public status_testing::StatusTest {
 protected:
  // Health lost since the earlier reading, as a share of maximum health rather than of what was
  // left, so successive freezes can be compared directly.
  static float Lost(EnemyStats& e, float before) { return (before - e.health) / e.GetMaxHealth(); }
};

TEST_F(Skills_FrostTalent, HypothermiaTakesAShareThatShrinksWithEachFreezeOfOneLife) {
  FreshFrostTalent().OnPick("Hypothermia");
  EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
  e.health = e.GetMaxHealth();
  // The nth freeze takes 0.2 / n. The four add up to about 0.42 of the maximum, so the enemy lives
  // through them all.
  const float shares[] = {0.2f, 0.1f, 0.2f / 3.0f, 0.05f};
  for (float share : shares) {
    const float before = e.health;
    S(e).BecomeFrozen(false);
    EXPECT_NEAR(Lost(e, before), share, 1e-4f);
    // Thawed so that the next BecomeFrozen is a new freeze and counts as one.
    S(e).RemoveFreeze();
  }
  // A reused enemy starts its count again.
  e.gameObject().SetActive(false);
  e.gameObject().SetActive(true);
  e.health = e.GetMaxHealth();
  const float before = e.health;
  S(e).BecomeFrozen(false);
  EXPECT_NEAR(Lost(e, before), 0.2f, 1e-4f);
}

TEST_F(Skills_FrostTalent, FreezeHooksRunInPickOrderAndFrigidWindsHitsTheFrozenEnemyToo) {
  FrostTalent& frost = FreshFrostTalent();
  std::vector<std::string> order;
  frost.OnPick("frigid winds");
  // A marker hook: its place in the list shows when the pick before it had its turn.
  FrostTalent::OnFrozen += [&](EnemyStats&, int) { order.push_back("after frigid winds"); };
  frost.OnPick("hypothermia");
  FrostTalent::OnFrozen += [&](EnemyStats&, int) { order.push_back("after hypothermia"); };
  frost.OnPick("cold-blooded");  // threshold 35, and 15 % more damage
  EXPECT_EQ(FrostTalent::ChillToFreeze(), 35);
  EXPECT_NEAR(PlayerStaticData::ModManager()->GetMod(Kind::Damage), 1.15f, 1e-4f);
  // Santa's hook comes after the picks made before it: the gusts hit before the frozen
  // enemy takes half as much again.
  SB_Santa().OnPick();

  EnemyStats& e = Enemy({3, 0, 0}, 1e6f);
  EnemyStats& near = Enemy({5, 0, 0}, 1e6f);
  // The gust starts at x = 3. The enemy two units away is hit, this one at three units is not.
  EnemyStats& far = Enemy({6, 0, 0}, 1e6f);
  const float max = e.GetMaxHealth();
  const float full = e.health;
  const float taken = e.GetDamageTaken();
  S(e).ApplyChill(35);
  ASSERT_TRUE(S(e).IsFrozen());
  EXPECT_EQ(order, (std::vector<std::string>{"after frigid winds", "after hypothermia"}));
  // The intake factor was read before the freeze. Had Santa's hook run before the gust, the gust
  // would have cost 15 times that factor instead of 10.
  EXPECT_NEAR(full - e.health, 10.0f * taken + 0.2f * max, 1e-2f);
  EXPECT_NEAR(e.GetDamageTaken(), 1.5f * taken, 1e-4f) << "santa, last";
  EXPECT_NEAR(full - near.health, 10.0f * near.GetDamageTaken(), 1e-2f);
  EXPECT_EQ(far.health, full);
}

TEST_F(Skills_FrostTalent, DeepFreezeCountsChilledEnemiesAndFrostPhobiaSizesFrostSpells) {
  FrostTalent& frost = FreshFrostTalent();
  // Just the first and the last switch are on; the size of 1.3 and the damage bonus below come
  // from them.
  HeroTalentCalls::FrostTalent.BerthaSetup(true, false, false, true);
  EXPECT_FLOAT_EQ(frost.GetSize(), 1.3f);
  for (int i = 0; i < 40; ++i) Enemy({3.0f + 0.1f * static_cast<float>(i), 0, 0});  // each enters chilled
  EXPECT_NEAR(PlayerStaticData::ModManager()->GetMod(Kind::Damage), 1.2f, 1e-4f);
  const ::Mod* mod = frost.nightsWatch.get();
  EXPECT_EQ(mod->type(), ::Mod::ModType::HeroTalent);
}

TEST_F(Skills_FrostTalent, AShatterChainThroughAPackedCrowdEndsAtOnceKillingEachEnemyOnce) {
  FrostTalent& frost = FreshFrostTalent();
  frost.OnPick("shatter");
  frost.OnPick("frigid winds");
  std::vector<EnemyStats*> crowd;
  // Forty columns and 25 rows, half a unit apart, so each enemy has neighbours well inside the
  // reach of a gust.
  for (int i = 0; i < 1000; ++i) {
    // 1 health: frigid winds' 10 kills each one it reaches.
    crowd.push_back(&Enemy({static_cast<float>(i % 40) * 0.5f, static_cast<float>(i / 40) * 0.5f, 0}, 1.0f));
  }
  // One freeze starts it all, and no frame is stepped before the checks, so the whole chain must
  // finish within this call. A chain that stopped short would leave the count under 1000; an enemy
  // killed twice would push it over.
  S(*crowd.front()).BecomeFrozen(false);
  EXPECT_EQ(kills, 1000);
  for (EnemyStats* e : crowd) EXPECT_FALSE(e->gameObject().activeSelf());
}

}  // namespace
