#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class EnemyState;
class EnemyStats;

// The Mimi: a spear thrower that never walks and is always in an attack. Its attacks
// alternate, a wall first: a wall of `amount` spear markers 1.5 apart through the player's
// position with one gap of three (a column of horizontal spears, a row of vertical ones when
// the attack's number is a multiple of 3), then an aimed volley of ten markers on the player
// 0.4 in-game seconds apart (every second volley turned by 90 degrees).
class MimiBoss final : public engine::Component {
 public:
  static constexpr int kVolley = 10;
  static constexpr float kVolleyPause = 0.4f;
  static constexpr float kSlot = 1.5f;
  static constexpr float kWallWait = 2.5f;  // the wall markers' waitTime

  const engine::Prefab* marker = nullptr;  // registered prefabs outlive every boss
  engine::Ref<engine::AudioSource> kasta;       // one throw
  engine::Ref<engine::AudioSource> kastaManga;  // the wall throw
  bool inAttack = false;
  int amount = 30;
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
  int attackIndex = 0;

  void UpdateDirection();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  EnemyState* State() const;
  void Place(engine::Vector3 at, float turn, float waitTime);
  engine::Routine VolleyMarkers();
  engine::Routine VolleyPose();
  engine::Routine WallMarkers();
  engine::Routine WallPose();
};
