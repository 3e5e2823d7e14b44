/*
 * Prepares the arena on Awake, then plays a camera intro from Start. SetUp notes the camera's size
 * before the intro changes it and fetches the carried-over records, which Initialize passes on to
 * the end screen. The intro ends by releasing the "Colosseum" time scale request and starting the
 * music.
 */
#include "game/run/colosseum/ColosseumGameMode.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/handoff/ColosseumData.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/startup/InGameLevelData.h"

void ColosseumGameMode::Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                                   engine::Ref<engine::GameObject> pauseMenu, engine::Ref<engine::GameObject> upgrades) {
  heroData = std::move(hero);
  levelData = std::move(level);
  pausMenu = pauseMenu;
  upgradeManager = upgrades;
  // Reached during Awake by way of SetUp, so endscreen has to be assigned before this component
  // wakes, or the records go no further.
  if (EndscreenBaseGame* e = endscreen.get()) e->Initialize(heroData, levelData, pausMenu, upgradeManager);
}

void ColosseumGameMode::Awake() {
  Published::Awake();
  SetUp();
}

void ColosseumGameMode::Start() { StartCoroutine(StartCameraMovement()); }

void ColosseumGameMode::SetUp() {
  if (engine::Camera* cam = engine::Camera::main()) introTarget_ = cam->orthographicSize();
  if (engine::Transform* player = PlayerStaticData::Player()) player->SetPosition({0.0f, 0.0f, 0.0f});
  if (biomeData) InGameLevelData::UpdateBiomeData(biomeData);
  TimeManager::EnterColosseum();
  GlobalEntitiesManager::ClearExperience();
  ColosseumData::GetData(*this);
  RespawnScreen::ResetRevive();
}

engine::Routine ColosseumGameMode::StartCameraMovement() {
  // Held as a reference and tested again after each wait, because the camera may be gone by the
  // next frame.
  engine::Ref<engine::Camera> cam = engine::Camera::main();
  if (engine::Image* fade = whiteFade.get()) fade->gameObject().SetActive(true);
  const float target = introTarget_;
  // Real time: the invitation left the run paused.
  for (float t = 0.0f; t < kIntroSeconds;) {
    const float p = std::clamp(t / kIntroSeconds, 0.0f, 1.0f);
    // Eases in and out: at 1.25 s p is 0.25 and e about 0.156, so with a target of 10 the size is
    // about 35.3.
    const float e = 3.0f * p * p - 2.0f * p * p * p;
    if (engine::Camera* c = cam.get()) c->SetOrthographicSize(kIntroSize * (1.0f - e) + target * e);
    if (engine::Image* fade = whiteFade.get()) {
      // At 2 s the alpha is 1 - 3 / 5 = 0.4; the clamp holds it at 0 once the fade is done.
      fade->color = engine::Color::white().WithAlpha(1.0f - std::min(std::max(kFadeSpeed * t, 0.0f), kIntroSeconds) / kIntroSeconds);
    }
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  // The loop stops without drawing p = 1, so the exact size is set here.
  if (engine::Camera* c = cam.get()) c->SetOrthographicSize(target);
  if (engine::Image* fade = whiteFade.get()) fade->gameObject().SetActive(false);
  co_await engine::WaitForSecondsRealtime(kHold);
  TimeScaleManager::SetTimeScale(1.0f, "Colosseum");
  InGameMusicManager::PlayColosseum();
}
