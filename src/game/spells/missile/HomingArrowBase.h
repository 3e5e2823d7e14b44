#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/skills/SpellBase.h"
#include "game/spells/missile/MissilePool.h"

class HomingArrow;

// The Homing Arrow's caster: every interval it releases its arrows one by one, 0.1 to 0.3
// in-game seconds apart, each from a random direction at one of the three enemies nearest
// the caster. The player's range stretches the arrows' air time (the spell's range is 1).
class HomingArrowBase final : public SpellBase {
 public:
  static constexpr float kRetry = 1.0f;
  static constexpr int kTargets = 3;
  static constexpr float kGapMin = 0.1f;  // in-game seconds between two arrows
  static constexpr float kGapMax = 0.3f;
  // Step 0's numbers are the spell's own, whatever its upgrade record holds.
  static constexpr float kStep0AirTime = 3.0f;
  static constexpr float kStep0DamageMod = 0.4f;
  static constexpr int kStep1Projectiles = 1;
  static constexpr int kPoolCapacity = 10;

  using Pool = MissilePool<HomingArrow>::Pool;

  std::unique_ptr<Pool> arrowPool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  float timeInAir = 0.0f;
  float tickRate = 0.0f;
  int projectiles = 0;
  float timer = 0.0f;
  bool extendOnKill = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { extendOnKill = true; }

  engine::Routine SpawnArrow();
  void OnRemove(HomingArrow& arrow);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
