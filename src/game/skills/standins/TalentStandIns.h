#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/skills/TalentBase.h"

namespace engine {
class GameObject;
}

// The talent component of a type whose effects are not built yet: it takes its picks and
// remembers their names, and changes no factor.
class StandInTalent : public TalentBase {
 public:
  std::vector<std::string> picked;
  void OnPick(const std::string& name) override { picked.push_back(name); }

 protected:
  void Setup(SpellType t) {
    type = t;
    picked.clear();
  }
};

// The element talents until they are built. The arcane and holy ones also answer what the
// player's health asks of them, as a run without those talents would.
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

class HolyTalent final : public StandInTalent {
 public:
  // Damage that every heal request sets off.
  static void BlessedDamage() {}
  void SetData() override { Setup(SpellType::Holy); }
};

class PhysicalTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Physical); }
};

class StormTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Storm); }
};

class FireTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Fire); }
};

class FrostTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Frost); }
};

// One talent component per element and family on the player's talent object.
void AddTalentComponents(engine::GameObject& talentObject);
