#include "engine/core/GameObject.h"
#include "game/heroes/HeroDataManager.h"
#include "support/EngineTest.h"

namespace {

using Base::HeroDataManager;

class Heroes_Registry : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject::Create("Heroes").AddComponent<HeroDataManager>();
    ASSERT_TRUE(HeroDataManager::inst);
  }
};

TEST_F(Heroes_Registry, ABrandNewPlayerHasBobAndTheOtherHeroesLocked) {
  auto current = HeroDataManager::CurrentCharacter();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->name(), "Bob");
  auto unlocked = HeroDataManager::GetUnlockedCharacters();
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0], current);
  EXPECT_EQ(HeroDataManager::GetHeroTokenCostOfNewHero(), 60);
  EXPECT_EQ(HeroDataManager::GetAllCharacters().size(), 6u) << "the mythic hero has no record yet";
  EXPECT_EQ(HeroDataManager::GetCharacter("Lysander")->saveData, nullptr);
  EXPECT_EQ(HeroDataManager::GetCharacter("Nobody"), nullptr);
  EXPECT_TRUE(log().entries().empty()) << log().entries().front().message;
}

TEST_F(Heroes_Registry, UnlockingAMythicHeroGivesItARecord) {
  auto lysander = HeroDataManager::GetCharacter("Lysander");
  HeroDataManager::UnlockNewCharacter(lysander);
  ASSERT_NE(lysander->saveData, nullptr);
  EXPECT_TRUE(lysander->saveData->isUnlocked);
  EXPECT_EQ(lysander->saveData->name, "Lysander");
  EXPECT_EQ(HeroDataManager::GetAllCharacters().back(), lysander);
  EXPECT_EQ(HeroDataManager::GetHeroTokenCostOfNewHero(), 120);
}

TEST_F(Heroes_Registry, HeroObjectsOutliveTheRegistryAndLeaveTheAssetsAsAuthored) {
  auto bob = HeroDataManager::GetCharacter("Bob");
  bob->GetTalent(1, 0)->SetActiveSilently(true);
  bob->saveData->level = 5;
  engine::DestroyImmediate(&HeroDataManager::inst->gameObject());
  EXPECT_FALSE(HeroDataManager::inst);
  EXPECT_EQ(HeroDataManager::CurrentCharacter(), nullptr);
  EXPECT_EQ(bob->Level(), 5) << "the run keeps its hero";
  auto fresh = Character::Instantiate("Bob");
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->GetTalent(1, 0)->IsActive());
  EXPECT_EQ(fresh->saveData, nullptr);
  EXPECT_EQ(Character::Instantiate("Nobody"), nullptr);
}

}  // namespace
