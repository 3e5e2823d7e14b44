#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/enemies/statuses/EnemyStatusManager.h"

class EnemyEffects;
class EnemyModManager;
class EnemyStats;

// The parts that one enemy's components share, built once per enemy object by its
// EnemyStats. It owns the plain parts and refers to the components of the enemy's object.
class EnemyComponentCollector {
 public:
  std::unique_ptr<EnemyAnimator> animator;
  std::unique_ptr<EnemyStatusManager> status;
  std::unique_ptr<EnemyTargetSelector> targetSelector;
  engine::Ref<EnemyModManager> modManager;
  engine::Ref<EnemyEffects> effects;
  engine::Ref<EnemyStats> stats;
  std::unique_ptr<EnemyState> state;
  std::unique_ptr<EnemyColor> color;

  // The life steps, forwarded to the parts (each tolerates a part not built yet).
  void Initialize();
  // Enabled: statuses first, then the target choice.
  void OnEnable();
  // Disabled: statuses end, the state stack goes back to its base entry.
  void OnDisable();
  void Update();
  void End();
};
