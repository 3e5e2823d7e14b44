/*
 * Checks the carriers that pass records between the world map, the run, the arena and the base. A
 * carrier is reached through a static instance or a connected reader, and its data can be taken
 * once; after that the carrier is gone or the reader returns nothing. The remaining tests cover
 * the records themselves: the hero's talent snapshot, the level's effect on world progress and the
 * enemy factors.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "game/run/handoff/ColosseumData.h"
#include "game/run/handoff/GameToBaseData.h"
#include "game/run/handoff/WorldToGameData.h"
#include "game/run/colosseum/ColosseumGameMode.h"
#include "game/shell/save/DataPersistanceManager.h"

namespace {

class Run_HandOff : public run_testing::RunTest {
 protected:
  // The result carrier connects a reader to this shared hook, which is not part of the fixture.
  // Clearing it keeps a reader from one test out of the next.
  void TearDown() override {
    Base::DataPersistanceManager::handOffs().runResult = nullptr;
    RunTest::TearDown();
  }
};

TEST_F(Run_HandOff, TheRunsRecordIsReadOnce) {
  auto record = Record();
  WorldToGameData::Create(record);
  ASSERT_TRUE(WorldToGameData::inst);
  // The reference is taken before the read, because the read clears the static instance and the
  // object could not be found through it afterwards.
  engine::Ref<engine::GameObject> carrier(&WorldToGameData::inst->gameObject());
  EXPECT_TRUE(carrier->scene()->isPersistent()) << "it survives the scene change";
  EXPECT_EQ(WorldToGameData::inst->GetData(), record);
  EXPECT_FALSE(WorldToGameData::inst) << "a second read finds no carrier";
  Step(1);
  EXPECT_FALSE(carrier) << "its object is gone";
}

TEST_F(Run_HandOff, ANewerCarrierReplacesOneNeverRead) {
  auto first = Record(), second = Record("Bertha");
  // Nobody reads the first carrier before the second is created, so the read must return the later
  // record and not the one that was waiting.
  WorldToGameData::Create(first);
  WorldToGameData::Create(second);
  EXPECT_EQ(WorldToGameData::inst->GetData(), second);
}

TEST_F(Run_HandOff, SetHeroRebuildsTheTalentSnapshot) {
  auto heroData = Record()->heroData;
  auto bertha = Character::Instantiate("Bertha");
  // Exactly one talent is switched on, so the count of 1 below shows that the new snapshot was
  // built from this hero's picks.
  bertha->talentsUnSorted[0].SetActiveSilently(true);
  const CharacterTalentData* before = heroData->talentData.get();
  heroData->SetHero(bertha);
  EXPECT_NE(heroData->talentData.get(), before);
  // The snapshot's dynamic type depends on the hero, so replacing the hero must also replace the
  // type, not just the values inside it.
  EXPECT_EQ(typeid(*heroData->talentData).name(), typeid(*bertha->CreateTalentData()).name());
  EXPECT_EQ(heroData->talentData->NumberOfActiveTalents(), 1);
  EXPECT_THROW(heroData->SetHero(nullptr), std::invalid_argument);
}

TEST_F(Run_HandOff, CompleteLevelTellsWhetherTheFrontierWasWon) {
  const auto* zone = engine::Resources::Load<ZoneData>("WorldData/Zones/Zone 02");
  ASSERT_NE(zone, nullptr);
  struct Case {
    int currentZone, currentLevel, level;
    bool frontier;
  };
  // The first case wins the level that progress stands at. In the second, progress is already one
  // level further, and in the third it is in a later zone, so winning an old level changes
  // nothing.
  for (const Case c : {Case{1, 2, 2, true}, Case{1, 3, 2, false}, Case{2, 0, 4, false}}) {
    auto progress = std::make_shared<WorldProgressData>();
    progress->currentZone = c.currentZone;
    progress->currentLevel = c.currentLevel;
    WTG_LevelData level(1, zone, c.level, progress, false, 0, false);
    // The flag starts as the opposite of the expected answer, so the check fails if CompleteLevel
    // leaves it unwritten.
    bool hasNotWonBefore = !c.frontier;
    level.CompleteLevel(hasNotWonBefore);
    EXPECT_EQ(hasNotWonBefore, c.frontier) << c.currentZone << ":" << c.currentLevel << " won " << c.level;
    EXPECT_EQ(progress->currentLevel != c.currentLevel || progress->currentZone != c.currentZone, c.frontier)
        << "only the frontier moves it";
  }
}

TEST_F(Run_HandOff, EnemyFactorsMultiplyDifficultyAndThreat) {
  WTG_EnemyData tutorial(0.5f, 1.0f);
  EXPECT_FLOAT_EQ(tutorial.healthMod, 0.5f);
  EXPECT_FLOAT_EQ(tutorial.damageMod, 0.5f);
  // The two factors are multiplied, not added: 1.2 * 1.5 = 1.8.
  WTG_EnemyData level(1.2f, 1.5f);
  EXPECT_FLOAT_EQ(level.damageMod, 1.8f);
}

TEST_F(Run_HandOff, TheResultReachesTheBaseOnce) {
  auto hero = Record()->heroData->hero;
  hero->saveData->experience = 1234;
  GTB_HeroData empty(10, hero, {}, {});
  EXPECT_TRUE(empty.quests.empty());

  const QuestStatic quest;
  auto active = std::make_shared<Quest>(&quest, QuestSaveData(7, "Bob"));
  // Progress is set on the active quest after it was made from its save data, and the 2 must still
  // arrive in the result.
  active->saveData.progress = 2;
  auto heroResult = std::make_shared<GTB_HeroData>(500, hero, std::vector{active},
                                                   std::vector{std::make_shared<Item>("ring_oak", 1, std::array{0.5f, 0.5f})});
  auto progress = std::make_shared<WorldProgressData>();
  progress->currentZone = 3;
  auto levelResult = std::make_shared<GTB_LevelData>(progress, true, 12, false, true, 2);
  engine::OrderedMap<std::string, int> archive;
  archive["Arrow"] = 1;
  GameToBaseData::Create().SetData(levelResult, heroResult, archive, true);

  // This is a reference to the hook itself, so the second call at the end goes through the same
  // reader and must come back empty.
  auto& take = Base::DataPersistanceManager::handOffs().runResult;
  ASSERT_TRUE(take) << "the carrier connects the base's reader";
  std::optional<RunResult> result = take();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->heroName, "Bob");
  EXPECT_EQ(result->characterSaveData.experience, 1234);
  EXPECT_EQ(result->progressData.currentZone, 3);
  EXPECT_TRUE(result->hasWon);
  EXPECT_EQ(result->coins, 12);
  EXPECT_TRUE(result->hasBounty);
  EXPECT_EQ(result->bountyIndex, 2);
  ASSERT_EQ(result->quests.size(), 1u);
  EXPECT_EQ(result->quests[0].progress, 2);
  ASSERT_EQ(result->gainedItems.size(), 1u);
  EXPECT_EQ(result->archiveUnlocks.at("Arrow"), 1);
  EXPECT_TRUE(result->showReview);
  EXPECT_FALSE(take()) << "read once";
}

TEST_F(Run_HandOff, TheArenaTakesTheWonLevelsRecords) {
  auto record = Record();
  auto& menu = engine::GameObject::Create("Pause Menu");
  auto& carrierObject = engine::GameObject::Create();
  carrierObject.AddComponent<ColosseumData>().Init(record->heroData, record->levelData, &menu, nullptr);
  auto& arena = engine::GameObject::Create("Arena").AddComponent<ColosseumGameMode>();
  // The arena picks up the carrier's records during this step. Before it, the arena's fields are
  // not yet filled.
  Step(1);
  EXPECT_EQ(arena.heroData, record->heroData);
  EXPECT_EQ(arena.levelData, record->levelData);
  EXPECT_EQ(arena.pausMenu.get(), &menu);
  EXPECT_FALSE(ColosseumData::inst);
  // A later request gets nothing, because the arena has already used up the carrier.
  EXPECT_FALSE(ColosseumData::GetData(arena));
}

}  // namespace
