#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"

class BossStats;
class EnemyState;
class EnemyStats;
class EnemyStatsData;

// The swirl: four minions with health bars of their own stand around it at (+-12, +-12), or
// (+-12, +-10) from the third level of a zone on, and while any of them lives it refuses
// every kind of damage and holds its shielded pose. A minion removed without a kill counts
// as one killed. Shielded or not, it fires a cross of four arrows every 0.5 in-game seconds,
// turning about 40 degrees per second of play.
class SwirlBoss final : public engine::Component {
 public:
  static constexpr float kSide = 12.0f;
  static constexpr float kArrowSpeed = 4.0f;
  static constexpr float kShotEvery = 0.5f;
  static constexpr float kTurnSpeed = 40.0f;  // degrees per second of engine time

  engine::Prefab arrow;
  const EnemyStatsData* minion = nullptr;  // the kind's minion; assets outlive the boss
  EnemyState* state = nullptr;  // its stats' own, from its first frame; not used by its steps
  engine::Ref<engine::AudioSource> shieldTakeDamage;
  engine::Ref<engine::AudioSource> shieldShatter;
  std::vector<engine::Ref<EnemyStats>> minions;  // the living ones
  engine::Ref<BossStats> stats;
  float timer = 0.0f;

  // The death callback of each minion: a kill and a silent removal alike.
  void OnMinonDead(const EnemyStatsData& data, EnemyStats& minion, bool removed);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SpawnMinions();
};

// A swirl minion: it faces the player and shoots one aimed arrow at it every 2 to 3 in-game
// seconds, for its own damage.
class SwirlMinion final : public engine::Component {
 public:
  static constexpr float kArrowSpeed = 4.0f;
  static constexpr float kMinPause = 2.0f;
  static constexpr float kMaxPause = 3.0f;

  engine::Prefab arrow;
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  float startScale = 1.0f;
  float timer = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Face();
};
