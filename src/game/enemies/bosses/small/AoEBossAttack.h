#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/enemies/bosses/patterns/ContactStrike.h"
#include "game/enemies/bosses/patterns/TelegraphedSlam.h"
#include "game/enemies/interfaces/IEnemyRange.h"

class BasicEnemyMovement;
class EnemyState;
class EnemyStats;

// A walker with a circle slam: while the slam is ready it rushes at the player at 2.5 times
// its speed; with the player in range it winds up for 4 s and strikes everything of the
// player around it for three times its damage, at most every 12 in-game seconds (counted
// from each slam's start). It also strikes on touch. Needs the walker on its own object.
class AoEBossAttack final : public engine::Component, public IEnemyRange {
 public:
  static constexpr float kCooldown = 12.0f;
  static constexpr float kRushFactor = 2.5f;
  static constexpr SlamTiming kSlam{4.0f, 0.05f, 0.05f, 3.0f, 5.0f};
  static constexpr StrikeValues kStrike{0.2f, 5.0f, 0.35f};

  engine::Ref<engine::AudioSource> chargeUp;
  engine::Ref<engine::AudioSource> slam;
  engine::Ref<engine::AudioSource> slå;
  BossParts::Slam aoeSlam;
  float timer = 0.0f;
  bool inSlam = false;
  engine::Ref<BasicEnemyMovement> movement;
  engine::Ref<EnemyStats> stats;
  ContactStrike strike;

  bool CanTrigger() override { return timer <= 0.0f; }
  void SetInRange(bool inRange) override;
  float GetDamage(float mod) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine Slam();
};
