/*
 * Starts a run with chosen research values and checks what they do to the temple screen, the
 * pause, the shrine modifiers, the hit damage and the owned talents. Derived fixtures override
 * Research(), which SetUp calls on the start record before the run begins; SetUp then steps frames
 * until the temple and its pause entry exist. The last test needs no run and checks how a settings
 * text is applied to the research data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/MageTowerInGameData.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/run/research/ResearchSettings.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "../EnemyRunFixture.h"

namespace {

// A normal level started with the research of `Research()`.
class ResearchTest : public run_testing::RunTest {
 protected:
  // Runs between making the record and starting the run, so an override's values are there from
  // the first frame. Left empty, it gives a run without added research.
  virtual void Research(MageTowerInGameData&) {}
  void SetUp() override {
    RunTest::SetUp();
    auto record = RecordWithoutStartChoices();
    Research(*record->heroData->mageTowerData);
    DefaultRun::Start(record);
    // Waits at most 120 frames. The pause entry is part of the condition because Pause() looks it
    // up with at(), which throws when the key is missing.
    for (int i = 0; i < 120 && !(OnGameLoadIn::Instance && InGameTempleBonus::inst && PlayerStaticData::Player() &&
                                 TimeScaleManager::inst && TimeScaleManager::inst->timeScales.contains(InGameTempleBonus::kPause));
         ++i) {
      Step(1);
    }
    ASSERT_TRUE(InGameTempleBonus::inst && PlayerStaticData::Player());
    temple = InGameTempleBonus::inst.get();
  }
  // The temple's own factor on game time: 0 holds the run, 1 lets it go on.
  static float Pause() { return TimeScaleManager::inst->timeScales.at(InGameTempleBonus::kPause); }
  InGameTempleBonus* temple = nullptr;
};

class Run_ResearchNone : public ResearchTest {};

TEST_F(Run_ResearchNone, WithoutResearchTheRunStartsWithNoScreenNoPauseAndNoShrine) {
  EXPECT_FALSE(temple->screen->activeSelf());
  EXPECT_EQ(Pause(), 1.0f);
  EXPECT_FALSE(temple->startGame) << "the run was started";
  EXPECT_TRUE(InGameMageTowerManager::allShrineMods.empty());
  const float crit = NeutralManager::CritChance();
  InGameMageTowerManager::UpdateShrineStats();
  EXPECT_TRUE(InGameMageTowerManager::shrineSteps.empty()) << "a talent pick says nothing";
  EXPECT_FLOAT_EQ(NeutralManager::CritChance(), crit);
}

class Run_ResearchShrine : public ResearchTest {
  void Research(MageTowerInGameData& r) override { r.synergyBonus = 0.05f; }
};

TEST_F(Run_ResearchShrine, EightModifiersAndTenDrawsEachShownInCyan) {
  EXPECT_FALSE(temple->screen->activeSelf()) << "the shrine needs no screen";
  std::set<std::string> names;
  for (const auto& [kind, mod] : InGameMageTowerManager::allShrineMods) names.insert(mod->name);
  EXPECT_EQ(names, (std::set<std::string>{"Shrine Damage", "Shrine AttackSpeed", "Shrine Size", "Shrine Armour",
                                          "Shrine MoveSpeed", "Shrine Range", "Shrine TravelSpeed", "Shrine XpRate"}));
  PlayerModManager& mods = *PlayerStaticData::ModManager();
  // Read before the first shrine update, because the checks below compare growth and not absolute
  // values.
  const float crit = NeutralManager::CritChance(), critDamage = NeutralManager::CritDamageMod();

  InGameMageTowerManager::UpdateShrineStats();
  Step(1);
  bool cyan = false;
  for (DamageText* t : DamageTextSpawner::inst->GetComponentsInChildren<DamageText>(true)) {
    // The newest step's text is what identifies the shrine's number among the other damage texts.
    if (t->text && t->text->text == InGameMageTowerManager::shrineSteps.back()) {
      cyan = t->color == engine::Color32(0, 255, 255, 255);
    }
  }
  EXPECT_TRUE(cyan) << "a cyan text over the player";
  constexpr int kPicks = 1000;
  // Counts from 1 because one update was already made above, which brings the total to kPicks.
  for (int i = 1; i < kPicks; ++i) InGameMageTowerManager::UpdateShrineStats();
  int crits = 0, critDamages = 0, stats = 0;
  for (const std::string& step : InGameMageTowerManager::shrineSteps) {
    // rfind with position 0 tests for a prefix: 0.05 of research has to read as "+5% ".
    EXPECT_EQ(step.rfind("+5% ", 0), 0u) << step;
    if (step == "+5% Crit") ++crits;
    else if (step == "+5% Crit Damage") ++critDamages;
    else ++stats;
  }
  // Two of ten equal draws are the criticals, so about 100 of 1000 picks each. The standard
  // deviation is about 0.0095, so 0.03 allows roughly three of them.
  EXPECT_NEAR(crits / double(kPicks), 0.1, 0.03);
  EXPECT_NEAR(critDamages / double(kPicks), 0.1, 0.03);
  // Follows the picks actually drawn, not the expected share: 100 crit picks must add 5.0.
  EXPECT_NEAR(NeutralManager::CritChance() - crit, 0.05f * crits, 1e-3f);
  EXPECT_NEAR(NeutralManager::CritDamageMod() - critDamage, 0.05f * critDamages, 1e-3f);
  float grown = 0.0f;
  // Amounts are multipliers that start at 1, so the part above 1 is the growth. About 800 picks of
  // 0.05 sum to about 40 over the eight modifiers, hence the wider tolerance for float rounding.
  for (const auto& [kind, mod] : InGameMageTowerManager::allShrineMods) grown += mod->amount() - 1.0f;
  EXPECT_NEAR(grown, 0.05f * stats, 1e-2f);
  EXPECT_GT(mods.GetMod(ModManager::ModType::Damage), 1.0f) << "the player's damage grew";
}

class Run_ResearchElement : public ResearchTest {
  void Research(MageTowerInGameData& r) override { r.elementRollAmount = 1.2f; }
};

TEST_F(Run_ResearchElement, OneElementsHitsDealMoreForTheWholeRun) {
  ASSERT_TRUE(temple->screen->activeSelf());
  EXPECT_FALSE(temple->temple->activeSelf());
  EXPECT_TRUE(temple->seer->activeSelf());
  EXPECT_EQ(Pause(), 0.0f) << "the run waits for the player";
  // The run draws the element itself, so the test reads which one it got and derives its
  // expectations from that.
  const SpellTypeData* element = InGameMageTowerManager::currentElement;
  ASSERT_TRUE(element);
  EXPECT_EQ(temple->seerTitle->text, element->name());
  EXPECT_EQ(temple->seerText->text, "All " + element->name() + " damage is increased by +20%");

  const std::array<SpellType, 6> elements{SpellType::Fire, SpellType::Arcane, SpellType::Holy,
                                          SpellType::Frost, SpellType::Physical, SpellType::Storm};
  engine::GameObject& target = engine::GameObject::Create("Target");
  for (SpellType type : elements) {
    // The element is paired with Missile in each case, so the element is the one thing that
    // differs between the six hits.
    const SkillData skill = SkillData::Make({type, SpellType::Missile});
    SpellHitData hit(10.0f, target, &skill, false, false);
    hit.damage = 10.0f;  // whatever the critical roll made of it
    SpellEventHandler::OnHit(hit);
    // With a factor of 1.2, a hit of 10 becomes 12 for the drawn element and stays 10 for the
    // other five.
    EXPECT_FLOAT_EQ(hit.damage, type == element->type ? 12.0f : 10.0f) << static_cast<int>(type);
  }
  temple->Close();
  EXPECT_EQ(Pause(), 1.0f);
  EXPECT_FALSE(temple->screen->activeSelf());
}

class Run_ResearchTemple : public ResearchTest {
  void Research(MageTowerInGameData& r) override { r.startWithSynergy = true; }
};

TEST_F(Run_ResearchTemple, TheTempleGrantsATierTwoTalentAtOnce) {
  ASSERT_TRUE(temple->screen->activeSelf());
  EXPECT_TRUE(temple->temple->activeSelf());
  EXPECT_FALSE(temple->seer->activeSelf());
  const TalentSkill* talent = temple->templeTalent;
  ASSERT_TRUE(talent);
  // Tiers count from 0 in the data and from 1 on the screen, so tier 1 is shown as "Tier 2".
  EXPECT_EQ(talent->tier, 1);
  EXPECT_EQ(temple->tierText->text, "Tier 2");
  EXPECT_EQ(temple->talentTitle->text, talent->skillName);
  // Looked up while the screen is still open, so the talent can't depend on Close() to be granted.
  const auto& owned = UpgradeManager::GetAllAcquiredSkills();
  EXPECT_NE(std::find(owned.begin(), owned.end(), talent), owned.end()) << "taken before the run starts";
  int lines = temple->talentDescription->lineCount();
  // One shadow per line of the description: with three lines, shadows 0, 1 and 2 are on and the
  // rest are off.
  for (int i = 0; i < InGameTempleBonus::kShadows; ++i) EXPECT_EQ(temple->shadows[static_cast<size_t>(i)]->activeSelf(), i < lines);
  temple->Close();
  EXPECT_EQ(Pause(), 1.0f);
}

// Uses the plain test base, as Apply works on a data object and needs no running level.
class Run_ResearchSettings : public ::testing::Test {};

TEST_F(Run_ResearchSettings, MembersAreSetByNameAndABadKeyOrValueChangesNothing) {
  MageTowerInGameData r;
  std::string error;
  // Pairs are separated by commas, and the numbers of a list by plus signs, so "5+10" becomes the
  // two entries 5 and 10.
  ASSERT_TRUE(ResearchSettings::Apply(r, "synergyBonus=0.05,elementRollAmount=1.2,startWithSynergy=1,guaranteedSynergy=5+10,spellRerolls=2", error))
      << error;
  EXPECT_FLOAT_EQ(r.synergyBonus, 0.05f);
  EXPECT_FLOAT_EQ(r.elementRollAmount, 1.2f);
  EXPECT_TRUE(r.startWithSynergy);
  EXPECT_EQ(r.guaranteedSynergy, (std::vector<int>{5, 10}));
  EXPECT_EQ(r.spellRerolls, 2);
  // In order: unknown name, missing value, text for a number, a flag other than 0 or 1, a negative
  // count, a list ending in a plus, and a value that is no number. The last case puts a valid pair
  // before an unknown name, so colosseum staying false shows that a later error also holds back
  // the earlier pairs.
  for (const char* bad : {"speed=2", "synergyBonus", "synergyBonus=fast", "startWithSynergy=2", "spellRerolls=-1",
                          "guaranteedSynergy=5+", "elementRollAmount=nan", "colosseum=1,nope=1"}) {
    // Works on a copy, so one bad text can't influence the next case.
    MageTowerInGameData same = r;
    EXPECT_FALSE(ResearchSettings::Apply(same, bad, error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(same.colosseum) << bad << ": left as it was";
  }
}

}  // namespace
