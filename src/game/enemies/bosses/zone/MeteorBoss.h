#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/patterns/ContactStrike.h"

class BasicEnemyMovement;
class EnemyStats;

// The meteor lord: a walker that, every 5 in-game seconds of walking (the first time at
// once), stands still ("Special") and calls five waves of meteors, each one on the player
// and up to 30 around its arrival point, 0.05 s apart; then it runs on, its speed rising
// from 2/7 to nearly all of it over 5 s. It strikes on touch; a shower cancels a strike.
class MeteorBoss final : public engine::Component {
 public:
  static constexpr int kWaves = 5;
  static constexpr int kTries = 30;
  static constexpr float kBetween = 0.05f;
  static constexpr float kWalk = 5.0f;
  static constexpr float kRunFrom = 2.0f;  // the run-up's factor goes from kRunFrom / kRunTo
  static constexpr float kRunTo = 7.0f;
  static constexpr StrikeValues kStrike{0.15f, 5.0f, 0.55f};

  engine::Ref<engine::AudioSource> borjarSpringa;  // it starts to run
  engine::Ref<engine::AudioSource> slag;
  const engine::Prefab* meteor = nullptr;  // registered prefabs outlive every boss
  int chunkMask = 0;  // ground that must not receive meteors
  float timer = 0.0f;
  bool inShower = false;
  engine::Ref<BasicEnemyMovement> movement;
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  engine::Vector3 startPos;
  ContactStrike strike;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine Shower();
  engine::Routine RunUp();
};
