#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

class Blizzard;
class EnemyStats;
struct SpellUpgradeData;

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

 protected:
  // The creation step, once, for steps that may run before the orbital's first frame.
  void EnsureCreated() {
    if (!created_) Create();
  }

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
  // One step of `list` towards `count`: one body made by `create` (which appends it) when
  // short, the last one destroyed and dropped when over; at most one a frame.
  static void FollowCount(std::vector<engine::Ref<Orbital>>& list, int count, const std::function<void()>& create);
  // FollowCount of `orbitals` towards GetAmount(), made by CreateOrbital.
  void FollowCount();
  // Body i of the n in `list` at `centre` + (cos a, sin a) x `radius` (the centre's depth),
  // a = GetAngle(360 / n x i degrees in radians, dir): evenly spaced, turning with the clock.
  void PlaceOnCircle(const std::vector<engine::Ref<Orbital>>& list, engine::Vector3 centre, float radius, int dir);
  // The interval multiplied by the product of the speed factors (upgrades, player, talents).
  float GetAttackSpeed() override;

  // Every live body resized to GetSize().
  void UpdateSize();
  void UpdateSizeMod(float) { UpdateSize(); }
  float GetAngle(float startAngle, int dir);
  // One frame of a routine that moves orbitals; while the run is paused (time scale below
  // 0.1) it waits until the run goes on, and one frame more.
  static engine::Routine UnpausedFrame();
  float Damage(EnemyStats* enemy);
  float CrackedCoreMod(EnemyStats* enemy);

  // Joins the orbital talent's list and follows the player's size total.
  void Awake() override;
  void Update() override;

 protected:
  // Upgrade step `index` of the stats, or null when the stats have no such step.
  const SpellUpgradeData* Step(int index) const;
  // What every orbital caster reads of its stats: damage, travel speed, range and amount.
  // False when the caster has no stats asset.
  bool CopyOrbitStats();
};
