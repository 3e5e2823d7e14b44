#pragma once
#include "engine/math/Vector3.h"
#include "game/skills/standins/FireTalent.h"
#include "game/skills/standins/FrostTalent.h"
#include "game/skills/standins/HolyTalent.h"
#include "game/skills/standins/StandInTalent.h"

namespace engine {
class GameObject;
}

// The element talents until they are built (fire, frost and holy have headers of their own,
// since the statuses read them). The arcane one also answers what the player's health asks of
// it, as a run without that talent would.
class ArcaneTalent final : public StandInTalent {
 public:
  static bool FeignDeath() { return false; }
  // The dangerous-game factor on the damage an enemy takes: 1 and false without it.
  static bool GetDangerousGame(engine::Vector3, float& mod) {
    mod = 1.0f;
    return false;
  }
  void SetData() override { Setup(SpellType::Arcane); }
};

class PhysicalTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Physical); }
};

class StormTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Storm); }
};

// One talent component per element and family on the player's talent object.
void AddTalentComponents(engine::GameObject& talentObject);
