#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/summon/CappedSummonBase.h"

// The Frost Mage spell's caster: keeps up to its count of frost mages standing near the
// hero. While fewer live than the count it read last, its cooldown runs; when it runs out it
// reads the count again and places one mage. Living mages keep the values they were placed
// with. Times are in-game seconds.
class FrostMageBase final : public CappedSummonBase {
 public:
  static constexpr float kReach = 3.0f;  // placement square round the hero, each way
  static constexpr const char* kHolder = "Frost Mages";

  float timeAlive = 0.0f;
  int chillAmount = 0;
  int extraChillAmount = 0;
  float durationMod = 1.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  float GetCooldown();
  float GetDuration();
  int GetChillApplied() const { return chillAmount + extraChillAmount; }
  // One mage at a free point near the hero. When the five tries all fall on obstacles the
  // summon sound still plays, and the next try waits for the next cooldown.
  void Spawn();

  void Update() override;
};
