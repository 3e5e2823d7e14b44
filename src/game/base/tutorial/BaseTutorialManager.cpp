/*
 * Decides what a player meets after loading and builds the tutorial run. LoadData fills the
 * manager from the save, UnloadScene reads the resulting tutorial state to choose between the base
 * and the start button, and StartTutorial turns the record from CreateGameData into a scene load.
 * The static calls reach the manager through `inst`, which Awake sets and OnDestroy clears, so
 * outside that span they find none.
 */
#include "game/base/tutorial/BaseTutorialManager.h"

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "game/base/UIManager.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/heroes/HeroDataManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/handoff/WorldToGameData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/services/PrivacyManager.h"
#include "game/world/WorldAmbience.h"

namespace {
constexpr float kEnemyFactor = 0.5f;
constexpr float kThreatFactor = 1.0f;
}  // namespace

// SaveData writes only -1 or 10, both above kNewPlayer (-2), so a player who loads a save written
// by it takes the first branch and goes into the base. A missing manager takes that branch too.
void BaseTutorialManager::UnloadScene(bool& showButton, bool isConnected) {
  BaseTutorialManager* m = inst.get();
  showButton = false;
  if (!m || m->tutorialState > kNewPlayer) {
    engine::SceneManager::UnloadSceneAsync(engine::EnumName(SceneLoader::Scenes::Loading));
    if (!isConnected) Base::UIManager::ShowConnectionIssues();
    return;
  }
  // Only the ambience depends on the template; without one the music still stops and the button
  // still shows.
  if (m->worldAmbience) {
    engine::Instantiate(*m->worldAmbience);
    WorldAmbience::StartTutorialAmbience();
  }
  BaseMusicManager::DestroyOnPlay();
  showButton = true;
}

void BaseTutorialManager::StartTutorial() {
  BaseTutorialManager* m = inst.get();
  if (!m) return;
  std::shared_ptr<GameModeDataBase> record = m->CreateGameData();
  if (!record) return;
  m->StartCoroutine(SceneLoader::LoadGame(std::move(record)));
}

std::shared_ptr<GameModeDataBase> BaseTutorialManager::CreateGameData() {
  // Checked before anything is built, so without a hero no carrier is created and StartTutorial
  // returns without loading.
  std::shared_ptr<Character> hero = Base::HeroDataManager::CurrentCharacter();
  if (!hero) {
    DEBUGGER::Log("tutorial: no current hero to start the tutorial run with", false);
    return nullptr;
  }
  // Quests and prestige join the record once the base keeps them.
  auto heroData = std::make_shared<WTG_HeroData>(hero, 1.0f, 1.0f, 1.0f, 1.0f, std::vector<std::shared_ptr<Quest>>{},
                                                 std::make_shared<MageTowerInGameData>(Base::MageTowerBaseDataHandler::GetMageTowerData()),
                                                 std::make_shared<PrestiegeData>());
  auto enemyData = std::make_shared<WTG_EnemyData>(kEnemyFactor, kThreatFactor);
  auto levelData = std::make_shared<WTG_LevelData>(1.0f, zoneData, 0, std::make_shared<WorldProgressData>(), false, 0,
                                                   false);
  auto record = std::make_shared<TutorialGameMode>(heroData, levelData, enemyData);
  WorldToGameData::Create(record);
  return record;
}

void BaseTutorialManager::LoadData(const Base::SaveFile& file) {
  tutorialCompleted = file.stateSaveFile.tutorialComplete;
  tutorialState = file.stateSaveFile.tutorialState;
  // Kept here as well as in the consent manager, so that SaveData can write it back while the
  // cloud suite has not started.
  storedConsent_ = file.stateSaveFile.analyticsConsent;
  PrivacyManager::SetAnalyticsConsent(storedConsent_);
}

void BaseTutorialManager::SaveData(Base::SaveFile& file) {
  file.stateSaveFile.tutorialComplete = tutorialCompleted;
  // The consent manager takes a consent only once the cloud suite has started; until then it
  // answers false, which must not replace the player's stored answer.
  const bool suiteStarted =
      ApplicationStatus::GetStatus(ApplicationStatus::Type::Firebase) == ApplicationStatus::Status::Success;
  file.stateSaveFile.analyticsConsent = suiteStarted ? PrivacyManager::AnalyticsConsent() : storedConsent_;
  // An unfinished guide starts again from its welcome on the next visit.
  file.stateSaveFile.tutorialState = tutorialCompleted ? kCompleted : kNotCompleted;
}

void BaseTutorialManager::Awake() { inst = this; }

void BaseTutorialManager::OnDestroy() {
  // Another manager may have published itself since; only the one still in `inst` clears it.
  if (inst.get() == this) inst.reset();
}
