/*
 * Feeds picks to a NewTalentAdder by hand and counts which tier talents land in a local pool, then
 * follows the Arrow from its pick to level 7 and its final upgrade in FinalUpgradeManager. Counts
 * per type build up over a test, so the order of the picks is part of each expectation. Static
 * calls such as SetTempleSkill reach the fixture's adder through NewTalentAdder::inst.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/skills/FinalUpgradeSkill.h"
#include "LevelUpFixture.h"

namespace {

class Skills_TalentTiers : public levelup_testing::LevelUpTest {
 protected:
  void SetUp() override {
    // The base runs first, so that the assignment below is the one that stays in inst.
    LevelUpTest::SetUp();
    NewTalentAdder::inst = &adder;  // the newest one, not the run's
  }
  // The tier lists of `type` in the pool.
  int InPool(const std::string& type, int tier) const {
    int n = 0;
    // Counts pool entries rather than distinct talents, so a tier of two that was added twice
    // shows up as 4.
    for (const TalentSkill* t : adder.talents.at(Type(type)).tiers[static_cast<size_t>(tier)]) n += Count(pool, t);
    return n;
  }
  static SpellType Type(const std::string& name) {
    const auto t = engine::EnumFromName<SpellType>(name);
    EXPECT_TRUE(t) << name;
    // A wrong name fails the test, but the lookup goes on with Neutral instead of reading an empty
    // optional.
    return t.value_or(SpellType::Neutral);
  }
  NewTalentAdder adder;
  SkillList pool;
};

TEST_F(Skills_TalentTiers, EveryTypeHasTwoTwoAndOneTalentsAndNeutralPicksStayInTierZero) {
  for (const char* type : {"Fire", "Arcane", "Holy", "Frost", "Physical", "Storm", "Missile", "Orbital", "Summon",
                           "Radial", "Rebound"}) {
    const auto& tiers = adder.talents.at(Type(type)).tiers;
    EXPECT_EQ(tiers[0].size(), 2u) << type;
    EXPECT_EQ(tiers[1].size(), 2u) << type;
    EXPECT_EQ(tiers[2].size(), 1u) << type;
  }
  EXPECT_EQ(adder.talents.at(SpellType::Neutral).tiers[0].size(), 15u);
}

TEST_F(Skills_TalentTiers, TiersOpenWithTheTypesCountsAndTierTwoReturnsAtEveryPick) {
  // The Arrow belongs to both Physical and Missile, so one pick counts for two types.
  adder.OnPickSpell(*Arrow(), pool);
  adder.OnPickSpell(*Arrow(), pool);
  EXPECT_EQ(InPool("Physical", 0), 2) << "two spells of a type open tier 0 once";
  EXPECT_EQ(InPool("Missile", 0), 2);

  struct Step {
    const char* talent;
    int tier1, tier2;
  };
  // With two spells taken, tier 1 opens at the second talent pick and tier 2 at the fourth. Tier 1
  // then stays at 2 entries, while the single tier 2 talent goes in again at the fifth pick, which
  // makes 2.
  const Step steps[] = {{"Sharpen", 0, 0}, {"Improved Armaments", 2, 0}, {"Living On The Edge", 2, 0},
                        {"Suppresive Fire", 2, 1}, {"Sharpen", 2, 2}};
  for (const Step& s : steps) {
    adder.OnPickTalent(*Talent("Physical", s.talent), pool);
    EXPECT_EQ(InPool("Physical", 1), s.tier1) << s.talent;
    EXPECT_EQ(InPool("Physical", 2), s.tier2) << s.talent;
  }
  auto research = std::make_shared<MageTowerInGameData>();
  research->synergyBonus = 0.05f;
  InGameMageTowerManager::SetData(research);
  // Taken after SetData, so the difference below comes from the pick alone.
  const size_t shrines = InGameMageTowerManager::shrineSteps.size();
  adder.OnPickTalent(*Talent("Neutral", "Sniper"), pool);
  // Asks for the key itself, since an entry holding 0 would already be a change.
  EXPECT_EQ(adder.amounts.count(SpellType::Neutral), 0u) << "a neutral pick changes no count";
  EXPECT_EQ(InGameMageTowerManager::shrineSteps.size(), shrines + 1) << "but refreshes the research bonuses";
}

TEST_F(Skills_TalentTiers, ATempleTalentShiftsItsTypesCounts) {
  const TalentSkill* temple = Talent("Fire", "Flashfire");
  adder.OnPickTalent(*temple, pool);  // taken at run start, before it is recorded
  NewTalentAdder::SetTempleSkill(temple);
  // Recording the temple talent takes it out of its tier, which is why tier 1 later adds one entry
  // and not two.
  EXPECT_EQ(Count(SkillList(adder.talents.at(SpellType::Fire).tiers[1].begin(),
                            adder.talents.at(SpellType::Fire).tiers[1].end()),
                  temple),
            0);
  SpellSkill fire;
  fire.skillData = engine::AssetRef<SkillData>("Skills/Data/Blaze");
  adder.OnPickSpell(fire, pool);
  // One from the temple talent and one from the spell.
  EXPECT_EQ(adder.amounts.at(SpellType::Fire), 2);
  EXPECT_EQ(InPool("Fire", 0), 2);
  adder.OnPickTalent(*Talent("Fire", "Blaze"), pool);
  EXPECT_EQ(InPool("Fire", 1), 0);
  adder.OnPickTalent(*Talent("Fire", "Cauterize"), pool);
  EXPECT_EQ(InPool("Fire", 1), 1) << "only the other tier-1 talent";
  // The third talent after the spell already opens tier 2, the temple talent being the fourth.
  adder.OnPickTalent(*Talent("Fire", "Living Bomb"), pool);
  EXPECT_EQ(InPool("Fire", 2), 1);
}

TEST_F(Skills_TalentTiers, FinalUpgradesWaitForBossRewards) {
  const SpellSkill* arrow = Arrow();
  arrow->PickSkill(true);
  auto& finals = *FinalUpgradeManager::inst;
  EXPECT_EQ(finals.normalSkills, SkillList{arrow});
  EXPECT_EQ(FinalUpgradeManager::GetRandomSkill(arrow), arrow) << "the only entry";

  // A reward at level 6 lifts the spell to 7; its final upgrade then waits.
  for (int i = 0; i < 5; ++i) arrow->PickUpgrade(i % 2);
  ASSERT_EQ(arrow->level, 6);
  // Choosing a skill also takes it off the waiting list, as the next check shows.
  EXPECT_EQ(FinalUpgradeManager::GetChosenSkill(), arrow);
  EXPECT_TRUE(finals.normalSkills.empty());
  // The sixth upgrade, 1 + 6 = 7, is what puts the final upgrade on the list.
  arrow->PickUpgrade(1);
  EXPECT_EQ(Count(manager->allSkills, arrow), 0) << "a spell at level 7 leaves the pool";
  const BaseSkill* final = arrow->finalUpgrade.get();
  EXPECT_EQ(finals.finalSkills, SkillList{final});
  EXPECT_TRUE(FinalUpgradeManager::HasSkillsToUpgrade());
  EXPECT_EQ(FinalUpgradeManager::GetChosenSkill(), final);
  EXPECT_FALSE(FinalUpgradeManager::HasSkillsToUpgrade());

  // A final upgrade already taken never waits again.
  final->PickSkill(true);
  // Called directly, because the spell is past the upgrade that would add it. The taken final is
  // skipped and the list stays empty.
  FinalUpgradeManager::AddFinalSkill(*arrow);
  EXPECT_TRUE(finals.finalSkills.empty());
}

}  // namespace
