#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

// The run clock, one per run scene. Game time counts in-game seconds from 0 (480 is the
// length of a normal run; the clock is never clamped): it stands still for 60 in-game
// seconds after a boss becomes active (or until it dies), and for good once the arena
// begins, when the progress bar counts kills instead. In-game seconds are scaled engine
// seconds times the game-speed factor (1.25, or 1 with the normal-speed setting), so every
// run timer stops with a pause and runs faster at 1.25.
class TimeManager final : public engine::Component {
 public:
  static constexpr float TOTAL_GAME_TIME = 480.0f;
  static constexpr float BOSS_GRACE_PERIOD = 60.0f;
  static constexpr int KILLS_NEEDED = 1000;
  // The progress bar's full size in interface units.
  static constexpr float kBarWidth = 312.0f;
  static constexpr float kBarHeight = 17.58f;
  // Frame rates are sampled from this game time on (the second half of a run).
  static constexpr float kFrameRateFrom = 240.0f;

  static inline engine::Ref<TimeManager> instance;
  // Run when the arena begins; emptied at every run start.
  static inline engine::Event<> OnEnterColosseum;

  float gameTime = 0.0f;
  float playTime = 0.0f;  // in-game seconds since the run began; never held
  bool bossSpawnPeriod = false;
  bool inColosseum = false;
  int killsWhenStarted = 0;
  // The bar's fill, whose width is set, and the boss markers on the bar (scene data).
  engine::Ref<engine::RectTransform> progressAmount;
  std::vector<engine::Ref<engine::GameObject>> bossImages;
  float frameRateTimer = 0.0f;  // unscaled seconds
  int frameCount = 0;

  // The engine's frame delta (already scaled) times the game-speed factor.
  static float IN_GAME_DELTA_TIME();
  // The engine's time scale times the game-speed factor, for velocities set in physics steps.
  static float IN_GAME_TIME_SCALE();
  // 1 with the normal-speed setting, else 1.25; read at every use.
  static float IN_GAME_SPEED_MOD();
  // A wait of `seconds` in-game seconds: seconds / the game-speed factor of scaled time.
  static auto WaitForInGameSeconds(float seconds) { return engine::WaitForSeconds(seconds / IN_GAME_SPEED_MOD()); }

  // 0 without a clock.
  static float GetGameTime();
  // In-game seconds played so far, boss holds and the arena included; 0 without a clock.
  static float GetPlayTime();
  // Game time / 480, not clamped.
  static float GetGamePercentage();
  static bool InColosseum();
  // true: the clock holds for 60 in-game seconds; false: stops every routine of the clock
  // and lets it run again (a boss calls it when it dies).
  static void ActiveBossSpawnPeriod(bool isActive);
  // The bar counts kills from now on and the clock stops for good.
  static void EnterColosseum();
  // Frames per unscaled second over the sampled part of the run; -1 and false before any.
  static bool TryGetAvarageFrameRate(float& frameRate);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine BossPeriod();
  void OnKill(int kills);
  void SetBarWidth(float width);

  engine::EventToken killToken_ = 0;
};
