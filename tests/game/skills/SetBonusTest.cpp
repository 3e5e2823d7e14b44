/*
 * Covers set bonuses from the points that earn them to the effects they switch on and the content
 * files that define them. Skill picks feed points per spell type into SetBonusManager, whose check
 * then grants at most one completed bonus; tests either make picks or write the manager's values
 * and allSetBonuses directly to reach a threshold quickly. A grant switches on shared effect state
 * and also leaves an archive entry, an analytics event and quest progress, which one table checks
 * for the 29 assets. The last test needs no manager: it writes JSON into a temporary asset root
 * and compares the load errors.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/base/MageTowerInGameData.h"
#include "game/base/Quest.h"
#include "game/base/QuestStatic.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/mods/Mod.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/talents/FrostTalent.h"
#include "platform/fakes/FakeServices.h"
#include "LevelUpFixture.h"
#include "support/EngineTest.h"

namespace {

using T = SetBonus::SetBonusType;

// The player with the level-up manager and the set-bonus manager; analytics recorded.
class Skills_SetBonus : public levelup_testing::LevelUpTest {
 protected:
  // The fake services go in before the manager is made, with collection switched on so that grants
  // leave events for Events to count. The manager holds its 29 assets as soon as it is added; if
  // it does not, the fatal assertion keeps the test body from running.
  void SetUp() override {
    LevelUpTest::SetUp();
    fakes = platform::FakeServices::Install();
    fakes.analytics->SetCollectionEnabled(true);
    setBonuses = &engine::GameObject::Create("Set Bonuses").AddComponent<SetBonusManager>();
    ASSERT_EQ(setBonuses->allSetBonuses.size(), 29u);
  }
  // Research and quests are shared state that would carry over into the next test, so both are
  // emptied before the base class tears down.
  void TearDown() override {
    InGameMageTowerManager::SetData(nullptr);
    QuestChecker::SetQuests({});
    LevelUpTest::TearDown();
  }

  // A set bonus made here (no name, so no behaviour) of the given kind and types.
  static std::unique_ptr<SetBonus> Made(T kind, std::vector<const char*> types, const char* required = nullptr) {
    // The caller owns the result and must keep it alive while the manager uses it, because
    // allSetBonuses holds bare pointers.
    auto b = std::make_unique<SetBonus>();
    b->type = kind;
    for (const char* t : types) b->spellTypes.emplace_back(std::string("Skills/Types/") + t);
    // Without a required spell the reference stays unset and points alone complete the bonus.
    if (required) b->skillRequirement = engine::AssetRef<SpellSkill>(std::string("Skills/Spells/") + required);
    return b;
  }
  static const SetBonus* Asset(const std::string& name) {
    return engine::Resources::Load<SetBonus>(std::string(SetBonus::kFolder) + "/" + name);
  }
  static EnemyStatusManager& Status(EnemyStats& e) { return *e.components->status; }
  int Events(const std::string& name) const {
    return static_cast<int>(std::count_if(fakes.analytics->events.begin(), fakes.analytics->events.end(),
                                          [&](const auto& e) { return e.name == name; }));
  }
  // Gives 0 for a mod that does not exist, so a row that expects the neutral 1.0 still reads as
  // off before its grant.
  float ModAmount(ModManager::ModType kind, const std::string& name) const {
    for (const auto& m : mods->Mods(kind)) {
      if (m && m->name == name) return m->amount();
    }
    return 0.0f;
  }

  platform::FakeServices fakes;
  SetBonusManager* setBonuses = nullptr;
};

// Arrow is Physical and Missile, and its points go to both types alike: 3 for the pick and 1 for
// each of four upgrades, 7 in all.
TEST_F(Skills_SetBonus, SpellPicksGiveThreeThenOnePerUpgradeAndTalentsNone) {
  const SpellSkill* arrow = Arrow();
  arrow->instaUpgrade = true;  // the start spell's pick with its immediate upgrade
  arrow->PickSkill(true);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Physical), 3);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Missile), 3);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Fire), 0) << "a type without points";
  arrow->PickUpgrade(0);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Physical), 4) << "the immediate upgrade adds one";
  for (int line : {0, 1, 1}) arrow->PickUpgrade(line);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Physical), 7) << "picked and upgraded four times";
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Missile), 7);
  Talent("Physical", "Improved Armaments")->PickSkill(true);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Physical), 7) << "a talent gives no points";
}

// The order inside a pick matters: points are added and bonuses checked before the spell becomes
// owned. 25 plus Arrow's 3 reaches the Mono threshold of 28, yet Arrow is not owned during that
// check, so nothing is granted. The talent adds no points but runs the check again, and now both
// conditions hold.
TEST_F(Skills_SetBonus, ARequiredSpellCountsOnceOwnedSoATalentPickCanComplete) {
  auto bonus = Made(T::Mono, {"Physical"}, "Arrow");
  setBonuses->allSetBonuses = {bonus.get()};
  setBonuses->values[SpellType::Physical] = 25;
  Arrow()->PickSkill(true);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Physical), 28);
  EXPECT_TRUE(SetBonusManager::ActiveSetBonuses().empty()) << "the spell is owned only after its pick is counted";
  Talent("Physical", "Improved Armaments")->PickSkill(true);
  EXPECT_EQ(SetBonusManager::ActiveSetBonuses(), (std::vector<const SetBonus*>{bonus.get()}));
}

TEST_F(Skills_SetBonus, OneGrantPerCheckInLoadOrderAndOnePerRunOrThreeWithTheResearch) {
  // Four Mono bonuses of Physical, all completed by the same points.
  std::vector<std::unique_ptr<SetBonus>> made;
  for (int i = 0; i < 4; ++i) made.push_back(Made(T::Mono, {"Physical"}));
  const TalentSkill* pick = Talent("Physical", "Improved Armaments");
  struct Case {
    bool multiple;
    size_t expected;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 3}}) {
    SCOPED_TRACE(c.multiple);
    auto research = std::make_shared<MageTowerInGameData>();
    // Despite its name the flag raises the allowance from one bonus to three.
    research->doubleSetBonus = c.multiple;
    InGameMageTowerManager::SetData(research);
    // Both cases use the same manager, so its lists and points are set back; otherwise the first
    // case's grant would use up part of the second's allowance.
    setBonuses->activeSetBonuses.clear();
    setBonuses->allSetBonuses.clear();
    for (const auto& b : made) setBonuses->allSetBonuses.push_back(b.get());
    setBonuses->values = {{SpellType::Physical, 28}};
    // A talent gives no points, so this is a bare check at an unchanged 28.
    SetBonusManager::AddSkillValues(*pick);
    ASSERT_EQ(SetBonusManager::ActiveSetBonuses().size(), 1u) << "one per check";
    EXPECT_EQ(SetBonusManager::ActiveSetBonuses()[0], made[0].get()) << "the first in load order";
    // Together with the call above this makes six checks for four completed bonuses, enough to
    // grant them all if there were no allowance.
    for (int i = 0; i < 5; ++i) SetBonusManager::AddSkillValues(*pick);
    ASSERT_EQ(SetBonusManager::ActiveSetBonuses().size(), c.expected);
    for (size_t i = 0; i < c.expected; ++i) EXPECT_EQ(SetBonusManager::ActiveSetBonuses()[i], made[i].get());
  }
  // Past the last allowed bonus the points freeze.
  Arrow()->PickSkill(true);
  // Three bonuses are active by now and the allowance is used up. Otherwise Arrow's pick would
  // have made this 31 and given Missile 3.
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Physical), 28);
  EXPECT_EQ(SetBonusManager::GetSetAmount(SpellType::Missile), 0);
}

TEST_F(Skills_SetBonus, TheLoadedBonusesFollowTheirFileNames) {
  std::vector<std::string> names;
  for (const SetBonus* b : setBonuses->allSetBonuses) names.push_back(b->name());
  // A check grants the first completed bonus in this order, so sorted names keep the choice
  // between bonuses completed together predictable.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.front(), "Alchemist");
  EXPECT_EQ(Asset("Quasar")->skillRequirement.path(), "Skills/Spells/Black Hole");
  EXPECT_EQ(Asset("Ice Slinger")->skillRequirement.path(), "Skills/Spells/Icicle");
  EXPECT_EQ(Asset("Master of None")->GetAmount(), 1);
  for (const char* data : {"Alchemist Hit", "Snowfall Hit", "Cultist Hit", "Tempest", "Overload Hit", "Ranger Arrow", "Cavalry"}) {
    EXPECT_TRUE(engine::Resources::Load<SkillData>(std::string("Skills/Data/") + data)) << data;
  }
}

TEST_F(Skills_SetBonus, EachOfTheTwentyNineGrantsSwitchesItsEffectOnAndSendsItsNotes) {
  QuestStatic questKind;
  questKind.type = QuestStatic::QuestType::GetSetBonus;
  // Far above the 29 grants, so the quest is not completed along the way and its progress can be
  // compared with the number of grants.
  questKind.amountNeeded = 100;
  QuestChecker::SetQuests({std::make_shared<Quest>(&questKind, QuestSaveData())});
  EnemyStats& e = Enemy({3, 0, 0});
  const SkillData arcane = SkillData::Make({SpellType::Arcane});
  const SkillData radial = SkillData::Make({SpellType::Radial});
  const SkillData missile = SkillData::Make({SpellType::Missile});
  using M = ModManager::ModType;
  // Both sizes are taken before the first grant, and the rows copy them to count the providers
  // added since.
  const size_t critChance = NeutralManager::OnGetCritChance.size();
  const size_t critDamage = NeutralManager::OnGetCritDamage.size();
  // The check in on runs twice, before and after the grant, and must go from false to true. It may
  // act on the game: Ranger's raises an activation each time, and the one before the grant is not
  // counted, which is why the amount afterwards is exactly 1.
  struct Row {
    const char* name;
    std::function<bool()> on;
  };
  // Rows are granted in this order and nothing is switched off in between, so later rows see the
  // earlier bonuses. Zealot expects two more crit-chance providers, Bender's and its own, and two
  // more crit-damage ones, Slayer's and its own. Moving Zealot ahead of either would fail.
  const Row rows[] = {
      {"Alchemist", [] { return SetBonusArcane::AlchemistDamageMod() == 1.25f && SetBonusArcane::alchemistData; }},
      {"Archer", [] { return SetBonusMissile::ArcherMod() == 1.4f; }},
      {"Armageddon", [] { return SetBonusFire::Armageddon() == 3; }},
      {"Astronomer", [] { return SetBonusMissile::AstronomerSetBonus(); }},
      {"Atheist", [this] { return SetBonusHoly::masochistSetBonus && ModAmount(M::Damage, "Masochist Set Bonus") == 1.0f; }},
      {"Bender", [this] { return ModAmount(M::AttackSpeed, "Bender Set Bonus: Withdraw") == 1.0f &&
                                 SetBonusRebound::benderDictionary.size() == 6u; }},
      {"Biologist", [] { return SetBonusRadial::biologist; }},
      {"Cardinal", [this] { return ModAmount(M::Damage, "Cardinal Set Bonus") == 2.0f; }},  // at full health
      {"Cultist",
       [&] {
         // Besides the flag, a radial hit has to leave the enemy blessed, which shows that the
         // reaction to hits was switched on too.
         SpellHitData hit(1.0f, e.gameObject(), &radial, false, false);
         SpellEventHandler::OnHit(hit);
         return SetBonusHoly::cultistSetBonus && Status(e).BlessedStacks() > 0;
       }},
      {"Doomsayer", [] { return SetBonusRadial::doomsayerSet; }},
      {"Electrician", [] { return SetBonusRebound::Electrician() == 2 && SetBonusRebound::ElectricianDamageMod() == 0.8f; }},
      {"Firestorm", [] { return SetBonusStorm::fireStorm; }},
      {"General", [] { return SetBonusSummon::general; }},
      {"Giant", [this] { return ModAmount(M::Damage, "Giant Set Bonus") == 1.5f && ModAmount(M::Size, "Giant Set Bonus") == 1.5f; }},
      {"God King", [] { return SetBonusSummon::GodKingAmount(4) == 6; }},
      {"Ice Slinger", [] { return SetBonusFrost::IceSlingerMod() == 2; }},
      {"Master of None", [this] { return ModAmount(M::MoveSpeed, "Master of None Set Bonus") == 1.75f &&
                                         ModAmount(M::Range, "Master of None Set Bonus") == 1.75f; }},
      {"Overload", [] { return SetBonusSummon::overloadSetBonus && SetBonusSummon::overloadId; }},
      {"Pyromancer", [] { return SetBonusFire::Pyromancer(); }},
      {"Quasar", [] { return SetBonusArcane::QuasarDamageMod() == 5.0f; }},
      {"Ranger",
       [&] {
         SpellEventHandler::OnEnable(missile, "Arrow");
         return SetBonusMissile::rangerAmount == 1 && SetBonusMissile::rangerSkillData;
       }},
      {"Santa", [] { return SetBonusFrost::santaMod && !FrostTalent::OnFrozen.Empty(); }},
      {"Scientist", [] { return SetBonusOrbital::Scientist() == 2; }},
      {"Slayer", [=] { return NeutralManager::OnGetCritDamage.size() == critDamage + 1; }},
      {"Snowfall", [] { return SetBonusFrost::snowFallSetBonus && SetBonusFrost::snowfallData; }},
      {"Sorcerer",
       [&] {
         // One arcane hit has to leave both effects behind: at least 3 stacks of chill and a burn.
         SpellHitData hit(1.0f, e.gameObject(), &arcane, false, false);
         SpellEventHandler::OnHitAfter(hit);
         return Status(e).GetChillStacks() >= 3 && Status(e).IsBurning();
       }},
      {"Tempest", [] { return SetBonusStorm::tempestData && SetBonusStorm::tempestData->name() == "Tempest"; }},
      {"Voltarch", [] { return SetBonusOrbital::Voltarch() == 2; }},
      // Bender's crit-chance provider came before it.
      {"Zealot", [=] { return NeutralManager::OnGetCritChance.size() == critChance + 2 &&
                              NeutralManager::OnGetCritDamage.size() == critDamage + 2; }},
  };
  // Ties the table to the loaded assets: a bonus added without a row fails here instead of going
  // unchecked.
  ASSERT_EQ(std::size(rows), setBonuses->allSetBonuses.size());
  int grants = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const SetBonus* bonus = Asset(r.name);
    ASSERT_TRUE(bonus);
    ASSERT_TRUE(bonus->archiveData);
    EXPECT_FALSE(InGameArchiveManager::ArchiveData().contains(bonus->archiveData->name()));
    EXPECT_FALSE(r.on()) << "off before the grant";
    // Called directly, past the point thresholds and the allowance per run, which would stop the
    // table after its first few grants.
    setBonuses->GainSetBonus(*bonus);
    ++grants;
    EXPECT_TRUE(r.on());
    EXPECT_TRUE(InGameArchiveManager::ArchiveData().contains(bonus->archiveData->name()));
    // Compared with the running count, so a grant that sends two events or none fails at its own
    // row.
    EXPECT_EQ(Events("GotSetBonus"), grants);
    EXPECT_EQ(QuestChecker::ActiveQuest()[0]->saveData.progress, grants);
  }
}

TEST_F(Skills_SetBonus, ANameOutsideTheTableStillCountsAsGainedAndSwitchesNothing) {
  auto bonus = Made(T::Mono, {"Fire"});
  setBonuses->allSetBonuses = {bonus.get()};
  setBonuses->values[SpellType::Fire] = 28;
  // Arrow's points go to Physical and Missile, so Fire stays at the 28 written above and completes
  // the bonus in this check. The manager records the gain even though no behaviour answers to the
  // bonus's name.
  SetBonusManager::AddSkillValues(*Arrow());
  EXPECT_EQ(SetBonusManager::ActiveSetBonuses().size(), 1u);
  EXPECT_FALSE(SetBonusFire::Pyromancer());
  // An unknown name gives null here and not an exception.
  EXPECT_EQ(SetBonusBase::Create("wizard"), nullptr);
}

// --- content faults ----------------------------------------------------------------------

TEST(Skills_SetBonusAssets, FaultsAreLoadErrorsNamingFileAndMember) {
  struct Case {
    const char* name;
    const char* body;   // members beside the type tag
    const char* error;  // empty: it loads
  };
  // The rules by kind: Mono takes one type, Mix an element with a family, Duo two elements or two
  // families. The two Quasar cases with a required spell differ in one type. That spell is Fire
  // and Missile, so Arcane with Orbital shares nothing with it, while Arcane with Missile shares
  // one type and loads.
  const Case cases[] = {
      {"Sorcerer", R"("setBonusType": "Mono", "spellTypes": ["Skills/Types/Arcane"])", ""},
      {"Wizard", R"("setBonusType": "Mono", "spellTypes": ["Skills/Types/Arcane"])",
       "SetBonus/Wizard.json: name: 'Wizard' names no set-bonus behaviour"},
      {"Sorcerer", R"("setBonusType": "Mono", "spellTypes": ["Skills/Types/Arcane", "Skills/Types/Fire"])",
       "SetBonus/Sorcerer.json: spellTypes: a Mono set bonus has exactly one type"},
      {"Sorcerer", R"("setBonusType": "Mono", "spellTypes": [])",
       "SetBonus/Sorcerer.json: spellTypes: a set bonus needs at least one type"},
      {"Quasar", R"("setBonusType": "Mix", "spellTypes": ["Skills/Types/Arcane", "Skills/Types/Fire"])",
       "SetBonus/Quasar.json: spellTypes: a Mix set bonus has one element and one family"},
      {"Alchemist", R"("setBonusType": "Duo", "spellTypes": ["Skills/Types/Arcane", "Skills/Types/Orbital"])",
       "SetBonus/Alchemist.json: spellTypes: a Duo set bonus has two elements or two families"},
      {"Alchemist", R"("setBonusType": "Duo", "spellTypes": ["Skills/Types/Fire", "Skills/Types/Fire"])",
       "SetBonus/Alchemist.json: spellTypes[1]: 'Fire' is listed twice"},
      {"Master of None", R"("setBonusType": "None", "spellTypes": ["Skills/Types/Neutral"])",
       "SetBonus/Master of None.json: spellTypes[0]: 'Neutral' is neither an element nor a family"},
      {"Quasar", R"("setBonusType": "Mix", "spellTypes": ["Skills/Types/Arcane", "Skills/Types/Orbital"],
                   "skillRequirement": "Skills/Spells/S")",
       "SetBonus/Quasar.json: skillRequirement: 'S' carries none of the set bonus's types"},
      {"Quasar", R"("setBonusType": "Mix", "spellTypes": ["Skills/Types/Arcane", "Skills/Types/Missile"],
                   "skillRequirement": "Skills/Spells/S")", ""},
      {"Tempest", R"("setBonusType": "Mono", "spellTypes": ["Skills/Types/Storm"], "skillRequirement": "Skills/Spells/Gone")",
       "SetBonus/Tempest.json: skillRequirement: refers to missing asset 'Skills/Spells/Gone'"},
  };
  // Read before SetRoot changes it. The real type files are copied from here so that references to
  // Skills/Types resolve in the temporary root.
  const std::filesystem::path assets = engine::Resources::Root();
  const auto root = engine::testing::UniqueTempDir("set-bonus-checks");
  std::filesystem::create_directories(root / "SetBonus");
  std::filesystem::create_directories(root / "Skills/Spells");
  std::filesystem::create_directories(root / "Skills/Stats");
  std::filesystem::create_directories(root / "Skills/Data");
  std::filesystem::copy(assets / "Skills/Types", root / "Skills/Types");
  // A spell of Fire and Missile.
  std::ofstream(root / "Skills/Data/S.json") << R"({"type": "SkillData", "types": ["Skills/Types/Fire", "Skills/Types/Missile"]})";
  std::ofstream(root / "Skills/Stats/S.json") << R"({"type": "SpellStatsData", "attackSpeed": 1, "projectiles": 1})";
  std::ofstream(root / "Skills/Spells/S.json") << R"({"type": "SpellSkill", "script": "ArrowBase", "template": "Spells/Arrow",
      "spellStatsData": "Skills/Stats/S", "skillData": "Skills/Data/S"})";
  engine::Resources::SetRoot(root.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + c.body);
    // Several cases use the same name, so the cache is emptied before each load; the bonus of an
    // earlier case could otherwise be handed out again.
    engine::Resources::Clear();
    std::filesystem::remove_all(root / "SetBonus");
    std::filesystem::create_directories(root / "SetBonus");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "SetBonus" / (std::string(c.name) + ".json")) << R"({"type": "SetBonus", )" << c.body << "}";
    std::string error;
    try {
      engine::Resources::Load<SetBonus>(std::string("SetBonus/") + c.name);
    } catch (const engine::AssetError& e) {
      error = e.what();
    }
    if (*c.error) {
      // Looks for the expected text inside the message, so what stands around the file, member and
      // reason may vary.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  engine::Resources::Clear();
  engine::Resources::SetRoot("");
  std::filesystem::remove_all(root);
}

}  // namespace
