#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class EnemyStats;

// The Mimi Jr: again and again it throws a fan of seven strike markers, 20 degrees apart
// from -60 to +60 around the line to the player (each turned by -7 to 6 more, in random
// order, 0.05 in-game seconds apart), poses while they strike 1.2 s later and rests: an
// attack lasts 3.35 in-game seconds.
class MimiJrBoss final : public engine::Component {
 public:
  static constexpr int kMarkers = 7;
  static constexpr float kStep = 20.0f;  // degrees between neighbouring markers
  static constexpr float kBetween = 0.05f;
  static constexpr float kRest = 3.0f;
  static constexpr float kPoseAim = 1.2f;

  engine::Prefab marker;  // the kind's strike marker
  engine::Ref<engine::AudioSource> shoot;
  bool inAttack = false;
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  float startScale = 1.0f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Throw();
  engine::Routine Pose();
};
