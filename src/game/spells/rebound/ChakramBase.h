#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "game/skills/Rebound.h"

class Chakram;

// The Chakram spell's caster: every interval it sends its chakrams out one after another,
// 0.6 in-game seconds for the whole cast, each on a loop of its own; it needs no target.
// The chakrams come from a pool of its own. In the final form half of the casts are followed
// 0.2 s later by another, which may be followed in turn.
class ChakramBase final : public ReboundBase {
 public:
  static constexpr float kCastSpread = 0.6f;   // in-game seconds for one cast's chakrams
  static constexpr float kRepeatDelay = 0.2f;
  static constexpr float kRepeatChance = 0.5f;
  static constexpr int kPoolCapacity = 10;
  static constexpr int kPoolMax = 10000;

  using Pool = engine::ObjectPool<engine::Ref<Chakram>>;

  std::unique_ptr<Pool> chakramPool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  int amount = 0;
  bool dualWield = false;
  bool final = false;
  float timer = 0.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  // Storm overload x (amount + the extra amount + the storm talent's extra strikes) x the
  // Electrician factor.
  int GetAmount() const;
  engine::Routine Shoot();
  void OnRemove(Chakram& chakram);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
