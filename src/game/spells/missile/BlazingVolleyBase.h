#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/skills/SpellBase.h"
#include "game/spells/missile/MissilePool.h"

class BlazingVolley;

// The Blazing Volley's caster: every interval a full ring of piercing fire bolts from a
// random start angle, laid clockwise over half an in-game second. It needs no target.
class BlazingVolleyBase final : public SpellBase {
 public:
  static constexpr float kRingTime = 0.5f;  // in-game seconds for a whole ring
  static constexpr int kFinalPiercing = 4;
  static constexpr int kPoolCapacity = 10;

  using Pool = MissilePool<BlazingVolley>::Pool;

  std::unique_ptr<Pool> arrowPool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  int projectiles = 0;
  int piercing = 0;
  int burnApplied = 0;
  int extraBurnApplied = 0;
  float timer = 0.0f;
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  // One ring; several may run at once when the interval is shorter than a ring.
  engine::Routine SpawnWave();
  void RemoveVolley(BlazingVolley& bolt);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
