#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "game/spells/missile/MissilePool.h"
#include "game/skills/SpellBase.h"

class Arrow;

// The Arrow spell's caster: every interval it fires a fan of arrows, 15 degrees apart and
// centred on the closest enemy, from a pool of its own. Without a target it tries again one
// in-game second later.
class ArrowBase final : public SpellBase {
 public:
  static constexpr float kFanStep = 15.0f;      // degrees between arrows
  static constexpr float kRetry = 1.0f;         // in-game seconds after a cast without target
  static constexpr int kFinalProjectiles = 4;
  static constexpr int kFinalPiercing = 3;
  static constexpr int kPoolCapacity = 10;

  using Pool = MissilePool<Arrow>::Pool;

  std::unique_ptr<Pool> arrowPool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  int projectiles = 0;
  int piercing = 0;
  float timer = 0.0f;
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  // One cast: true when it found a target and fired.
  bool SpawnArrow();
  void RemoveArrow(Arrow& arrow);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
