#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/Rigidbody2D.h"

class ArcaneStackStatus;
class BlessedStatus;
class ChillStatus;
class EnemyColor;
class EnemyComponentCollector;
class EnemyEffects;
class EnemyModManager;
class EnemyState;
class EnemyStats;
class EnemyStatusBase;
class FireStatus;
class FrozenStatus;
class SkillData;
class SlowStatus;
class StunnedStatus;
class VoltageStatus;
class WeakspotStatus;

// The status effects of one enemy: it owns the nine statuses, is the way spells, talents and
// the shared helpers apply and ask about them, and raises the one per-frame list on which
// the running timed statuses count down (in-game seconds). A pooled enemy's statuses are
// all reset when it leaves the field, so its next life starts as a fresh enemy's.
//
// Movement and attacks read the statuses through the enemy's state stack (stun "Stun",
// freeze "Frozen", snare "Snare") and its MoveSpeed total (a slow halves it).
class EnemyStatusManager {
 public:
  // Active statuses, in the order they joined.
  std::vector<EnemyStatusBase*> statusTypes;
  std::unique_ptr<FireStatus> fireS;
  std::unique_ptr<BlessedStatus> blessedS;
  std::unique_ptr<ChillStatus> chillS;
  std::unique_ptr<FrozenStatus> frozenStatusS;
  std::unique_ptr<SlowStatus> slowS;
  std::unique_ptr<StunnedStatus> stunS;
  std::unique_ptr<WeakspotStatus> weakspotS;
  std::unique_ptr<ArcaneStackStatus> arcaneStackS;
  std::unique_ptr<VoltageStatus> voltageS;
  EnemyComponentCollector* components = nullptr;  // the enemy's; outlives this
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::GameObject> enemy;
  // The countdown steps of the timed statuses that are running.
  engine::Event<> onUpdate;

  EnemyStatusManager(EnemyComponentCollector& collector, engine::Rigidbody2D* body, engine::GameObject& enemyObject);
  ~EnemyStatusManager();
  EnemyStatusManager(const EnemyStatusManager&) = delete;
  EnemyStatusManager& operator=(const EnemyStatusManager&) = delete;

  // Creates the nine statuses; the collector's other parts must exist.
  void Initialize();
  // Each time the enemy is enabled.
  void OnEnable();
  // Each frame.
  void Update();
  // The enemy was killed: every active status's death step.
  void OnDeath();
  // The enemy was disabled or destroyed: a reset while its scene is loaded.
  void End();
  void Reset();

  void AddStatus(EnemyStatusBase& status);
  void RemoveStatus(EnemyStatusBase& status);

  // --- forwarding (all safe on inactive enemies) ------------------------------------------
  void ApplyBurn(int amount);
  // One burn tick now; true when it killed.
  bool TakeBurnDamage();
  bool IsBurning() const;
  void WatchTheWorldBurn(const SkillData* data);
  void ApplyChill(int amount);
  int GetChillStacks() const;
  void RemoveChill();
  void BecomeFrozen(bool needsStacks);
  bool IsFrozen() const;
  void RemoveFreeze();
  void ApplyBlessing();
  int BlessedStacks() const;
  void ApplySlow(float duration);
  void ApplyStun(float duration, float damage);
  // Stunned or frozen.
  bool IsStunned() const;
  void ApplyWeakspot();
  // The weak spot's factor (1 without one), consuming it.
  bool HasWeakspot(float& mod);
  void ApplyArcaneStack();
  void ApplyVoltage();

  // --- the enemy's parts, for the statuses (null when missing) -----------------------------
  EnemyStats* Stats() const;
  EnemyState* State() const;
  EnemyColor* Color() const;
  EnemyModManager* Mods() const;
  EnemyEffects* Effects() const;

  // The body's mass follows the freeze (heavy) and the snare (twice the mass of the enemy
  // without either); call after either starts or ends.
  void UpdateMass();

 private:
  // Calls `step` on each active status as the list stood; a status may leave during its step.
  void ForEachActive(void (EnemyStatusBase::*step)());
  // The walk's copy, kept so a death or reset makes none (a nested walk makes its own).
  std::vector<EnemyStatusBase*> walk_;
  float baseMass_ = 1.0f;
  bool massHeld_ = false;  // baseMass_ is the mass before the freeze or snare
};
