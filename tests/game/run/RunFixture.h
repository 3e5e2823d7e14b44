#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Vignette.h"
#include "engine/scene/Prefab.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/player/PlayerTemplate.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/scenes/RunScenes.h"
#include "game/run/startup/RunReset.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/effects/EffectTemplates.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "engine/audio/AudioSource.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/camera/InGameCameraManager.h"
#include "game/run/meter/DPSDataText.h"
#include "game/run/meter/DPSManager.h"
#include "game/skills/SkillData.h"
#include "game/run/popups/IncommingCanvas.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "platform/fakes/FakeServices.h"
#include "support/EngineTest.h"

namespace run_testing {

// All damage the run's meter recorded for the skill of that name.
inline float MeterDamage(const std::string& skillName) {
  float sum = 0.0f;
  for (const auto& [skill, row] : DPSManager::DPSData()) {
    if (skill && row && skill->name() == skillName) sum += row->totalAmount;
  }
  return sum;
}

// Every run test: a reset engine, fake services, the run's layers and templates, the
// settings and run statics of a fresh process (game speed 1.25) and a 1920 x 1080 screen.
class RunTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fakes = platform::FakeServices::Install();
    InGameSettings::Reset();
    RunReset::Run();
    engine::Screen::Driver::SetSize(1920, 1080);
    RunScenes::Register();
  }
  void TearDown() override {
    EngineTest::TearDown();
    RunReset::Run();
    InGameSettings::Reset();
    platform::Services::Uninstall();
  }

  // A default record for a hero of "Characters".
  std::shared_ptr<BaseGameMode> Record(const std::string& hero = "Bob") {
    DefaultRun::Options options;
    options.hero = hero;
    std::string error;
    auto record = DefaultRun::CreateRecord(options, error);
    EXPECT_TRUE(record) << error;
    return record;
  }

  // The same with no start choice offered: the run goes on at once after its start spell, and
  // what it draws at start does not change as the heroes' choices get built.
  std::shared_ptr<BaseGameMode> RecordWithoutStartChoices(const std::string& hero = "Bob") {
    auto record = Record(hero);
    if (record) record->heroData->hero->startChoices.clear();
    return record;
  }

  // Starts `record` the way the map does, from a launcher scene, and steps until the run scene
  // has started.
  void LoadFromLauncher(std::shared_ptr<GameModeDataBase> record) {
    engine::SceneManager::RegisterScene("Launcher", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Launcher");
    Step(1);
    DefaultRun::Start(std::move(record));
    for (int i = 0; i < 10 && !OnGameLoadIn::Instance; ++i) Step(1);
    Step(1);
  }

  // The run's main camera at the origin (7 units above and below), which the in-view tests use.
  static engine::Camera& AddMainCamera() {
    auto& go = engine::GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    auto& cam = go.AddComponent<engine::Camera>();
    cam.SetOrthographicSize(RunScenes::kCameraSize);
    ExtentionMethods::cam = &cam;
    return cam;
  }

  platform::FakeServices fakes;
};

// The player on a bare field: the clock, the time scale, the registry, the sounds, the
// respawn screen and the end of a run as the run scene has them, a camera with a vignette
// at the origin, and the player from its template, set up for the hero "Bob" (100 health).
class PlayerTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    camera = &AddMainCamera();
    vignette = &camera->gameObject().AddComponent<engine::Vignette>();
    camera->gameObject().AddComponent<InGameCameraManager>();

    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<TimeScaleManager>();
    clock = &managers.AddComponent<TimeManager>();
    managers.AddComponent<GlobalEntitiesManager>();
    managers.AddComponent<InGameAudioManager>();
    managers.AddComponent<DamageTextSpawner>().textPrefab = &engine::Prefabs::Get(EffectTemplates::kDamageText);
    managers.AddComponent<UpgradeManager>();
    managers.AddComponent<DPSManager>();
    respawn = &managers.AddComponent<RespawnScreen>();
    respawn->all = &engine::GameObject::Create("Death panel");
    respawn->adRespawnContinue = &engine::GameObject::Create("Respawn continue");
    respawn->all->SetActive(false);
    respawn->adRespawnContinue->SetActive(false);
    auto& banner = managers.AddComponent<IncommingCanvas>();
    banner.boss = &engine::GameObject::Create("Boss banner");
    banner.boss->SetActive(false);
    managers.AddComponent<EndscreenBaseGame>();

    player = &engine::Instantiate(engine::Prefabs::Get(PlayerTemplate::kPrefab), engine::Vector3{});
    health = player->GetComponent<PlayerHealth>();
    health->vignette = vignette;
    mods = player->GetComponent<PlayerModManager>();
    experience = player->GetComponent<PlayerExperience>();
    movement = player->GetComponent<PlayerMovement>();
    heroData = Record()->heroData;
    PlayerManager::Initialize(*heroData, 8.0f);
  }

  // The numbers and texts shown since the last frame (their fade has not moved yet).
  std::vector<DamageText*> FreshTexts() const {
    std::vector<DamageText*> out;
    if (!DamageTextSpawner::inst) return out;
    for (DamageText* t : DamageTextSpawner::inst->GetComponentsInChildren<DamageText>(true)) {
      if (t->fadeTimer == 1.0f) out.push_back(t);
    }
    return out;
  }

  // The kind's sound is playing now.
  static bool Sounding(InGameAudioManager::SFX kind) {
    const auto* entry = InGameAudioManager::inst ? InGameAudioManager::inst->Entry(kind) : nullptr;
    return entry && entry->source && entry->source->isPlaying();
  }

  engine::Camera* camera = nullptr;
  RespawnScreen* respawn = nullptr;
  engine::Vignette* vignette = nullptr;
  TimeManager* clock = nullptr;
  engine::GameObject* player = nullptr;
  PlayerHealth* health = nullptr;
  PlayerModManager* mods = nullptr;
  PlayerExperience* experience = nullptr;
  PlayerMovement* movement = nullptr;
  std::shared_ptr<WTG_HeroData> heroData;
};

}  // namespace run_testing
