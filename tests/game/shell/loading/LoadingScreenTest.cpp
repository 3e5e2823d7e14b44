/*
 * Runs the whole start-up on fakes: a test sets up the local save, the scripted cloud answer and
 * the reachability, then StartGame loads the "Loading" scene and frames are stepped until the
 * screen has handed a record to the base. Those inputs must be in place before StartGame, because
 * the start-up reads them as it runs. Results are read through Screen(), Loaded(), the scene
 * counts and the log. Screen() and Loaded() return null until their objects exist, so a wait or an
 * ASSERT comes before they are used.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/UIManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/handoff/WorldToGameData.h"
#include "game/shell/loading/StartupFixture.h"

namespace {

using startup_testing::StartupTest;
using Handed = LoadingScreen::Record;

// Counts instead of searching, so a scene loaded twice shows up as 2. Each comparison adds 0 or 1.
int ScenesNamed(const std::string& name) {
  int n = 0;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) n += engine::SceneManager::GetSceneAt(i)->name() == name;
  return n;
}

using Shell_Startup = StartupTest;

// Each row is one start-up. Two saves that agree in version and login text pass without a question
// and the cloud copy is used; a difference in either one opens the panel and the answer decides.
// With one save that one is taken, with none a new game starts.
TEST_F(Shell_Startup, TheLoadingScreenHandsOverTheSaveTheRuleOrThePlayerChooses) {
  // The two records carry different gem counts, so the loaded one tells which it was.
  constexpr int kLocalCoins = 11;
  constexpr int kOnlineCoins = 22;
  const char* const kTen = "2024-05-01T10:00:00Z";
  // An empty optional means that side has no save. `chooseOnline` is read only in rows where
  // `panel` is true.
  const struct {
    const char* name;
    std::optional<std::pair<int, const char*>> local;  // save version, last login
    std::optional<std::pair<int, const char*>> online;
    // Not the same as an empty `online`: a failed read reports an exception, while a missing cloud
    // save reports a null record without one.
    bool cloudFails;
    bool panel;
    bool chooseOnline;  // the answer when the panel opens
    Handed handed;
  } cases[] = {
      {"equal versions and texts", {{12, kTen}}, {{12, kTen}}, false, false, false, Handed::Cloud},
      {"the local save newer", {{13, kTen}}, {{12, kTen}}, false, true, false, Handed::Local},
      {"equal versions, other texts", {{12, kTen}}, {{12, "2024-05-01T11:30:00Z"}}, false, true, true, Handed::Cloud},
      {"a local save only", {{4, kTen}}, std::nullopt, false, false, false, Handed::Local},
      {"a cloud save only", std::nullopt, {{4, kTen}}, false, false, false, Handed::Cloud},
      {"no save at all", std::nullopt, std::nullopt, false, false, false, Handed::New},
      {"the cloud read fails", {{7, kTen}}, std::nullopt, true, false, false, Handed::Local},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come first in the loop: it deletes the save files and replaces `scripted`, so anything
    // prepared earlier would be lost.
    Restart();
    if (c.local) {
      Base::SaveFile r = Record(c.local->first, c.local->second);
      r.buildingSaveFile.coins = kLocalCoins;
      SaveLocally(r);
    }
    if (c.online) {
      // The cloud record is handed out as it stands, so its version needs none of the adjusting
      // that SaveLocally does for the version a save raises.
      scripted.record = Record(c.online->first, c.online->second);
      scripted.record->buildingSaveFile.coins = kOnlineCoins;
    }
    scripted.fail = c.cloudFails;
    StartGame();
    // Waits for either outcome. With the panel open the hand-over never comes by itself, so
    // waiting for that alone would run into the time limit.
    ASSERT_TRUE(StepUntil([] { return Screen() && (Screen()->handedOver || Screen()->waitingForSaveFileChoice); }));
    ASSERT_EQ(Screen()->waitingForSaveFileChoice, c.panel);
    EXPECT_EQ(Screen()->chooseConflict->activeSelf(), c.panel);
    if (c.panel) {
      // Each side shows its login text and then its version, so the "local save newer" row ends
      // its two blocks with 13 and 12. Both optionals may be dereferenced because every panel row
      // fills them.
      EXPECT_EQ(Screen()->conflictTimeText->text,
                std::string("It looks like your local save file is different from the one stored online. \n\n") +
                    "<color=#FFE264>Local Save Date:</color>\n" + c.local->second + "\n" +
                    std::to_string(c.local->first) + "\n\n<color=#52FFD4>Online Save Date:</color>\n" +
                    c.online->second + "\n" + std::to_string(c.online->first));
      Step(5);
      EXPECT_FALSE(Screen()->handedOver) << "the start-up waits for the answer";
      // True takes the cloud record, false the local one. The panel closes within the call, but
      // the hand-over may need more frames, hence the wait below.
      Screen()->ChooseConflictOption(c.chooseOnline);
      EXPECT_FALSE(Screen()->chooseConflict->activeSelf());
      ASSERT_TRUE(StepUntilHandedOver());
    }
    EXPECT_EQ(Screen()->hadConflict, c.panel);
    EXPECT_EQ(Screen()->handed, c.handed);
    ASSERT_TRUE(Loaded());
    const int coins = Loaded()->buildingSaveFile.coins;
    if (c.handed == Handed::Local) {
      EXPECT_EQ(coins, kLocalCoins);
    } else if (c.handed == Handed::Cloud) {
      EXPECT_EQ(coins, kOnlineCoins);
    } else {
      // Comparing the whole record with a default one also catches values left behind by an
      // earlier row.
      EXPECT_TRUE(*Loaded() == Base::SaveFile()) << "a new game";
    }
    EXPECT_TRUE(ApplicationStatus::FirstLoadIn);
    // A new player stays on the loading scene, where the start button and the analytics request
    // appear; a returning player gets neither.
    const bool newPlayer = c.handed == Handed::New;
    EXPECT_EQ(Screen()->button->activeSelf(), newPlayer);
    EXPECT_EQ(Screen()->analyticsRequest->activeSelf(), newPlayer);
    EXPECT_FALSE(Screen()->loadingText->gameObject().activeSelf());
    Step(2);
    EXPECT_EQ(ScenesNamed("Loading"), newPlayer ? 1 : 0) << "a returning player goes on into the base";
    EXPECT_EQ(ScenesNamed("Base"), 1);
    // Holds for the failed cloud read too. An error logged once a record is loaded would put the
    // orchestrator into its error state, where saves stop collecting new values.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
  }
}


// The failed read delivers a null record just as an empty cloud does, so the exception beside it
// has to be noticed.
TEST_F(Shell_Startup, AFailedCloudReadSaysSoAndKeepsTheLocalSave) {
  SaveLocally(Record(7, "2024-05-01T10:00:00Z"));
  scripted.fail = true;
  StartGame();
  ASSERT_TRUE(StepUntilHandedOver());
  EXPECT_EQ(Screen()->handed, Handed::Local);
  EXPECT_TRUE(log().Contains("cloud read failed (the database refused the read); going on with the local save"));
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(Loaded()->miscSaveFile.saveVersion, 7) << "not a new game over the player's files";
}

// Online, a service blocks only while it is NotCompleted; Failed counts as finished, as the row
// with two failures shows. Offline the statuses play no part.
TEST_F(Shell_Startup, DoneInitializingWaitsOnlineForEveryServiceAndOfflineForNone) {
  using S = ApplicationStatus::Status;
  using T = ApplicationStatus::Type;
  const struct {
    bool connected;
    S firebase, gdpr, auth;
    bool done;
  } cases[] = {
      {false, S::NotCompleted, S::NotCompleted, S::NotCompleted, true},
      {true, S::NotCompleted, S::NotCompleted, S::NotCompleted, false},
      {true, S::Success, S::Success, S::NotCompleted, false},
      {true, S::Success, S::NotCompleted, S::Failed, false},
      {true, S::Failed, S::Success, S::Failed, true},
      {true, S::Success, S::Success, S::Success, true},
  };
  for (const auto& c : cases) {
    // The statuses are set directly and StartGame is not called, so no running service can change
    // them between the set and the check.
    ApplicationStatus::isConnected = c.connected;
    ApplicationStatus::SetStatus(T::Firebase, c.firebase);
    ApplicationStatus::SetStatus(T::GDPR, c.gdpr);
    ApplicationStatus::SetStatus(T::Authentification, c.auth);
    // Starts as the opposite of the expected value, so the check passes only if the call really
    // writes its out parameter.
    bool connected = !c.connected;
    EXPECT_EQ(ApplicationStatus::ApplicationDoneInitializing(connected), c.done);
    EXPECT_EQ(connected, c.connected);
  }
}

TEST_F(Shell_Startup, OfflineItPausesThreeQuartersOfASecondAndTheBaseSaysItIsOffline) {
  fakes.reachability->SetReachable(false);
  SaveLocally(Record(3, "2024-05-01T10:00:00Z"));
  StartGame();
  Step();
  ASSERT_TRUE(Screen());
  bool connected = true;
  EXPECT_TRUE(ApplicationStatus::ApplicationDoneInitializing(connected)) << "nothing is waited for offline";
  EXPECT_FALSE(connected);
  // Stops 0.05 s before the pause ends. The wait below then allows only 0.2 s, so an overlong
  // pause fails instead of being hidden by the default limit of 5 s.
  StepSeconds(LoadingScreen::kOfflinePause - 0.05);
  EXPECT_FALSE(Screen()->handedOver);
  EXPECT_EQ(ScenesNamed("Base"), 0) << "the read and the base load begin after the pause";
  ASSERT_TRUE(StepUntilHandedOver(0.2));
  EXPECT_EQ(Screen()->handed, Handed::Local);
  // The notice belongs to the base's UI, so the manager must exist before it can be looked at.
  ASSERT_TRUE(Base::UIManager::inst);
  EXPECT_TRUE(Base::UIManager::inst->connectionIssues->activeSelf());
}

// Counterpart of the offline test with the same save; only the reachability differs.
TEST_F(Shell_Startup, OnlineTheConnectionNoticeStaysHidden) {
  SaveLocally(Record(3, "2024-05-01T10:00:00Z"));
  StartGame();
  ASSERT_TRUE(StepUntilHandedOver());
  ASSERT_TRUE(Base::UIManager::inst);
  EXPECT_FALSE(Base::UIManager::inst->connectionIssues->activeSelf());
}

TEST_F(Shell_Startup, TheLoadingTextCountsDotsEveryHalfSecond) {
  StartGame();
  Step();
  ASSERT_TRUE(Screen());
  std::vector<std::string> seen;
  // Moves the samples to the middle of an interval, so frame rounding cannot push one across a
  // change of text.
  StepSeconds(LoadingScreen::kDotSeconds / 2);  // between two changes
  // Six samples cover the four texts and the wrap back to the one without dots.
  for (int i = 0; i < 6; ++i) {
    seen.push_back(Screen()->loadingText->text);
    StepSeconds(LoadingScreen::kDotSeconds);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
}

// Without any save the start-up ends as a new game, which is what makes the start button active.
TEST_F(Shell_Startup, TwoQuickPressesOfStartStartOneTutorialRun) {
  StartGame();
  ASSERT_TRUE(StepUntilHandedOver());
  ASSERT_TRUE(Screen()->button->activeSelf());
  // No frame passes between the two presses, so the second arrives before any scene change could
  // have removed the button.
  Screen()->OnClick();
  Screen()->OnClick();
  ASSERT_TRUE(WorldToGameData::inst);
  // The record is held through a base pointer; the cast proves that the tutorial mode was chosen
  // and gives access to its data.
  const auto* record = dynamic_cast<const TutorialGameMode*>(WorldToGameData::inst->gameModeData.get());
  ASSERT_TRUE(record) << "the tutorial run's record";
  EXPECT_FLOAT_EQ(record->enemyData->healthMod, 0.5f);
  EXPECT_FLOAT_EQ(record->enemyData->damageMod, 0.5f);
  EXPECT_EQ(record->levelData->level, 0);
  ASSERT_TRUE(record->levelData->zone);
  EXPECT_EQ(record->levelData->zone->name(), "Zone 01");
  EXPECT_EQ(record->heroData->hero->name(), "Bob");
  ASSERT_TRUE(StepUntil([] { return ScenesNamed("Game") == 1; }));
  // "Game" may appear before the other scenes have settled, so a few more frames run first. Counts
  // of exactly 1 also rule out a second set loaded by the second press.
  Step(3);
  EXPECT_EQ(ScenesNamed("GameTutorial"), 1);
  EXPECT_EQ(ScenesNamed("BaseGame"), 1);
  EXPECT_EQ(ScenesNamed("Loading"), 0) << "the run's load replaces the loading scene";
  EXPECT_EQ(ScenesNamed("Base"), 0);
}

}  // namespace
