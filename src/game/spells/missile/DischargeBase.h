#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/skills/SpellBase.h"
#include "game/spells/missile/MissilePool.h"

class Discharge;

// The Discharge's caster: every interval a short volley of bouncing storm bolts, each at a
// random enemy in range, spread over 0.3 in-game seconds; the storm talent's extra strikes
// add bolts. In final form a bolt's bounce may split off a smaller one.
class DischargeBase final : public SpellBase {
 public:
  static constexpr float kVolleyTime = 0.3f;
  static constexpr float kRetry = 1.0f;
  static constexpr int kFinalBounces = 3;
  static constexpr float kSplitChance = 0.5f;
  static constexpr float kSplitSize = 0.6f;
  static constexpr int kPoolCapacity = 10;

  using Pool = MissilePool<Discharge>::Pool;

  std::unique_ptr<Pool> dischargePool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  int projectiles = 0;
  int bounces = 0;
  float timer = 0.0f;
  bool final = false;
  int extraProjectiles = 0;
  int extraBounces = 0;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  // Bolts per volley, doubled with the storm talent's overload.
  int GetProjectiles() const;

  engine::Routine SpawnWave();
  // The split step at a bounce: in final form, half of the time a smaller bolt that never splits.
  void FinalFunction(engine::Vector2 position);
  void RemoveDischarge(Discharge& bolt);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Launch(engine::Vector3 at, float angle, float size, bool splits);
};
