#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/enemies/bosses/patterns/TelegraphedSlam.h"
#include "game/enemies/interfaces/IEnemyRange.h"

class EnemyStats;

// The executioner: with the player in range it alternates two telegraphed slams for twice its
// damage, the circle around itself first (2.25 s wind-up), then a slash turned to a random
// whole angle (1.75 s), back to back while the player stays. Its walker comes from the
// template.
class BodelBoss final : public engine::Component, public IEnemyRange {
 public:
  static constexpr SlamTiming kCircle{2.25f, 0.05f, 0.05f, 2.0f, 4.0f};
  static constexpr SlamTiming kSlash{1.75f, 0.05f, 0.05f, 2.0f, 4.0f};

  engine::Ref<engine::AudioSource> slash;
  engine::Ref<engine::AudioSource> chargeUp;
  BossParts::Slam slam;     // the slash
  BossParts::Slam aoeSlam;  // the circle
  bool inSlam = false;
  int attackIndex = 0;  // 0: the circle comes next, 1: the slash
  engine::Ref<EnemyStats> stats;

  bool CanTrigger() override { return !inSlam; }
  void SetInRange(bool inRange) override;
  float GetDamage(float mod) const;

  void Awake() override;
  void OnEnable() override;
};
