#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Stand-in for the tutorial run's guide (the manager of "GameTutorial") until it is built:
// it keeps the references it is handed and guides nothing, but its first trigger opens a
// normal offer of three where the guide would offer the first spell. Its statics answer for a run
// without the guide when no tutorial scene is loaded.
class InGameTutorialManager final : public Published<InGameTutorialManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> upgradeButtons;
  engine::Ref<engine::GameObject> damageText;
  engine::Ref<engine::GameObject> particle;
  bool triggered = false;
  int moves = 0;

  static void GetAllReferences(std::vector<engine::Ref<engine::GameObject>> buttons,
                               engine::Ref<engine::GameObject> text, engine::Ref<engine::GameObject> effect);
  static void TriggerTutorial();
  // The player started to drag.
  static void StartMove();
  // True while the guide's opening part runs (never, for the stand-in).
  static bool InStartTutorial() { return false; }
  static void LevelUp() {}
  // True while the tutorial scene is loaded.
  static bool InTutorialScene() { return static_cast<bool>(inst); }
  static void OnEnemyDead(engine::Transform& orb) {}

};
