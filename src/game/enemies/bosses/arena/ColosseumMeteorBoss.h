#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/arena/HazardPool.h"
#include "game/enemies/bosses/patterns/ContactStrike.h"

class BasicEnemyMovement;
class EnemyStats;
class MeteorBossMeteor;

// The arena's meteor boss: it walks at the player, strikes on touch for twice its damage, and
// runs four meteor patterns in a fixed cycle: seven checkerboards over the arena (each board
// filling the cells the last one left), two overlapping row-by-row walls (the second 7 s after
// the first), a shower of seven bursts (one meteor on the player and twenty anywhere in the
// square, 0.05 apart) standing still, and a 9 s run that speeds its walk from one to four
// times. Its meteors come from a pool of their own and may leave their sound.
class ColosseumMeteorBoss final : public engine::Component {
 public:
  static constexpr float kSchackSpeed = 0.85f;
  static constexpr float kSchackJitter = 0.25f;
  static constexpr float kWallGap = 7.0f;
  static constexpr int kBursts = 7;
  static constexpr int kBurstMeteors = 20;
  static constexpr float kRunFrom = 3.0f;
  static constexpr float kRunTo = 12.0f;
  static constexpr StrikeValues kStrike{0.25f, 8.0f, 0.65f, 2.0f};

  const engine::Prefab* meteor = nullptr;  // registered prefabs outlive every boss
  engine::Ref<engine::AudioSource> borjarSpringa;
  engine::Ref<engine::AudioSource> slag;
  int xWallSize = 11;
  int yWallSize = 13;
  float wallXDistance = 5.5f;
  float wallYDistance = 4.0f;
  int wallAmount = 2;
  int schackSizeX = 6;
  int schackSizeY = 11;
  int schackXDistance = 10;
  int schackYDistance = 5;  // half the x distance, set at creation
  int schackAmount = 7;
  float showerRange = 26.0f;
  std::shared_ptr<HazardPool<MeteorBossMeteor>> meteorPool;
  engine::Ref<BasicEnemyMovement> movement;
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  bool next = false;  // the running pattern has finished
  ContactStrike strike;

  void Awake() override;
  void Start() override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

 private:
  float Damage() const;
  MeteorBossMeteor* Drop(engine::Vector3 at);
  engine::Routine Cycle();
  engine::Routine Schack();
  engine::Routine Wall(bool first);
  engine::Routine Shower();
  engine::Routine Springa();
};
