#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/summon/CappedSummonBase.h"

// The Portal spell's caster: keeps up to its count of portals near the hero. While fewer stand
// than the count it read last, its cooldown runs; when it runs out it reads the count again and
// opens one portal. Upgrades reach the living portals' demon time, bolt hits and volley size.
// Times are in-game seconds.
class PortalBase final : public CappedSummonBase {
 public:
  static constexpr float kReach = 3.0f;  // placement square round the hero, each way
  static constexpr const char* kHolder = "Portals";

  float timeAlive = 0.0f;    // the demon's time
  float timeToSpawn = 0.0f;  // the gate's time before the demon comes out
  int bounces = 0;
  int projectiles = 0;
  int health = 0;  // blows a gate withstands
  int extraTimeAlive = 0;
  int extraBounces = 0;
  int extraProjectiles = 0;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  float GetCooldown();
  float GetDuration();
  int GetBounces() const { return bounces + extraBounces; }
  int GetProjectiles() const { return projectiles + extraProjectiles; }
  int GetHealth() const;
  // One portal at a free point near the hero. When the five tries all fall on obstacles the
  // summon sound still plays, and the next try waits for the next cooldown.
  void Spawn();

  void Update() override;
};
