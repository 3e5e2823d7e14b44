#pragma once
#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "game/run/standins/SpellHitData.h"

// Stand-in for the critical-hit numbers of the run (a component on the player) until
// critical hits and neutral picks are built: the base chance and damage factor and the two
// operations that run start-up uses; no hooks, no neutral picks, no extra amount. Without
// a manager the statics read the base values and change nothing (the critical roll too).
class NeutralManager final : public Published<NeutralManager> {
 public:
  static constexpr float kBaseCritChance = 0.1f;
  static constexpr float kBaseCritDamageMod = 2.0f;

  float baseCritChance = kBaseCritChance;
  float baseCritDamageMod = kBaseCritDamageMod;
  bool heavyArmour = false;
  int extraAmount = 0;

  static float CritChance() { return inst ? inst->baseCritChance : kBaseCritChance; }
  static float CritDamageMod() { return inst ? inst->baseCritDamageMod : kBaseCritDamageMod; }
  static int ExtraAmount() { return inst ? inst->extraAmount : 0; }
  static void ChangeCritAmount(float amount) {
    if (inst) inst->baseCritChance += amount;
  }
  static void ChangeCritDamageAmount(float amount) {
    if (inst) inst->baseCritDamageMod += amount;
  }
  // The critical roll of a hit record being built: with the critical chance a NormalCrit
  // that multiplies the hit's damage by the critical factor, else NoCrit. No hooks and no
  // super-critical hits yet.
  static CritType Crit(SpellHitData& hit);
  // The damage factor of a hit on the player: 0.5 on a successful block roll with heavy
  // armour, else 1.
  static float CriticalBlock();

};
