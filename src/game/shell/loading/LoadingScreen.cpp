/*
 * Drives the start-up as a chain of coroutine waits. Start launches the services, then Loading
 * waits for their answers, reads both saves while the base scene loads, settles on one record and
 * hands it to the base's orchestrator. The conflict buttons do not touch the saves: they set flags
 * that Loading polls from frame to frame. Ownership of the record moves from the read result into
 * LoadGame, and engine references are tested before use because their objects may be absent.
 */
#include "game/shell/loading/LoadingScreen.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/tutorial/BaseTutorialManager.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/PrivacyManager.h"

namespace {

// The read of both saves, filled by its callback.
struct SaveRead {
  bool done = false;
  SaveFileCollector::FirstLoadData data;
};

}  // namespace

bool LoadingScreen::IsConflict(const Base::SaveFile* local, const Base::SaveFile* online) {
  if (!local || !online) return false;
  // Versions 7 and 8 conflict even though one is plainly newer, so the player decides; equal
  // versions with different login texts conflict too.
  return local->miscSaveFile.saveVersion != online->miscSaveFile.saveVersion ||
         local->miscSaveFile.lastLogin != online->miscSaveFile.lastLogin;
}

// The two heading colours match the panel's buttons: E2 is 226 of 255, the 0.886 in the local
// button's green channel.
std::string LoadingScreen::ConflictText(const Base::SaveFile& local, const Base::SaveFile& online) {
  return "It looks like your local save file is different from the one stored online. \n\n"
         "<color=#FFE264>Local Save Date:</color>\n" +
         local.miscSaveFile.lastLogin + "\n" + std::to_string(local.miscSaveFile.saveVersion) +
         "\n\n<color=#52FFD4>Online Save Date:</color>\n" + online.miscSaveFile.lastLogin + "\n" +
         std::to_string(online.miscSaveFile.saveVersion);
}

const Base::SaveFile* LoadingScreen::MostRecentSave(const Base::SaveFile* local, const Base::SaveFile* online) {
  if (!online) return local;
  // Loading comes here with two records only when their versions are equal, so the strict
  // comparison gives a tie to the cloud record.
  if (local && local->miscSaveFile.saveVersion > online->miscSaveFile.saveVersion) return local;
  return online;
}

void LoadingScreen::Awake() {
  inst = this;
  for (const auto* beta : {&testText, &debugButton}) {
    if (engine::GameObject* go = beta->get()) go->SetActive(SaveFileCollector::isBeta);
  }
}

void LoadingScreen::Start() {
  FitBackground();
  // Must precede the Loading coroutine: before this call the connection flag is still false, which
  // Loading would take for an offline start.
  ApplicationStatus::InitializeApp();
  StartCoroutine(LoadingText());
  StartCoroutine(Loading());
}

void LoadingScreen::OnDestroy() {
  if (inst.get() == this) inst.reset();
}

void LoadingScreen::FitBackground() {
  engine::RectTransform* bg = background.get();
  if (!bg) return;
  engine::Canvas::ForceUpdateCanvases();  // the canvas's scale is the screen's by now
  const float height = bg->rect().height * transform().localScale().y;
  if (height <= 0.0f) return;
  // With a rect height of 1080, a canvas scale of 1.5 and a screen 1080 pixels high, height is
  // 1620 and the factor about 0.667.
  const float factor = static_cast<float>(engine::Screen::height()) / height;
  bg->transform().SetLocalScale({factor, factor, factor});
  if (engine::RectTransform* edge = edgeChecker.get()) {
    // Measured after the scaling, which moves the edge checker along with its parent, the
    // background.
    const float shift = static_cast<float>(engine::Screen::width() / 2) - edge->transform().position().x;
    engine::Vector3 p = bg->transform().position();
    bg->transform().SetPosition({p.x + shift, p.y, p.z});
  }
}

engine::Routine LoadingScreen::LoadingText() {
  for (int dots = 0; loadingText; dots = (dots + 1) % 4) {
    loadingText->text = "Loading" + std::string(static_cast<size_t>(dots), '.');
    co_await engine::WaitForSeconds(kDotSeconds);
  }
}

engine::Routine LoadingScreen::Loading() {
  bool connected = false;
  while (!ApplicationStatus::ApplicationDoneInitializing(connected)) co_await engine::NextFrame();
  if (!connected) co_await engine::WaitForSeconds(kOfflinePause);

  // Shared with the callback, so the result has a valid home whichever of the coroutine and the
  // read ends first.
  auto read = std::make_shared<SaveRead>();
  SaveFileCollector::LoadData([read](SaveFileCollector::FirstLoadData data, std::exception_ptr error) {
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("start-up: the save files could not be read: ") + e.what());
      } catch (...) {
        engine::Debug::LogError("start-up: the save files could not be read");
      }
    }
    // Reached after an error too: done must still be set, or the wait for the read would not end.
    read->data = std::move(data);
    read->done = true;
  });
  auto base = engine::SceneManager::LoadSceneAsync(engine::EnumName(SceneLoader::Scenes::Base),
                                                   engine::LoadSceneMode::Additive);
  // The orchestrator collects its participants when the base scene's objects start.
  while (!read->done || !base->isStarted()) co_await engine::NextFrame();

  std::unique_ptr<Base::SaveFile>& local = read->data.localFile;
  std::unique_ptr<Base::SaveFile>& online = read->data.onlineFile;
  std::unique_ptr<Base::SaveFile> record;
  if (IsConflict(local.get(), online.get())) {
    hadConflict = true;
    if (engine::Text* t = conflictTimeText.get()) t->text = ConflictText(*local, *online);
    if (engine::GameObject* panel = chooseConflict.get()) panel->SetActive(true);
    waitingForSaveFileChoice = true;
    while (waitingForSaveFileChoice) co_await engine::NextFrame();
    record = std::move(chooseOnline ? online : local);
    handed = chooseOnline ? Record::Cloud : Record::Local;
  } else {
    const Base::SaveFile* recent = MostRecentSave(local.get(), online.get());
    handed = !recent ? Record::New : recent == local.get() ? Record::Local : Record::Cloud;
    // With neither record both pointers are null, so the null local is moved and LoadGame starts a
    // new game.
    record = std::move(recent == local.get() ? local : online);
  }

  if (Base::DataPersistanceManager* orchestrator = Base::DataPersistanceManager::instance.get()) {
    orchestrator->LoadGame(std::move(record));
  } else {
    engine::Debug::LogError("start-up: the base scene has no save orchestrator to hand the save to");
  }
  // Set after the hand-over: the orchestrator's Start has already run with the flag false,
  // otherwise it would have loaded the local save on its own.
  ApplicationStatus::SetFirstLoadIn();
  if (engine::Text* t = loadingText.get()) t->gameObject().SetActive(false);
  bool showButton = false;
  BaseTutorialManager::UnloadScene(showButton, connected);
  showedButton = showButton;
  handedOver = true;
  if (showButton) {
    if (engine::GameObject* b = button.get()) b->SetActive(true);
    if (engine::GameObject* a = analyticsRequest.get()) a->SetActive(true);
    // Set without notifying, because the switch's listener would store the value as if the player
    // had chosen it.
    if (engine::Toggle* t = analyticsSwitch.get()) t->SetIsOnWithoutNotify(PrivacyManager::AnalyticsConsent());
  }
}

void LoadingScreen::OnClick() {
  if (hasClicked) return;
  hasClicked = true;
  BaseTutorialManager::StartTutorial();
}

void LoadingScreen::ChooseConflictOption(bool online) {
  // A second press before Loading resumes is dropped, so the first choice stands.
  if (!waitingForSaveFileChoice) return;
  chooseOnline = online;
  if (engine::GameObject* panel = chooseConflict.get()) panel->SetActive(false);
  waitingForSaveFileChoice = false;
}

void LoadingScreen::SetAnalyticsConsent(bool consent) {
  PrivacyManager::SetAnalyticsConsent(consent);
  // The consent manager keeps nothing before the cloud suite has started: show what it kept.
  if (engine::Toggle* t = analyticsSwitch.get()) t->SetIsOnWithoutNotify(PrivacyManager::AnalyticsConsent());
}
