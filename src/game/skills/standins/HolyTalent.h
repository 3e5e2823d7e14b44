#pragma once
#include "game/skills/standins/StandInTalent.h"
#include "engine/math/Vector3.h"

// Stand-in for the holy talent until it is built: what the player's health and the blessing
// ask of it, as a run without holy talents would answer. Souls are only counted.
class HolyTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Holy); }

  static inline float extraBlessChance = 0.0f;
  static inline int soulsSpawned = 0;
  static inline engine::Vector3 lastSoulAt;

  static void ResetStatics() {
    extraBlessChance = 0.0f;
    soulsSpawned = 0;
    lastSoulAt = {};
  }

  // Damage that every heal request sets off.
  static void BlessedDamage() {}
  // The drop chance of one blessing stack.
  static float BlessChance() { return 0.075f + extraBlessChance; }
  static void SpawnBlessedSoul(engine::Vector3 position) {
    ++soulsSpawned;
    lastSoulAt = position;
  }
};
