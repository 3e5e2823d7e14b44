#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/base/BaseScenes.h"
#include "game/run/scenes/RunScenes.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/loading/LoadingScene.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "platform/fakes/FakeServices.h"

namespace startup_testing {

// The cloud side of the start-up: its read answers with `record` (none when empty) or, with
// `fail`, an error. Copies are kept.
class ScriptedCloud : public SaveCloud {
 public:
  void SaveGame(const Base::SaveFile& saved) override { copies.push_back(saved); }
  void LoadData(LoadDone done) override {
    if (fail) return done(nullptr, std::make_exception_ptr(std::runtime_error("the database refused the read")));
    done(record ? std::make_unique<Base::SaveFile>(*record) : nullptr, nullptr);
  }
  std::string PlayerId() const override { return "player-7"; }
  void LogCrash(const std::string&) override {}

  std::optional<Base::SaveFile> record;
  bool fail = false;
  std::vector<Base::SaveFile> copies;
};

// A fresh process on the platform fakes with a save folder of its own and the game's scenes:
// starting it loads "Loading", which starts the services and loads "Base" beside itself.
class StartupTest : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    previousDataPath_ = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(dir().string());
    SaveCloud::Set(&scripted);
    fakes = platform::FakeServices::Install();
    FirebaseManager::Reset();
    engine::Screen::Driver::SetSize(1920, 1080);
    RunScenes::Register();
    BaseScenes::Register();
    LoadingScene::Register();
  }
  void TearDown() override {
    SaveTest::TearDown();
    FirebaseManager::Reset();
    InGameSettings::Reset();
    engine::Application::SetPersistentDataPath(previousDataPath_);
    platform::Services::Uninstall();
  }

  // Another process on a device with no save, for the next case of a table.
  void Restart() {
    engine::Engine::Reset();
    for (const auto& f : Files()) std::filesystem::remove_all(dir() / f);
    SaveFileCollector::Initialize(dir().string());
    Base::DataPersistanceManager::handOffs() = {};
    ApplicationStatus::Reset();
    FirebaseManager::Reset();
    InGameSettings::Reset();
    fakes = platform::FakeServices::Install();
    scripted = ScriptedCloud();
    SaveCloud::Set(&scripted);
    log().Clear();
  }

  // A record as a save of the player's device or the cloud holds it.
  static Base::SaveFile Record(int saveVersion, const std::string& lastLogin) {
    Base::SaveFile r;
    r.miscSaveFile.saveVersion = saveVersion;
    r.miscSaveFile.lastLogin = lastLogin;
    r.stateSaveFile.tutorialState = -1;
    return r;
  }
  // Writes `r` as the device's save files, with its version as given.
  void SaveLocally(Base::SaveFile r) {
    r.miscSaveFile.saveVersion -= 1;  // a save raises it
    ASSERT_TRUE(SaveFileCollector::SaveData(r));
    scripted.copies.clear();
  }

  void StartGame() { engine::SceneManager::LoadSceneAsync("Loading"); }
  static LoadingScreen* Screen() { return LoadingScreen::inst.get(); }
  bool StepUntil(const std::function<bool()>& done, double seconds = 5.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  bool StepUntilHandedOver(double seconds = 5.0) {
    return StepUntil([] { return Screen() && Screen()->handedOver; }, seconds);
  }
  static const Base::SaveFile* Loaded() {
    const Base::DataPersistanceManager* orchestrator = Base::DataPersistanceManager::instance.get();
    return orchestrator ? orchestrator->saveFile() : nullptr;
  }

  ScriptedCloud scripted;
  platform::FakeServices fakes;

 private:
  std::string previousDataPath_;
};

}  // namespace startup_testing
