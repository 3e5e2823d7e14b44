#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

// A spectator on the arena's stands: it plays one of the cheering states "ColSpec1" to
// "ColSpec15" at 0.95 to 1.05 times its speed, facing the middle (mirrored right of it).
class ColosseumSpectator final : public engine::Component {
 public:
  static constexpr int kStates = 15;

  engine::Ref<engine::Animator> ar;

  void Awake() override;
};
