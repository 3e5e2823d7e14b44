#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "game/run/standins/ResearchStandIns.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/NeutralSkill.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "support/EngineTest.h"

namespace {

class Skills_Assets : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    InGameMageTowerManager::SetData(nullptr);
    engine::Resources::SetRoot("");
    EngineTest::TearDown();
  }
};

TEST_F(Skills_Assets, TheSpellContentLoadsCleanly) {
  engine::Resources::Clear();
  EXPECT_EQ(engine::Resources::LoadAll<SpellTypeData>("Skills/Types").size(), 12u);
  const auto spells = engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder);
  ASSERT_EQ(spells.size(), 1u);
  const SpellSkill& arrow = *spells[0];
  EXPECT_EQ(arrow.Data().Types(), (std::vector<SpellType>{SpellType::Physical, SpellType::Missile}));
  EXPECT_EQ(arrow.spellStatsData->upgradeData.size(), 3u);
  EXPECT_EQ(arrow.finalUpgrade->script, arrow.script);
  const auto picks = engine::Resources::LoadAll<TalentSkill>(TalentSkill::kNeutralFolder);
  EXPECT_EQ(picks.size(), 15u);
  for (const TalentSkill* p : picks) {
    EXPECT_EQ(p->script, "NeutralManager") << p->name();
    EXPECT_EQ(p->Data().Types(), (std::vector<SpellType>{SpellType::Neutral})) << p->name();
    EXPECT_EQ(p->skillName, p->name());
  }
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

TEST_F(Skills_Assets, AnUnknownBehaviourClassIsALoadErrorNamingTheAsset) {
  const auto root = engine::testing::UniqueTempDir("skills");
  std::filesystem::create_directories(root / "Skills/Spells");
  std::ofstream(root / "Skills/Spells/Bolt.json") << R"({"type": "SpellSkill", "script": "BoltBase",
      "template": "Spells/Arrow", "spellStatsData": "Skills/Stats/Bolt"})";
  engine::Resources::SetRoot(root.string());
  try {
    engine::Resources::Load<SpellSkill>("Skills/Spells/Bolt");
    FAIL();
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Skills/Spells/Bolt.json: script: 'BoltBase' is not a behaviour class"),
              std::string::npos)
        << e.what();
  }
  std::filesystem::remove_all(root);
}

TEST_F(Skills_Assets, StatSelectorsAnswerTheirFieldOrZero) {
  SpellUpgradeData step;
  step.extraSlowDuration = 3;
  step.sizeMod = 0.2f;
  step.travelSpeedMod = 0.5f;
  struct Case {
    UpgradeStatTypes type;
    float value;
    bool mod;
  };
  const Case cases[] = {{UpgradeStatTypes::SlowDuration, 3, false},
                        {UpgradeStatTypes::Size, 0.2f, true},
                        {UpgradeStatTypes::Piercing, 0, false},
                        {UpgradeStatTypes::TOTAL_AMOUNT, 0, true}};
  for (const Case& c : cases) {
    bool mod = !c.mod;
    EXPECT_FLOAT_EQ(step.GetValue(c.type, mod), c.value) << static_cast<int>(c.type);
    EXPECT_EQ(mod, c.mod) << static_cast<int>(c.type);
  }
  SpellStatsData stats;
  stats.piercing = 2;
  stats.timeActive = 1.5f;
  EXPECT_EQ(stats.GetValue(StatTypes::Piercing), 2.0f);
  EXPECT_EQ(stats.GetValue(StatTypes::TimeActive), 1.5f);
  EXPECT_EQ(stats.GetValue(StatTypes::TOTAL_AMOUNT), 0.0f);
}

TEST_F(Skills_Assets, NeutralDescriptionsAndSetBonusThresholds) {
  NeutralSkill pick;
  pick.description = "More damage";
  pick.amount = 5;
  pick.level = 2;
  EXPECT_EQ(pick.GetDescription(), "More damage (10%)");

  using T = SetBonus::SetBonusType;
  struct Case {
    T type;
    int help;
    int points;
  };
  const Case cases[] = {{T::Mono, 0, 28}, {T::Mono, 1, 27}, {T::Mix, 1, 21}, {T::Mix, 2, 20},
                        {T::Duo, 2, 16},  {T::Duo, 3, 15},  {T::None, 3, 1}};
  for (const Case& c : cases) {
    auto research = std::make_shared<MageTowerInGameData>();
    research->setBonusHelp = c.help;
    InGameMageTowerManager::SetData(research);
    SetBonus bonus;
    bonus.type = c.type;
    EXPECT_EQ(bonus.GetAmount(), c.points) << static_cast<int>(c.type) << " help " << c.help;
  }
}

}  // namespace
