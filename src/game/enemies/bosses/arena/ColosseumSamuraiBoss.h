#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/arena/HazardPool.h"
#include "game/enemies/bosses/small/ChargeBoss.h"

class ColosseumTornado;

// The arena's samurai. It alternates two phases for as long as it lives. Charge phase (24
// in-game seconds): it walks at the player and, with the player in range, charges in four
// dashes at twelve times its speed (each may hurt once), at most every 1.5 s from a charge's
// start, while three tornado walls cross the arena 8 s apart. Maze phase (28 s): it dashes to
// the arena's middle and stands there, firing three fans of three arrows every 6 s, while
// four walls of faster tornados with four gaps come from the bottom, then four from the left,
// 3 s apart. A pull draws it at the pull's own strength. The dash to the middle ends on
// arrival, or when its distance to the middle stops shrinking (a crowd may hold it off).
class ColosseumSamuraiBoss final : public ChargeBoss {
 public:
  static constexpr float kDashSpeed = 12.0f;
  static constexpr float kChargeEvery = 1.5f;
  static constexpr float kVolleyEvery = 6.0f;
  static constexpr float kWallSpeed = 45.0f;
  static constexpr float kMazeSpeed = 60.0f;
  static constexpr float kWallPause = 8.0f;
  static constexpr float kMazePause = 3.0f;
  static constexpr float kMazeRest = 2.0f;
  static constexpr int kDashes = 4;
  static constexpr int kMazeWalls = 4;  // per side
  static constexpr float kFanTurn = 20.0f;
  static constexpr float kArrowSpeed = 4.0f;
  static constexpr float kArrived = 1.0f;  // units from the middle
  static constexpr StrikeValues kArenaStrike{0.1f, 10.0f, 0.6f};

  const engine::Prefab* tornadoPrefab = nullptr;  // registered prefabs outlive every boss
  engine::Prefab arrowPrefab;
  engine::Ref<engine::Transform> shootPoint;
  engine::Ref<engine::AudioSource> slag;
  engine::Ref<engine::AudioSource> shoot;
  bool chargePhase = true;
  int wallAmounts = 3;
  int wallSize = 23;
  float wallDistance = 2.5f;
  int mazeAmounts = 2;
  std::shared_ptr<HazardPool<ColosseumTornado>> tornadoPool;
  float shootTimer = 0.0f;
  bool inRange = false;
  bool dashToMiddle = false;
  bool wait = false;  // the running phase has finished
  engine::Coroutine charge;
  float startScale = 1.0f;

  void SetInRange(bool isInRange) override { inRange = isInRange; }
  engine::Vector2 GetExternalForce(float speed) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  float DashDamageFactor() const override { return 1.0f; }
  engine::Routine Charge() override;

 private:
  engine::Routine Phases();
  engine::Routine ChargePhase();
  engine::Routine MazePhaze();
  engine::Routine DashToMiddle();
  engine::Routine Volley();
  void FaceX(float x);
};
