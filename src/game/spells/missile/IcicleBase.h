#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/skills/SpellBase.h"
#include "game/spells/missile/MissilePool.h"

class Icicle;

// The Icicle spell's caster: every interval a fan of icicles 15 degrees apart along the
// player's walking direction (twice as many with the ice slinger); in final form a second fan
// at the closest enemy. It needs no target.
class IcicleBase final : public SpellBase {
 public:
  static constexpr float kFanStep = 15.0f;
  static constexpr int kPoolCapacity = 10;

  using Pool = MissilePool<Icicle>::Pool;

  std::unique_ptr<Pool> arrowPool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  int projectiles = 0;
  int chillAmount = 0;
  // A second factor on the interval: each pick of step 0 takes that step's attackSpeedMod off.
  float negativeAttackSpeedMod = 1.0f;
  bool final = false;
  float timer = 0.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { final = true; }
  float GetAttackSpeed() override;

  // One volley: the walking-direction fan, then in final form the fan at the closest enemy.
  void Fire();
  void OnRemove(Icicle& icicle);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Launch(float angle);
};
