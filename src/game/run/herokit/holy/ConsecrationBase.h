#pragma once
#include "engine/core/Component.h"

namespace engine {
struct Prefab;
}

// Bosse's consecration on the player: every 8 in-game seconds, from the first frame on, a
// patch of holy ground where he stands. Bless makes the patches hit harder, slow makes them
// larger; both, with ramp and explode, are handed on to each patch.
class ConsecrationBase final : public engine::Component {
 public:
  static constexpr float kInterval = 8.0f;  // in-game seconds
  static constexpr float kBlessDamage = 1.5f;
  static constexpr float kSlowSize = 1.5f;

  const engine::Prefab* area = nullptr;  // the patch's template; not owned
  float timer = 0.0f;
  bool bless = false;
  bool slow = false;
  bool ramp = false;
  bool explode = false;
  float damageMod = 1.0f;
  float sizeMod = 1.0f;

  void Init(const engine::Prefab& area, bool bless, bool slow, bool ramp, bool explode);

  void Update() override;
};
