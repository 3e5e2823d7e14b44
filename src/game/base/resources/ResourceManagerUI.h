#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/base/resources/Resource.h"

namespace engine {
struct Prefab;
class Transform;
}  // namespace engine

namespace Base {

class ResourceHeaderIcon;

// The wallet's header: a counter per resource and one of the hero tokens, and the bursts of
// icons that fly to a counter when something is gained. Any part may be missing.
class ResourceManagerUI final : public engine::Component {
 public:
  static constexpr int kBurstIcons = 7;
  static constexpr float kBurstInterval = 0.07f;  // scaled seconds between two icons
  static constexpr float kBurstScatter = 150.0f;  // step of the start points' random walk

  std::array<engine::Ref<ResourceHeaderIcon>, kResourceCount> resourceTexts;
  engine::Ref<ResourceHeaderIcon> coinsText;
  const engine::Prefab* popUpPrefab = nullptr;  // a ResourcePopUp
  engine::Ref<engine::Transform> popUpParent;

  void UpdateResourceText(Resource r, float amount);
  void UpdateAllResourceText(const std::array<float, kResourceCount>& amounts);
  void ChangeAmount(Resource r, float amount);
  // A burst of that resource's icon from the pointer to its counter.
  void CreatePopup(Resource r);
  // A token change: shown, the counter set again and, for a gain, a burst of tokens.
  void UpdateCoinsAmount(float amount);
  void SetCoinAmount();

 private:
  engine::Routine Burst(int sprite, engine::Ref<ResourceHeaderIcon> target);
};

}  // namespace Base
