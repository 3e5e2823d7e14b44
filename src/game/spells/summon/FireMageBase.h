#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/summon/CappedSummonBase.h"

// The Fire Mage spell's caster: keeps up to its count of fire mages wandering round the hero.
// While fewer live than the count it read last, its cooldown runs; when it runs out it reads
// the count again and places one mage. Upgrades reach the living mages too (damage, shots,
// burn); the final's lower damage waits for the next upgrade to reach them. Times are in-game
// seconds.
class FireMageBase final : public CappedSummonBase {
 public:
  static constexpr float kReach = 3.0f;  // placement square round the hero, each way
  static constexpr float kFinalDamage = 0.65f;  // three fireballs a shot for a little less each
  static constexpr const char* kHolder = "Fire Mages";

  float timeAlive = 0.0f;
  float explosionSize = 2.0f;  // spell size to blast radius
  int burnApplied = 0;
  int projectiles = 1;
  int extraBurn = 0;
  int extraAttacks = 0;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  float GetSize() override;

  float GetCooldown();
  float GetDuration();
  int GetNumberOfAttacks() const { return projectiles + extraAttacks; }
  int GetBurnAmount() const { return burnApplied + extraBurn; }
  // One mage at a free point near the hero; when the five tries all fall on obstacles,
  // nothing until the next cooldown.
  void Spawn();

  void Update() override;

 private:
  void UpdateMages();
};
