/*
 * Checks how the missile talent turns kills, picks and hero hooks into factors for damage, speed
 * and attack speed, and how its ricochet passes a hit on. Kills are reported straight to
 * SpellEventHandler and picks go in by name, after which the talent's getters and counters are
 * read. The ricochet test deals real damage through a spell and compares the health lost with the
 * events fired.
 */
#include <vector>

#include "engine/assets/Resources.h"
#include "game/run/mods/Mod.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/TalentSkill.h"
#include "game/spells/missile/ArrowBase.h"
#include "game/spells/missile/MissileTalent.h"
#include "MissileFixture.h"

namespace {

class Spells_MissileTalent : public missile_testing::MissileTest {
 protected:
  void SetUp() override {
    MissileTest::SetUp();
    Step(1);  // the talent facade collects the talents
    talent = MissileTalent::inst.get();
    ASSERT_TRUE(talent);
  }
  // Kills by a Missile-typed skill, as the kill handlers hear them.
  void MissileKills(int n) {
    // The enemy only serves as the hit's target and does not have to die. Each round reports the
    // same hit as a kill, which makes thousands of kills cheap.
    EnemyStats& e = Enemy({20, 20, 0});
    SpellHitData hit(1.0f, e.gameObject(), &missile, false, false);
    for (int i = 0; i < n; ++i) SpellEventHandler::OnKill(hit);
  }
  // `health` minus what the enemy has left.
  static float Lost(const EnemyStats& e, float health = 1000.0f) { return health - e.health; }

  MissileTalent* talent = nullptr;
  // Carries two types, so handlers for Physical hear its events as well as those for Missile. Hits
  // keep being built from its address, so it lives as long as the fixture.
  const SkillData missile = SkillData::Make({SpellType::Physical, SpellType::Missile});
};

TEST_F(Spells_MissileTalent, AdaptationAndHotStreakDoubleOnlyAtTheirCaps) {
  talent->OnPick("Adaptation");
  HeroTalentCalls::MissileTalent.BrasseSetup(true, false);
  struct Case {
    int kills;  // in all so far
    float damage, attackSpeed;
  };
  const Case cases[] = {{999, 1, 1}, {1000, 2, 1}, {7999, 2, 1}, {8000, 2, 2}, {9000, 2, 2}};
  int done = 0;
  for (const Case& c : cases) {
    // The table holds running totals, so only the difference is reported: 999, then 1, then 6999,
    // 1 and 1000.
    MissileKills(c.kills - done);
    done = c.kills;
    EXPECT_FLOAT_EQ(talent->GetDamage(), c.damage) << c.kills;
    EXPECT_FLOAT_EQ(talent->GetAttackSpeed(), c.attackSpeed) << c.kills;
  }
  // After 9000 kills both counters stand at their caps, so further kills do not push them past.
  EXPECT_EQ(talent->adaptationStacks, MissileTalent::MAX_STACKS_ADAPTATION);
  EXPECT_EQ(talent->hotStreakAmount, MissileTalent::MAX_STACKS_HOTSTREAK);
  // Other types' kills count for neither.
  const SkillData fire = SkillData::Make({SpellType::Fire});
  // Back to zero, because a counter already at its cap would hide a kill that was wrongly counted.
  talent->adaptationStacks = 0;
  SpellHitData hit(1.0f, Enemy({20, 20, 0}).gameObject(), &fire, false, false);
  SpellEventHandler::OnKill(hit);
  EXPECT_EQ(talent->adaptationStacks, 0);
}

TEST_F(Spells_MissileTalent, PicksSetOrAddByTheirLowerCasedNames) {
  const auto* precision = engine::Resources::Load<TalentSkill>("Skills/Talents/Missile/Precision");
  ASSERT_TRUE(precision);
  precision->PickSkill(false);  // through the asset: "Precision" reaches the talent
  // The second pick is what tells setting from adding: a bonus of 0.5 added twice would give 2.0.
  talent->OnPick("precision");
  EXPECT_FLOAT_EQ(talent->speedMod, 1.5f) << "set, not added";
  EXPECT_FLOAT_EQ(talent->damageMod, 1.2f);
  EXPECT_FLOAT_EQ(talent->GetSpeed(), 1.5f);

  talent->OnPick("Dexterous Training");
  talent->OnPick("dexterous training");
  // Two picks of 0.15 each on a factor of one; the player-wide modifiers below add 0.1 per pick.
  EXPECT_FLOAT_EQ(talent->attackSpeedMod, 1.3f);
  ASSERT_EQ(talent->dexterousMods.size(), 2u) << "a modifier per pick";
  for (const auto& mod : talent->dexterousMods) EXPECT_EQ(mod->name, "Dexterous Training");
  EXPECT_FLOAT_EQ(mods->GetMod(ModManager::ModType::AttackSpeed), 1.2f) << "every spell casts faster";

  talent->OnPick("Sharpen");  // another type's talent changes nothing here
  EXPECT_FLOAT_EQ(talent->attackSpeedMod, 1.3f);
  EXPECT_FLOAT_EQ(talent->damageMod, 1.2f);
}

TEST_F(Spells_MissileTalent, AForcedArcherFactorSpeedsTheArrowUpOnce) {
  auto* arrow = Start<ArrowBase>("Arrow");
  ASSERT_TRUE(arrow);
  const float interval = arrow->GetAttackSpeed();
  SetBonusMissile::archerMod = 1.4f;
  // Applied twice, the factor would divide the interval by 1.4 * 1.4 = 1.96.
  EXPECT_FLOAT_EQ(arrow->GetAttackSpeed(), interval / 1.4f);
}

TEST_F(Spells_MissileTalent, ARicochetStrikesANeighbourWithTheHitsDamageAndFiresNothing) {
  int missileHits = 0, physicalKills = 0;
  SpellEventHandler::AddOnHitData(SpellType::Missile, [&](SpellHitData&) { ++missileHits; });
  SpellEventHandler::AddOnKillData(SpellType::Physical, [&](SpellHitData&) { ++physicalKills; });
  talent->OnPick("weakspot");  // before the ricochet: the ricochet sees the weak spot's factor
  talent->OnPick("ricochet");
  auto& missileSpell = MakeSpell(&missile);
  missileSpell.mod = 2.0f;  // an accelerated missile
  EnemyStats& target = Enemy({0, 5, 0});
  Step(1);
  // Each strike starts from 10 damage, which the spell's mod of 2 makes 20; a weak spot raises
  // that to 10 * 2 * 1.5 = 30.
  auto strike = [&] {
    SpellHitData hit(10.0f, target.gameObject(), &missile, false, false);
    missileSpell.DealDamage(&hit);
  };

  strike();  // opens a weak spot
  EXPECT_FLOAT_EQ(Lost(target), 20.0f) << "a lone enemy: nothing else happens";

  EnemyStats& near = Enemy({1.5f, 5, 0});
  EnemyStats& far = Enemy({6, 5, 0});
  Step(1);
  strike();  // strikes the weak spot
  EXPECT_FLOAT_EQ(Lost(target), 20.0f + 30.0f) << "x2 acceleration, x1.5 weak spot";
  EXPECT_FLOAT_EQ(Lost(near), 30.0f) << "the ricochet carries both";
  EXPECT_FLOAT_EQ(Lost(far), 0.0f) << "out of the 2.5 radius";
  EXPECT_EQ(missileHits, 2) << "ricochets fire no hit events";

  // With this one out of the way, the weak newcomer is the only neighbour within the ricochet's
  // radius.
  near.gameObject().SetActive(false);
  Enemy({-1.5f, 5, 0}, 5.0f);
  Step(1);
  strike();
  EXPECT_EQ(kills, 1) << "the ricochet killed the neighbour";
  // The missile data is also Physical, so this handler would have heard the kill if the ricochet
  // had reported it.
  EXPECT_EQ(physicalKills, 0) << "and no kill handler heard of it";
}

TEST_F(Spells_MissileTalent, BrassesHooksSwitchTheHotStreakAndAccelerationOnAndNoBowIsHeld) {
  HeroTalentCalls::MissileTalent.BrasseSetup(false, true);
  EXPECT_TRUE(MissileTalent::Acceleration);
  // Enough kills to fill the streak completely, yet none may count while the first switch is off.
  MissileKills(MissileTalent::MAX_STACKS_HOTSTREAK);
  EXPECT_EQ(talent->hotStreakAmount, 0) << "no hot streak without its talent";
  // Each call sets both switches, so turning the streak on here also turns the acceleration off.
  HeroTalentCalls::MissileTalent.BrasseSetup(true, false);
  EXPECT_FALSE(MissileTalent::Acceleration);
  MissileKills(3);
  EXPECT_EQ(talent->hotStreakAmount, 3);
  EXPECT_FALSE(talent->bow) << "the bow comes only through SetShortBow";
}

}  // namespace
