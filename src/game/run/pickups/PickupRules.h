#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/tutorial/InGameTutorialManager.h"

// What the field pickups share.
namespace PickupRules {

inline bool IsPlayer(engine::Collider2D* other) { return other && other->CompareTag(RunLayers::PlayerTag); }

// The pickup's arrow shows only in the tutorial scene.
inline void ShowArrowInTutorial(const engine::Ref<engine::GameObject>& arrow) {
  if (arrow) arrow->SetActive(InGameTutorialManager::InTutorialScene());
}

}  // namespace PickupRules
