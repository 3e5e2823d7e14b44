#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/enemies/bosses/patterns/TelegraphedSlam.h"
#include "game/enemies/interfaces/IEnemyRange.h"

class EnemyStats;

// A walker that, whenever the player is in its range, winds up a slam aimed at the player
// (1.5 s), strikes a box in front of it for the boss's damage and starts again on the next
// step while the player stays. Its walker comes from the template.
class FrontalBoss final : public engine::Component, public IEnemyRange {
 public:
  static constexpr SlamTiming kSlam{1.5f, 0.0f, 0.1f, 1.0f, 4.0f};

  BossParts::Slam slam;
  engine::Ref<engine::AudioSource> chargeUp;
  engine::Ref<engine::AudioSource> slash;
  bool inSlam = false;
  engine::Ref<EnemyStats> stats;

  bool CanTrigger() override { return !inSlam; }
  void SetInRange(bool inRange) override;

  void Awake() override;
  void OnEnable() override;
};
