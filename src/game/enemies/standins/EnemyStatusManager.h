#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class EnemyComponentCollector;

// Stand-in for one enemy's status effects until they are built: the life steps that the
// enemy runs, with no status to apply, count down or end. Its reset empties the tints.
class EnemyStatusManager {
 public:
  EnemyComponentCollector* components = nullptr;  // the enemy's; outlives this
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::GameObject> enemy;

  EnemyStatusManager(EnemyComponentCollector& collector, engine::Rigidbody2D* body, engine::GameObject& enemyObject)
      : components(&collector), rb(body), enemy(&enemyObject) {}

  void Initialize() {}
  // Each time the enemy is enabled.
  void OnEnable() {}
  // Each frame.
  void Update() {}
  // The enemy was killed.
  void OnDeath() {}
  // The enemy was disabled or destroyed: a reset while its scene is loaded.
  void End();
  void Reset();

  // Applications are counted, not yet acted on.
  int burnStacksApplied = 0;
  int chillStacksApplied = 0;
  int stunsApplied = 0;
  void AddBurn(int amount) { burnStacksApplied += amount; }
  void AddChill(int amount) { chillStacksApplied += amount; }
  void AddStun(float /*duration*/, float /*damage*/) { ++stunsApplied; }

  bool IsStunned() const { return false; }
  bool IsFrozen() const { return false; }
  bool IsBurning() const { return false; }
};
