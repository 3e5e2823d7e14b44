#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/summon/CappedSummonBase.h"

// The Bishop spell's caster: keeps up to its count of bishops wandering round the hero. While
// fewer live than the count it read last, its cooldown runs; when it runs out it reads the
// count again and places one bishop. Upgrades reach the living bishops. Times are in-game
// seconds.
class BishopBase final : public CappedSummonBase {
 public:
  static constexpr float kReach = 3.0f;  // placement square round the hero, each way
  static constexpr const char* kHolder = "Bishops";

  float timeAlive = 0.0f;
  int projectiles = 0;
  int extraProjectiles = 0;
  float durationMod = 1.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  float GetCooldown();
  float GetDuration();
  int GetProjectiles() const { return projectiles + extraProjectiles; }
  void PlayFinalSound() { PlaySound(2); }
  // One bishop at a free point near the hero. When the five tries all fall on obstacles the
  // summon sound still plays, and the next try waits for the next cooldown.
  void Spawn();

  void Update() override;
};
