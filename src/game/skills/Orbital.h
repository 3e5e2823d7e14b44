#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

class Blizzard;
class EnemyStats;

// The hit-object base of the orbital family: a body turning around the player, resized with
// the caster's size and carrying a frost cloud that the frozen-planets talent shows.
class Orbital : public Spell {
 public:
  engine::Ref<Blizzard> blizzard;  // may be missing
  engine::Vector2 baseSize{1.0f, 1.0f};

  // Records baseSize from the current scale; runs once, before the first resize.
  virtual void Create();
  // Scale = baseSize x size, then the particles. Never throws: a failure goes to the crash
  // report as three lines (object, position object, baseSize).
  virtual void UpdateSize(float size);
  virtual void UpdateParticles(float size) = 0;

  void Start() override;
  void OnEnable() override;

 private:
  bool created_ = false;
};

// The caster base of the orbital family. All bodies of a caster share one rotation clock in
// in-game seconds, which stands still while the run is paused.
class OrbitalBase : public SpellBase {
 public:
  int amount = 0;  // bodies per cast, from the stats
  std::vector<engine::Ref<Orbital>> orbitals;
  float rotationTimer = 0.0f;

  float Size() { return GetSize(); }
  float Range() { return GetRange(); }
  float AttackSpeed() { return GetAttackSpeed(); }

  virtual void CreateOrbital() = 0;
  virtual int GetAmount();
  // The interval multiplied by the product of the speed factors (upgrades, player, talents).
  float GetAttackSpeed() override;

  // Every live body resized to GetSize().
  void UpdateSize();
  void UpdateSizeMod(float) { UpdateSize(); }
  float GetAngle(float startAngle, int dir);
  float Damage(EnemyStats* enemy);
  float CrackedCoreMod(EnemyStats* enemy);

  // Joins the orbital talent's list and follows the player's size total.
  void Awake() override;
  void Update() override;
};
