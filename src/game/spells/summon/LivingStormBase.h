#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "game/skills/Summon.h"

class LivingStorm;

// The Living Storm spell's caster: every cooldown it sends out pairs of storms, half its
// count of them (an odd last one is dropped), each pair round a free point 5 from the hero.
// There is no cap; storms come from a pool of its own. Times are in-game seconds.
class LivingStormBase final : public SummonBase {
 public:
  static constexpr float kCentreDistance = 5.0f;
  static constexpr float kSpread = 3.0f;      // storms within this of the pair's centre
  static constexpr float kPairStep = 0.15f;   // between the two storms of a pair
  static constexpr float kRetry = 1.0f;       // after five centres on obstacles
  static constexpr float kMinDirection = 0.00001f;
  static constexpr int kFinalMod = 2;
  static constexpr int kPoolCapacity = 10;
  static constexpr int kPoolMax = 10000;
  static constexpr const char* kHolder = "Living Storms";

  using Pool = engine::ObjectPool<engine::Ref<LivingStorm>>;

  std::unique_ptr<Pool> pool;  // made when the caster starts
  engine::Ref<engine::Transform> holder;
  float health = 0.0f;   // seconds of life
  float cooldown = 0.0f;
  float cooldownMod = 1.0f;
  int finalMod = 1;
  bool final = false;
  float timer = 0.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  // Back to the pool.
  void OnDead(Summon& storm) override;
  // Storm strikes add to the count and the storm overload doubles it; no god king.
  int GetAmount() override;

  float GetCooldown();
  float GetHealth();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine SendPair();
  void Place(engine::Vector3 at);
};
