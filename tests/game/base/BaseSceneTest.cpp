/*
 * Runs the real startup up to the base scene and checks what stands there afterwards: the load
 * order of the save participants, the research entrance once an error has been logged, and which
 * sound the player hears. StartWith writes a local save first when it is given a tutorial state,
 * because that save is what makes the start one of a returning player. The second fixture does
 * without the scene and passes save files through a lone tutorial holder, LoadData in and SaveData
 * out. In the loops that need a fresh process, Restart comes before anything is created or
 * started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/core/GameObject.h"
#include "game/base/BaseTimeManager.h"
#include "game/base/grid/GridManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/UIManager.h"
#include "game/base/research/BaseMageTowerTransfer.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/tutorial/BaseTutorialManager.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/standins/BoostStoreStandIn.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/loading/StartupFixture.h"
#include "game/shell/services/PrivacyManager.h"
#include "game/shell/settings/Settings.h"
#include "game/world/WorldAmbience.h"

namespace {

using startup_testing::StartupTest;

class Base_Scene : public StartupTest {
 protected:
  // The first start of a process, up to the hand-over.
  void StartWith(std::optional<int> tutorialState) {
    // Without a state nothing is written, so the game starts without a save, as for a new player.
    if (tutorialState) {
      Base::SaveFile r = Record(5, "2024-05-01T10:00:00Z");
      r.stateSaveFile.tutorialState = *tutorialState;
      // The flag is derived from the state, so the stored pair cannot disagree.
      r.stateSaveFile.tutorialComplete = *tutorialState == BaseTutorialManager::kCompleted;
      SaveLocally(r);
    }
    StartGame();
    ASSERT_TRUE(StepUntilHandedOver());
    Step(2);
  }
};

TEST_F(Base_Scene, ItsParticipantsLoadInTheirOrder) {
  StartWith(-1);
  const auto& participants = Base::DataPersistanceManager::instance->participants();
  std::vector<int> indexes;
  for (const auto& p : participants) indexes.push_back(p->LoadIndex());
  // Nine ones, two twos and a five: twelve participants in ascending order of LoadIndex.
  EXPECT_EQ(indexes, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 5}))
      << "the wallet, the time stamp, the settings page, the research, the hero registry, the boosts' holder, the base "
         "screen (the progress), the ring inventory and the chest page; the field and the buildings; the tutorial holder";
  // Gives null past the end, so a list that is too short fails the expectations below instead of
  // being read out of range.
  auto at = [&](size_t i) { return i < participants.size() ? participants[i].get() : nullptr; };
  // The last argument is a null pointer that carries nothing but the type to look for. The search
  // covers the whole range, so the order of participants with an equal load index is left open.
  auto holds = [&](size_t from, size_t to, auto* typed) {
    for (size_t i = from; i < to; ++i) {
      if (dynamic_cast<decltype(typed)>(at(i))) return true;
    }
    return false;
  };
  // Positions 0 to 8 have load index 1, positions 9 and 10 have index 2, and position 11 has index
  // 5.
  const size_t first = 9;  // bucket 1
  EXPECT_TRUE(holds(0, first, static_cast<Base::ResourceManager*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<Base::BaseTimeManager*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<Settings*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<Base::MageTowerBaseDataHandler*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<Base::HeroDataManager*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<BoostStoreStandIn*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<Base::UIManager*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<InventoryManager*>(nullptr)));
  EXPECT_TRUE(holds(0, first, static_cast<ChestPageManager*>(nullptr)));
  EXPECT_TRUE(holds(first, first + 2, static_cast<Base::GridManager*>(nullptr)));
  EXPECT_TRUE(holds(first, first + 2, static_cast<Base::AllBuildingDataManager*>(nullptr)));
  EXPECT_TRUE(dynamic_cast<BaseTutorialManager*>(at(first + 2)));
}

TEST_F(Base_Scene, WithSavingStoppedTheResearchEntranceShowsItsNoticeAndStaysInTheBase) {
  StartWith(BaseTutorialManager::kCompleted);
  Base::MageTowerBaseDataHandler* research = Base::MageTowerBaseDataHandler::inst.get();
  Base::UIManager* screen = Base::UIManager::inst.get();
  ASSERT_TRUE(research && screen);
  ASSERT_TRUE(screen->researchUnavailable.get());
  EXPECT_FALSE(screen->researchUnavailable->activeSelf());
  const std::string before = SceneLoader::sceneName;

  // The echo setting is shared by the process, so the old value is kept and put back after the
  // deliberate error.
  const bool echo = engine::Debug::Echo();
  engine::Debug::SetEcho(false);
  engine::Debug::LogError("a part of the game failed");
  engine::Debug::SetEcho(echo);
  // The logged error alone must raise the error state; without it the entrance would be tested
  // under normal conditions.
  ASSERT_TRUE(Base::DataPersistanceManager::HasError());
  research->EnterMageTower();
  EXPECT_TRUE(screen->researchUnavailable->activeSelf());
  EXPECT_EQ(SceneLoader::sceneName, before) << "the tree is not loaded";
  EXPECT_FALSE(Base::BaseMageTowerTransfer::inst) << "nothing is handed to a tree";
}

TEST_F(Base_Scene, ANewPlayerHearsTheTutorialAmbienceAndAReturningOneTheBaseMusic) {
  const struct {
    const char* name;
    std::optional<int> stored;
    bool newPlayer;
  } cases[] = {{"no save", std::nullopt, true}, {"back from the tutorial run", -1, false}, {"tutorial done", 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // StartWith stands for the first start of a process, so whatever the previous case left
    // running has to go first.
    Restart();
    StartWith(c.stored);
    ASSERT_TRUE(BaseTutorialManager::inst);
    // With no save the holder must come up with kNewPlayer; otherwise it carries the stored number
    // unchanged.
    EXPECT_EQ(BaseTutorialManager::inst->tutorialState, c.stored.value_or(BaseTutorialManager::kNewPlayer));
    EXPECT_EQ(Screen() != nullptr, c.newPlayer) << "the loading screen stays for a new player only";
    // Exactly one of the music player and the world ambience exists in each case; the ambience is
    // checked below.
    EXPECT_EQ(static_cast<bool>(BaseMusicManager::inst), !c.newPlayer);
    // A failed EXPECT does not end the test, so the pointer is checked before it is used.
    if (BaseMusicManager* m = BaseMusicManager::inst.get()) {
      EXPECT_TRUE(m->bas->isPlaying());
    }
    // This one is an ASSERT because the next lines dereference the ambience.
    ASSERT_EQ(static_cast<bool>(WorldAmbience::inst), c.newPlayer);
    if (c.newPlayer) {
      EXPECT_EQ(WorldAmbience::inst->source->clip(), WorldAmbience::inst->tutorial);
      EXPECT_TRUE(WorldAmbience::inst->source->isPlaying());
    }
  }
}

TEST_F(Base_Scene, TheMusicPlaysOnWhenTheBaseLoadsAgain) {
  StartWith(-1);
  // The reference is taken before the reload, so it can tell the surviving player from a new one
  // put in its place.
  engine::Ref<BaseMusicManager> first = BaseMusicManager::inst;
  ASSERT_TRUE(first);
  StepSeconds(1.0);
  // At least a second has been played by now. A player restarted by the reload would have reached
  // about half a second at the check below, so a later position proves that it played on.
  const float before = first->bas->time();
  SceneLoader::LoadScene(SceneLoader::Scenes::Base);
  StepSeconds(0.5);
  ASSERT_TRUE(first) << "the first player lives on";
  EXPECT_EQ(BaseMusicManager::inst.get(), first.get());
  int players = 0;
  // Both scenes are searched: the survivor may sit in the persistent scene, while a surplus copy
  // would come with the reloaded base scene. Each match adds 1.
  for (engine::GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects()) {
    players += root->GetComponent<BaseMusicManager>() != nullptr;
  }
  for (engine::GameObject* root : engine::SceneManager::GetSceneByName("Base")->GetRootGameObjects()) {
    players += root->GetComponent<BaseMusicManager>() != nullptr;
  }
  EXPECT_EQ(players, 1) << "the new scene's copy destroyed itself";
  EXPECT_GT(first->bas->time(), before) << "no restart";
}

// The tutorial holder keeps the tutorial's progress and the analytics consent in the save.
class Base_TutorialHolder : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The component is added by hand and the game is not started, so nothing but the test calls
    // its load and save methods.
    holder = &engine::GameObject::Create("BaseTutorialManager").AddComponent<BaseTutorialManager>();
  }
  BaseTutorialManager* holder = nullptr;
};

TEST_F(Base_TutorialHolder, TheStateIsStoredAsCompleteOrNotCompleted) {
  // Saving knows two outcomes. The states -2, -1 and 4 are each stored as -1, so a tutorial left
  // halfway does not resume at its step, while a completed 10 is stored as 10.
  const struct {
    int loadedState;
    bool completed;
    int stored;
  } cases[] = {{-2, false, -1}, {-1, false, -1}, {4, false, -1}, {10, true, 10}};
  for (const auto& c : cases) {
    Base::SaveFile file;
    file.stateSaveFile.tutorialState = c.loadedState;
    file.stateSaveFile.tutorialComplete = c.completed;
    holder->LoadData(file);
    EXPECT_EQ(holder->tutorialState, c.loadedState);
    Base::SaveFile out;
    holder->SaveData(out);
    EXPECT_EQ(out.stateSaveFile.tutorialState, c.stored) << c.loadedState;
    EXPECT_EQ(out.stateSaveFile.tutorialComplete, c.completed);
  }
  // The last case left the state at 10, so the reset is visible.
  holder->NewGame();
  EXPECT_EQ(holder->tutorialState, BaseTutorialManager::kNewPlayer);
}

TEST_F(Base_TutorialHolder, TheConsentGoesToTheConsentManagerAndBack) {
  using S = ApplicationStatus::Status;
  const struct {
    S suite;
    bool stored;
    bool managerHas, saved;
  } cases[] = {
      {S::Success, true, true, true},
      {S::Success, false, false, false},
      // The manager takes nothing before the suite has started; the stored answer stays.
      {S::Failed, true, false, true},
      {S::NotCompleted, true, false, true},
  };
  for (const auto& c : cases) {
    Restart();
    // Restart comes first, so the pointer made in SetUp is replaced before it is used again.
    holder = &engine::GameObject::Create("BaseTutorialManager").AddComponent<BaseTutorialManager>();
    // The status has to be set before LoadData, which hands the stored answer on during the call.
    ApplicationStatus::SetStatus(ApplicationStatus::Type::Firebase, c.suite);
    Base::SaveFile file;
    file.stateSaveFile.analyticsConsent = c.stored;
    holder->LoadData(file);
    EXPECT_EQ(PrivacyManager::AnalyticsConsent(), c.managerHas);
    EXPECT_EQ(fakes.analytics->collectionEnabled(), c.managerHas);
    Base::SaveFile out;
    holder->SaveData(out);
    EXPECT_EQ(out.stateSaveFile.analyticsConsent, c.saved);
  }
}

TEST_F(Base_TutorialHolder, AConsentChangedInTheBaseIsWhatTheNextSaveStores) {
  ApplicationStatus::SetStatus(ApplicationStatus::Type::Firebase, ApplicationStatus::Status::Success);
  Base::SaveFile file;
  file.stateSaveFile.analyticsConsent = false;
  holder->LoadData(file);
  // The loaded answer was false, so a true in the save can only have been read back from the
  // consent manager.
  PrivacyManager::SetAnalyticsConsent(true);  // the settings page's switch
  Base::SaveFile out;
  holder->SaveData(out);
  EXPECT_TRUE(out.stateSaveFile.analyticsConsent);
}

}  // namespace
