#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/small/ArcherBossAttack.h"

// The small tornado boss: an archer boss whose attack is two fans of `numberOfArrows` arrows
// 15 degrees apart, with a tornado that homes on the player from its arrival and goes with it.
class MiniTornadoBoss final : public ArcherBossAttack {
 public:
  static constexpr int kTornadoVolleys = 2;
  static constexpr float kTornadoSpread = 15.0f;

  const engine::Prefab* tornado = nullptr;  // registered prefabs outlive every boss
  engine::Ref<engine::GameObject> tornadoMinion;

  MiniTornadoBoss();

  void Start() override;
  void OnDestroy() override;
};
