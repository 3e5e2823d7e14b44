#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "game/base/BaseScenes.h"
#include "game/run/scenes/RunScenes.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/loading/LoadingScene.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveCloud.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "platform/fakes/FakeServices.h"
#include "support/EngineTest.h"

namespace screen_testing {

// The game's screens outside a run on the platform fakes: a save folder of the test's own, the
// start-up statuses and services reset, the game's scenes registered, and a 1920 x 1080
// headless screen that keeps its frames. The cloud side of the save is the test's.
class GameScreenTest : public engine::testing::EngineTest {
 protected:
  virtual SaveCloud& Cloud() = 0;

  void SetUp() override {
    EngineTest::SetUp();
    dir_ = engine::testing::UniqueTempDir("game-shots");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previousDataPath_ = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(dir_.string());
    SaveFileCollector::Initialize(dir_.string());
    SaveCloud::Set(&Cloud());
    fakes = platform::FakeServices::Install();
    ApplicationStatus::Reset();
    FirebaseManager::Reset();
    InGameSettings::Reset();
    Base::DataPersistanceManager::handOffs() = {};
    backend::headless::Options o;
    o.recordFrames = true;
    backend = std::make_unique<backend::headless::Backend>(o);
    engine::Screen::Driver::SetSize(1920, 1080);
    RunScenes::Register();
    BaseScenes::Register();
    LoadingScene::Register();
  }
  void TearDown() override {
    EngineTest::TearDown();
    backend.reset();
    SaveCloud::Set(nullptr);
    FirebaseManager::Reset();
    ApplicationStatus::Reset();
    InGameSettings::Reset();
    platform::Services::Uninstall();
    engine::Application::SetPersistentDataPath(previousDataPath_);
    std::filesystem::remove_all(dir_);
  }

  platform::FakeServices fakes;
  std::unique_ptr<backend::headless::Backend> backend;

 private:
  std::filesystem::path dir_;
  std::string previousDataPath_;
};

}  // namespace screen_testing
