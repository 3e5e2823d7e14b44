/*
 * Checks which cards a level-up offers and how an offer opens, changes and closes. The first tests
 * draw thousands of times from the weights and the slot rules and compare the shares with the
 * expected odds; the later ones drive UpgradeManager through offers, rerolls, heals and the start
 * of a run. Weights, the manager's lists and the research record are shared state that a test sets
 * before it asks for cards. Pools hold plain pointers, so a skill is recognised by its address and
 * not by its data.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/skills/levelup/UpgradeManagerSkillChooser.h"
#include "LevelUpFixture.h"

namespace {

using levelup_testing::LevelUpTest;
using Chooser = UpgradeManagerSkillChooser;

class Skills_LevelUpChoice : public LevelUpTest {
 protected:
  // A spell made in code, typed by the skill data at `data`.
  const SpellSkill& Spell(const std::string& data, int level) {
    auto s = std::make_unique<SpellSkill>();
    s->skillData = engine::AssetRef<SkillData>(data);
    s->level = level;
    spells.push_back(std::move(s));
    return *spells.back();
  }
  void Own(int n) {
    // Each spell is a separate object with the same data. Writing straight to the list skips
    // UpdateAcquiredSkills, so owning six this way leaves the manager's pool untouched.
    for (int i = 0; i < n; ++i) manager->acquiredSpells.push_back(&Spell("Skills/Data/Arrow", 1));
  }
  // Held by unique_ptr so that addresses stay fixed while the vector grows; pools and the
  // manager's lists keep raw pointers to these spells.
  std::vector<std::unique_ptr<SpellSkill>> spells;
};

TEST_F(Skills_LevelUpChoice, TypesWeighTwoToTheOwnedSpellsAndNeutralPicksSixAsAGroup) {
  Weights& w = *Weights::inst;
  EXPECT_EQ(w.amounts, (std::map<SpellType, int>{{SpellType::Neutral, 6}}));
  Weights::AddSkill(*Arrow());
  Weights::AddSkill(*Arrow());
  // Arrow counts for both of its types, two points a time: 2 x 2 = 4 for each.
  EXPECT_EQ(w.amounts.at(SpellType::Physical), 4);
  EXPECT_EQ(w.amounts.at(SpellType::Missile), 4);

  // One Fire spell and two Frost spells: Frost 4, Fire 2, Neutral 6 of 12.
  w.amounts = {{SpellType::Neutral, 6}, {SpellType::Fire, 2}, {SpellType::Frost, 4}};
  const SkillList pool{Talent("Fire", "Blaze"), Talent("Frost", "Shatter"), Talent("Frost", "Permafrost"),
                       Talent("Neutral", "Sniper"), Talent("Neutral", "Armour"), Talent("Neutral", "Overkill")};
  std::map<SpellType, int> drawn;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    // A draw removes the chosen card from the list it is given, so each round starts from a fresh
    // copy.
    SkillList copy = pool;
    const BaseSkill* chosen = nullptr;
    ASSERT_TRUE(Weights::GetWeightedTalent(chosen, copy, true, true));
    ++drawn[chosen->Data().Types().front()];
    EXPECT_EQ(copy.size(), pool.size() - 1) << "the drawn card leaves the pool";
  }
  // With 6000 draws the standard error is at most about 0.0065, so 0.03 leaves more than four of
  // them and a chance failure is very unlikely.
  EXPECT_NEAR(drawn[SpellType::Frost] / double(kDraws), 1.0 / 3, 0.03);
  EXPECT_NEAR(drawn[SpellType::Fire] / double(kDraws), 1.0 / 6, 0.03);
  EXPECT_NEAR(drawn[SpellType::Neutral] / double(kDraws), 1.0 / 2, 0.03);

  // Storm has no entry in `amounts`. That counts as an error in the setup, unlike the empty pool
  // below, which is reported by returning false.
  SkillList unweighted{Talent("Storm", "Voltage")};
  const BaseSkill* chosen = nullptr;
  EXPECT_THROW(Weights::GetWeightedTalent(chosen, unweighted, true, true), std::logic_error)
      << "a talent of a type without weight";
  SkillList none;
  EXPECT_FALSE(Weights::GetWeightedTalent(chosen, none, false, true));
}

TEST_F(Skills_LevelUpChoice, AHeroTableFavoursATypeByNameAndAnUnknownNameIsAnErrorNamingIt) {
  HeroTalentCalls::Weights.AddExtraWeight("Missile");
  EXPECT_EQ(Weights::inst->extraWeight, std::vector<SpellType>{SpellType::Missile});
  // The bad name goes to the log and leaves the list as it was, so a typing slip in a hero table
  // does not stop the run.
  HeroTalentCalls::Weights.AddExtraWeight("Missle");
  EXPECT_EQ(Weights::inst->extraWeight, std::vector<SpellType>{SpellType::Missile}) << "a misspelt type weighs nothing";
  EXPECT_TRUE(log().Contains("'Missle'", engine::LogType::Error));
}

TEST_F(Skills_LevelUpChoice, FavouredTypesMakeTheirSpellsThreeOrFiveTimesAsLikely) {
  Weights::AddExtraWeight(SpellType::Physical);
  Weights::AddExtraWeight(SpellType::Physical);  // listed twice, counts once
  const SpellSkill& plain = Spell("Skills/Data/Blaze", 0);   // Fire
  const SpellSkill& one = Spell("Skills/Data/Sharpen", 0);   // Physical
  const SpellSkill& two = Spell("Skills/Data/Arrow", 0);     // Physical, Missile
  // Added after the spells were made, so favour has to be worked out at the draw and not stored in
  // the spell.
  Weights::AddExtraWeight(SpellType::Missile);
  const SkillList pool{&plain, &one, &two, Talent("Neutral", "Sniper")};
  std::map<const BaseSkill*, int> drawn;
  constexpr int kDraws = 9000;
  for (int i = 0; i < kDraws; ++i) {
    SkillList copy = pool;
    const BaseSkill* chosen = nullptr;
    ASSERT_TRUE(Weights::GetWeightedSpell(chosen, copy));
    ++drawn[chosen];
  }
  EXPECT_EQ(drawn.count(pool[3]), 0u) << "talents are not in the spell draw";
  // A spell weighs 1 plus 2 for each favoured type it has: 1 + 3 + 5 = 9. If the repeated Physical
  // counted twice, the weights would be 1, 5 and 7, and this share would drop to 1/13.
  EXPECT_NEAR(drawn[&plain] / double(kDraws), 1.0 / 9, 0.02);
  EXPECT_NEAR(drawn[&one] / double(kDraws), 3.0 / 9, 0.02);
  EXPECT_NEAR(drawn[&two] / double(kDraws), 5.0 / 9, 0.02);
}

TEST_F(Skills_LevelUpChoice, SlotRulesFollowTheOwnedSpells) {
  const BaseSkill* blaze = Talent("Fire", "Blaze");
  // Fire starts without weight, and a weighted talent draw on such a type throws, so Blaze needs
  // this entry first.
  Weights::inst->amounts[SpellType::Fire] = 2;
  const SpellSkill& fresh = Spell("Skills/Data/Blaze", 0);

  // Fewer than six spells: a talent slot 8 % of the time, then any card of two: 4 %.
  int talentsFirst = 0;
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) {
    const SkillList cards = Chooser::GetThreeSkills({&fresh, blaze});
    ASSERT_EQ(cards.size(), 2u) << "a dry pool gives fewer cards, never an empty one";
    if (cards[0] == blaze) ++talentsFirst;
  }
  EXPECT_NEAR(talentsFirst / double(kDraws), 0.04, 0.012);

  // Six spells: the first card is always a weighted talent, the upgrade chance 0.45.
  Own(6);
  EXPECT_FLOAT_EQ(Chooser::GetUpgradeChance(), 0.45f);
  // The rule is certain and not a matter of odds, so repeated draws serve to catch a single
  // exception.
  for (int i = 0; i < 200; ++i) {
    const SkillList cards = Chooser::GetThreeSkills({&fresh, blaze, Talent("Neutral", "Sniper"), Arrow()});
    ASSERT_FALSE(cards.empty());
    EXPECT_TRUE(SkillLists::IsTalent(cards[0]));
  }
  // No talent in the pool: the talent slot falls back to the spell draw.
  EXPECT_EQ(Chooser::GetThreeSkills({&fresh}), SkillList{&fresh});
}

TEST_F(Skills_LevelUpChoice, AfterATalentCardAnotherSlotIsATalentSlotOneTimeInTen) {
  // Six spells: the first card is a weighted talent. The second is an unweighted slot (any card
  // of the rest) with chance 0.1, else the spell draw, which here can only give the spell.
  Own(6);
  const SpellSkill& fresh = Spell("Skills/Data/Blaze", 0);
  SkillList pool{&fresh};
  for (const char* name : {"A Very Cool Hat", "Armour", "Blunt Weapons", "Dice Roll", "Fast Learner",
                           "Fingerless Gloves", "Ignition", "Improved Form", "Magnifying Glass"}) {
    // Neutral has weight from the start, so these talents need no entry of their own.
    pool.push_back(Talent("Neutral", name));
  }
  constexpr int kDraws = 20000;
  int secondTalents = 0;
  for (int i = 0; i < kDraws; ++i) {
    // The first card takes one of the nine talents, leaving eight and the spell for the second
    // slot: 0.1 x 8 / 9 is about 0.089.
    const SkillList cards = Chooser::GetThreeSkills(pool);
    ASSERT_EQ(cards.size(), 3u);
    ASSERT_TRUE(SkillLists::IsTalent(cards[0]));
    if (SkillLists::IsTalent(cards[1])) ++secondTalents;
  }
  // 0.1 x 8 talents of the 9 cards left.
  EXPECT_NEAR(secondTalents / double(kDraws), 0.1 * 8 / 9, 0.008);
}

TEST_F(Skills_LevelUpChoice, AGuaranteedSynergyLevelOffersOnlyTalents) {
  // The record lists player levels, and the current one is put in, so the very next offer falls
  // under the rule.
  research->guaranteedSynergy = {PlayerStaticData::Level()};
  Weights::inst->amounts[SpellType::Fire] = 2;
  const SpellSkill& fresh = Spell("Skills/Data/Blaze", 0);
  // Exactly three talents for three slots: any slot that went to the spell draw would show the
  // spell.
  const SkillList pool{&fresh, Talent("Fire", "Blaze"), Talent("Fire", "Cauterize"), Talent("Neutral", "Sniper")};
  for (int i = 0; i < 100; ++i) {
    const SkillList cards = Chooser::GetThreeSkills(pool);
    ASSERT_EQ(cards.size(), 3u);
    for (const BaseSkill* c : cards) EXPECT_TRUE(SkillLists::IsTalent(c));
  }
}

TEST_F(Skills_LevelUpChoice, TheSixthSpellTakesEveryUnownedSpellOutOfThePool) {
  const SpellSkill& spare = Spell("Skills/Data/Blaze", 0);
  manager->allSkills.push_back(&spare);
  std::vector<const SpellSkill*> owned;
  for (int i = 0; i < 6; ++i) {
    owned.push_back(&Spell("Skills/Data/Arrow", 1));
    manager->allSkills.push_back(owned.back());
    // Called after the spell has joined the pool, as it would be in a run. The first five calls
    // leave `spare` alone; the sixth fills the last slot and clears it out.
    UpgradeManager::UpdateAcquiredSkills(*owned.back());
    EXPECT_EQ(Count(manager->allSkills, &spare), i < 5 ? 1 : 0) << "after spell " << i + 1;
  }
  // Arrow shares its data with the owned spells, so this holds only if ownership is judged by
  // object.
  EXPECT_EQ(Count(manager->allSkills, Arrow()), 0) << "the unowned Arrow left too";
  for (const SpellSkill* s : owned) EXPECT_EQ(Count(manager->allSkills, s), 1) << "owned spells stay";
  // Reporting an owned spell again must not add a second entry to either list.
  UpgradeManager::UpdateAcquiredSkills(*owned[0]);
  EXPECT_EQ(manager->acquiredSkills.size(), 6u) << "each skill once";
  EXPECT_EQ(FinalUpgradeManager::inst->normalSkills.size(), 6u);
}

TEST_F(Skills_LevelUpChoice, RerollsAreOneMoreThanTheResearchGrantsAndSkipTheReplacedCards) {
  UpgradeManager::NewChoices(false);
  EXPECT_FALSE(ui->rerollButton->gameObject().activeSelf()) << "never at level 1";
  UpgradeManager::CloseUpgradeManager();

  experience->level = 2;
  UpgradeManager::NewChoices(false);
  ASSERT_TRUE(UpgradeManager::IsActive());
  // The pause is filed under the manager object's name. Closing the offer sets the entry back to 1
  // and leaves it in the map, which is why `at` still finds it below.
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(manager->gameObject().name()), 0.0f) << "the run waits";
  ASSERT_TRUE(ui->rerollButton->gameObject().activeSelf());
  EXPECT_EQ(ui->rerolltext->text, "1");
  // A copy, because the reroll replaces `currentSkills`.
  const SkillList before = manager->currentSkills;
  ASSERT_EQ(before.size(), 3u);
  manager->Reroll();
  EXPECT_EQ(manager->rerollsUsed, 1);
  EXPECT_FALSE(ui->rerollButton->gameObject().activeSelf()) << "none left";
  for (const BaseSkill* card : manager->currentSkills) EXPECT_EQ(Count(before, card), 0) << card->name();
  UpgradeManager::CloseUpgradeManager();
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(manager->gameObject().name()), 1.0f);

  research->spellRerolls = 2;
  UpgradeManager::NewChoices(false);
  // Used rerolls carry over from offer to offer: 1 + 2 granted, less the one spent above, leaves
  // 2.
  EXPECT_EQ(ui->rerolltext->text, "2");
}

TEST_F(Skills_LevelUpChoice, TheHealSkipsTheOfferRightAfterAHealButARerollShowsItAgain) {
  experience->level = 11;
  health->health = 10.0f;
  UpgradeManager::NewChoices(true);
  ASSERT_TRUE(ui->healButton->gameObject().activeSelf());
  manager->Heal();
  // The heal gives 50 on top of 10 and closes the offer, taking the place of a card.
  EXPECT_FLOAT_EQ(health->health, 60.0f);
  EXPECT_FALSE(UpgradeManager::IsActive());

  UpgradeManager::NewChoices(true);
  EXPECT_FALSE(ui->healButton->gameObject().activeSelf());
  manager->Reroll();
  EXPECT_TRUE(ui->healButton->gameObject().activeSelf());
}

TEST_F(Skills_LevelUpChoice, AnOfferWithNothingToDrawDoesNotHoldTheRun) {
  manager->allSkills.clear();
  UpgradeManager::NewChoices(false);
  // Without cards nothing could be clicked to close the screen, so an opened offer would leave the
  // run paused for good.
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Skills_LevelUpChoice, HeldStartChoicesFollowTheStartSpellsOwnChoice) {
  const SkillList choices{Talent("Neutral", "Sniper"), Talent("Neutral", "Armour"), Talent("Neutral", "Overkill"),
                          Talent("Neutral", "Dice Roll")};
  // Comes before the start of the game so that the choices are held back and offered once the
  // start spell is dealt with.
  UpgradeManager::SetStartWithQueue();
  UpgradeManager::OnGameStart(Arrow(), choices);
  ASSERT_TRUE(UpgradeManager::IsActive());
  // Three of the four choices are shown, so the held list is drawn from like a pool.
  EXPECT_EQ(manager->currentSkills.size(), 3u);
  for (const BaseSkill* c : manager->currentSkills) EXPECT_EQ(Count(choices, c), 1);
  EXPECT_FALSE(manager->startChoices) << "offered once";
  manager->currentSkills[0]->PickSkill(true);
  EXPECT_FALSE(UpgradeManager::IsActive());
  // Checked after the pick because a further queued offer would have paused the run again.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
