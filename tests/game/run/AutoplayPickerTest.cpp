#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/run/autoplay/AutoplayPicker.h"
#include "game/run/player/PlayerHealth.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/LevelUpFixture.h"

namespace {

class Run_AutoplayPicker : public levelup_testing::LevelUpTest {
 protected:
  static const SpellSkill* Spell(const std::string& name) {
    return engine::Resources::Load<SpellSkill>(std::string(SpellSkill::kFolder) + "/" + name);
  }
};

TEST_F(Run_AutoplayPicker, NamedSkillsComeFirstBetterKindThenEarlierNamedWithoutRandomDraws) {
  const TalentSkill* precision = Talent("Missile", "Precision");
  const SpellSkill* icicle = Spell("Icicle");
  const SpellSkill* volley = Spell("Blazing Volley");
  health->health = 1.0f;  // hurt: without a named card the heal would win
  struct Case {
    SkillList offer;
    std::vector<std::string> first;
    int card;
    bool heal;  // the card is taken only without it
    bool icicleOwned = false;
  };
  const Case cases[] = {
      {{icicle, precision, volley}, {}, 0, true},                               // no names: the heal
      {{icicle, precision, volley}, {"Precision"}, 1, false},                   // a named talent before all
      {{icicle, precision, volley}, {"Precision", "Blazing Volley"}, 2, false}, // a new spell before a talent
      {{icicle, precision, volley}, {"Blazing Volley", "Icicle"}, 2, false},    // then the earlier named
      {{icicle, precision, volley}, {"Homing Arrow"}, 0, true},                 // named but not offered
      // More of an owned spell comes after a named skill not taken yet, but before the rest.
      {{icicle, precision, volley}, {"Icicle", "Precision"}, 1, false, true},
      {{icicle, precision, volley}, {"Icicle"}, 0, false, true},
  };
  for (const Case& c : cases) {
    icicle->level = c.icicleOwned ? 1 : 0;
    UpgradeManager::NewSetChoices(c.offer, true, false);
    const engine::Random::State before = engine::Random::GetState();
    bool heal = false;
    EXPECT_EQ(AutoplayPicker::ChooseCard(*ui, heal, c.first), c.card) << testing::PrintToString(c.first);
    EXPECT_EQ(heal, c.heal) << testing::PrintToString(c.first);
    const engine::Random::State after = engine::Random::GetState();
    EXPECT_EQ(before.state, after.state) << "no draw from the shared generator";
  }
  icicle->level = 0;
}

TEST_F(Run_AutoplayPicker, TakesTheNamedCardThroughItsPickAndKnowsItsNames) {
  UpgradeManager::NewSetChoices({Spell("Icicle"), Talent("Missile", "Precision")}, false, false);
  StepSeconds(UpgradeManagerUI::kSlideTime + 0.1f);
  ASSERT_TRUE(AutoplayPicker::Pick(*ui, {"Precision"}));
  EXPECT_EQ(UpgradeManager::GetAllAcquiredSkills(), (SkillList{Talent("Missile", "Precision")}));
  EXPECT_FLOAT_EQ(MissileTalent::inst->damageMod, 1.2f) << "the pick reached the talent";

  EXPECT_EQ(AutoplayPicker::UnknownSkills({"Wave of Light", "Nope", "Dexterous Training", "Sniper", "arrow"}),
            (std::vector<std::string>{"Nope", "arrow"}));
}

}  // namespace
